/*
 * Opens one descriptor for writing, either a serial device or the master end of a new
 * pseudo-terminal, and pushes two-byte frames through it. One of the open calls has to succeed
 * before send, which writes to whatever fd_ holds. openPty sets isPty_, and only without it do
 * send and the destructor wait for the output to drain. A failed open or write returns false and
 * leaves its text in error_.
 */
#include "SerialOut.h"
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {
// The controllers' line: 4800 baud, 8 data bits, no parity, 1 stop bit, and
// raw, so that values such as 3 (Ctrl-C) or 13 pass unchanged.
bool setLine(int fd) {
    termios t{};
    if (tcgetattr(fd, &t) != 0) return false;
    cfmakeraw(&t);
    cfsetispeed(&t, B4800);
    cfsetospeed(&t, B4800);
    // CSIZE is a mask of several bits, so it is cleared before CS8 is set. With CRTSCTS off,
    // output does not wait for the other side's CTS.
    t.c_cflag &= ~(PARENB | CSTOPB | CSIZE | CRTSCTS);
    t.c_cflag |= CS8 | CLOCAL | CREAD;
    return tcsetattr(fd, TCSANOW, &t) == 0;
}

QString systemError() { return QString::fromLocal8Bit(strerror(errno)); }
}

SerialOut::~SerialOut() {
    if (fd_ >= 0) {
        if (!isPty_) tcdrain(fd_);
        ::close(fd_);
    }
    if (keepFd_ >= 0) ::close(keepFd_);
}

bool SerialOut::openDevice(const QString& path) {
    // Non-blocking open so that a port without carrier does not hang; writes block again.
    fd_ = ::open(path.toLocal8Bit().constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK);
    if (fd_ < 0) {
        error_ = path + QStringLiteral(": ") + systemError();
        return false;
    }
    fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    if (!setLine(fd_)) {
        error_ = path + QStringLiteral(": not a serial device (") + systemError() + u')';
        return false;
    }
    return true;
}

bool SerialOut::openPty() {
    char name[256] = {};
    if (openpty(&fd_, &keepFd_, name, nullptr, nullptr) != 0) {
        error_ = QStringLiteral("cannot create a pseudo-terminal: ") + systemError();
        // Both go back to -1 so that the destructor closes neither.
        fd_ = keepFd_ = -1;
        return false;
    }
    isPty_ = true;
    setLine(fd_);
    setLine(keepFd_);
    slavePath_ = QString::fromLocal8Bit(name);
    return true;
}

bool SerialOut::send(const Frame& f) {
    const unsigned char b[2] = {static_cast<unsigned char>(f.code), static_cast<unsigned char>(f.value)};
    size_t done = 0;
    // A write may take only one of the two bytes or be interrupted by a signal; the loop goes on
    // from the first unsent byte.
    while (done < sizeof b) {
        const ssize_t n = ::write(fd_, b + done, sizeof b - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error_ = QStringLiteral("write failed: ") + systemError();
            return false;
        }
        done += size_t(n);
    }
    if (!isPty_) tcdrain(fd_);
    return true;
}
