/*
 * Opens both ends of a pseudo-terminal in raw mode and moves bytes through the master end. An end
 * that is not open is -1, which ok() and the destructor go by.
 */
#include "support/Pty.h"
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace {
void makeRaw(int fd) {
    termios t{};
    if (tcgetattr(fd, &t) != 0) return;
    cfmakeraw(&t);
    tcsetattr(fd, TCSANOW, &t);
}
}

Pty::Pty() {
    char name[256] = {};
    if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0) {
        master_ = slave_ = -1;
        return;
    }
    makeRaw(master_);
    makeRaw(slave_); // no echo, no line editing, no signal keys: 0x03 is a value, not Ctrl-C
    slavePath_ = QString::fromLocal8Bit(name);
}

Pty::~Pty() {
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
}

void Pty::write(const QByteArray& data) {
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(master_, data.constData() + done, size_t(data.size() - done));
        // A signal may interrupt the write before any byte went out; the same bytes are tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw std::runtime_error("write to pty master failed");
        done += n;
    }
}

void Pty::closeMaster() {
    if (master_ >= 0) ::close(master_);
    // Keeps the destructor from closing the descriptor a second time.
    master_ = -1;
}

// The timeout starts anew with each wait, and up to 256 bytes are taken at once, so the result can
// be longer than n, or shorter after a timeout or error.
QByteArray Pty::read(int n, int timeoutMs) {
    QByteArray out;
    while (out.size() < n) {
        pollfd p{master_, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) break;
        char buf[256];
        const ssize_t got = ::read(master_, buf, sizeof buf);
        if (got <= 0) break;
        out.append(buf, got);
    }
    return out;
}

QByteArray Pty::readAvailable(int waitMs) {
    QByteArray out;
    int wait = waitMs;
    for (;;) {
        pollfd p{master_, POLLIN, 0};
        if (::poll(&p, 1, wait) <= 0) break;
        char buf[256];
        const ssize_t got = ::read(master_, buf, sizeof buf);
        if (got <= 0) break;
        out.append(buf, got);
        // After the first bytes, only what is already there is taken.
        wait = 0;
    }
    return out;
}

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray b;
    for (int v : values) b.append(char(uint8_t(v)));
    return b;
}
