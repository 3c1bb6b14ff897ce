#pragma once
// The controllers' frames that could not be stored yet, in the order they
// came, with the moment each arrived. They live in memory and, where the disk
// allows, in a file (one line a frame), so that a restart does not lose them;
// a later run finds them there and stores them first. Once frames are
// stored they leave the front of the journal; an empty journal has no file.
#include "core/base/DateTime.h"
#include <QString>
#include <deque>

struct KeptFrame {
    DateTime arrival;
    int code = 0;  // room code 128-255
    int value = 0; // signal value
    friend bool operator==(const KeptFrame&, const KeptFrame&) = default;
};

class FrameJournal {
public:
    // Reads what an earlier run left at `path` (lines it cannot read are skipped).
    explicit FrameJournal(QString path);

    const QString& path() const { return path_; }
    bool isEmpty() const { return frames_.empty(); }
    int size() const { return int(frames_.size()); }
    const std::deque<KeptFrame>& frames() const { return frames_; }

    // Keeps a frame after the others. False when the file refused it (a full
    // disk): the frame is then kept in memory only.
    bool append(const KeptFrame& frame);
    // The first `count` frames are stored: they leave the journal.
    void dropFront(int count);
    // True while the file holds every kept frame.
    bool onDisk() const { return onDisk_; }

    // "arrival code value", arrival as milliseconds of the program's clock.
    static QString lineOf(const KeptFrame& f);
    static bool parseLine(const QString& line, KeptFrame& out);

private:
    bool rewrite(); // the file anew from memory (or removed when empty)
    QString path_;
    std::deque<KeptFrame> frames_;
    bool onDisk_ = true;
};
