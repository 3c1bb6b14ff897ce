#pragma once
// Where the simulated controllers send their frames: a serial device set to
// the controllers' line settings (4800 baud, 8N1, raw), or the master side of
// a new pseudo-terminal pair whose slave the board opens.
#include "FrameText.h"
#include <QString>

class SerialOut {
public:
    ~SerialOut();
    bool openDevice(const QString& path);
    bool openPty(); // slavePath() names the board's end
    QString slavePath() const { return slavePath_; }
    QString errorText() const { return error_; }
    bool send(const Frame& f); // both bytes at once, as a controller does

private:
    int fd_ = -1;      // the end we write
    int keepFd_ = -1;  // the pty slave, held so the line stays up between the board's opens
    bool isPty_ = false;
    QString slavePath_, error_;
};
