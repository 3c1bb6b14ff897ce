#pragma once
// The controllers' serial device, read by a thread of its own. The thread
// does nothing but wait for bytes, take them off the line as they come and
// stamp them with their arrival time, so that the kernel's small buffer never
// overflows while the board is busy (a database write, a repaint, a modal
// message): the bytes wait here, in order, until the board takes them.
// When the device goes away (a USB adapter pulled, a hang-up) the thread
// notes why and ends; it never spins on a dead descriptor.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class SerialLine {
public:
    using MsClock = std::function<int64_t()>;
    struct Piece {
        QByteArray bytes;
        int64_t arrivalMs; // on the clock given, when the reader took the bytes off the line
    };

    // wake runs on the reader thread when the first piece (or the loss of
    // the line) is waiting since the last take(); it must only post.
    SerialLine(MsClock clock, std::function<void()> wake);
    ~SerialLine();
    SerialLine(const SerialLine&) = delete;
    SerialLine& operator=(const SerialLine&) = delete;

    // Opens the device at 4800 baud 8N1, raw, for reading only and for this
    // program only (a second open, from here or another program, fails), and
    // starts the reader. False with errorText() the system's reason.
    bool open(const QString& device);
    // Stops the reader and closes the device; what was read and not taken is dropped.
    void close();
    bool isOpen() const { return fd_ >= 0; }
    QString errorText() const { return error_; }

    // Everything that arrived since the last take, in order. `lost` says
    // whether the line went away after these pieces (why: `reason`); the
    // device is then still open until close().
    std::vector<Piece> take(bool* lost = nullptr, QString* reason = nullptr);
    // Bytes the reader took off the line so far.
    int64_t bytesRead() const;

    void setClock(MsClock clock) { clock_ = std::move(clock); }

private:
    void run();
    void queue(Piece piece);
    void queueLoss(const QString& reason);

    MsClock clock_;
    std::function<void()> wake_;
    int fd_ = -1;
    int stopPipe_[2] = {-1, -1};
    std::thread reader_;
    QString error_;

    mutable std::mutex mutex_;
    std::vector<Piece> queue_;
    bool lost_ = false;
    QString lostReason_;
    bool wakePosted_ = false;
    int64_t bytesRead_ = 0;
};
