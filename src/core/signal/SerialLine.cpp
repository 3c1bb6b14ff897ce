/*
 * Reads a serial device on its own thread and hands the bytes over as time-stamped pieces. Opening
 * configures the device and starts the thread, which sleeps in poll until bytes arrive or closing
 * writes to a pipe. Pieces cross to the taking thread in a queue guarded by a mutex, with one
 * wake-up per batch. After a loss the thread ends but the descriptor stays open, so the line still
 * has to be closed.
 */
#include "core/signal/SerialLine.h"
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {
QString systemReason(int err) { return QString::fromLocal8Bit(strerror(err)); }
}

SerialLine::SerialLine(MsClock clock, std::function<void()> wake) : clock_(std::move(clock)), wake_(std::move(wake)) {}

SerialLine::~SerialLine() { close(); }

bool SerialLine::open(const QString& device) {
    close();
    error_.clear();
    const QByteArray path = QFile::encodeName(device);
    // O_NOCTTY stops the line from becoming the program's controlling terminal; O_NONBLOCK keeps
    // the open from waiting for a carrier and the later reads from blocking.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error_ = systemReason(errno);
        return false;
    }
    // One reader per line: another copy of the program (or this one) that
    // holds the lock keeps the line.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because closing the descriptor may change errno.
        const int err = errno;
        ::close(fd);
        error_ = err == EWOULDBLOCK ? QStringLiteral("the device is in use by another program (%1)").arg(systemReason(err))
                                    : systemReason(err);
        return false;
    }
    termios t{};
    if (::tcgetattr(fd, &t) != 0) {
        error_ = systemReason(errno);
        ::close(fd);
        return false;
    }
    ::cfmakeraw(&t);
    // CLOCAL ignores the modem control lines, so a cable without carrier detect still works; CREAD
    // enables the receiver.
    t.c_cflag |= CLOCAL | CREAD;
    t.c_cflag &= ~(CSTOPB | PARENB | CRTSCTS);
    t.c_cflag = (t.c_cflag & ~CSIZE) | CS8;
    t.c_iflag &= ~(IXON | IXOFF | IXANY);
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    ::cfsetispeed(&t, B4800);
    ::cfsetospeed(&t, B4800);
    if (::tcsetattr(fd, TCSANOW, &t) != 0) {
        error_ = systemReason(errno);
        ::close(fd);
        return false;
    }
    ::ioctl(fd, TIOCEXCL); // no further opens of the device while we hold it (root is exempt: the lock above is not)
    if (::pipe2(stopPipe_, O_CLOEXEC) != 0) {
        error_ = systemReason(errno);
        ::close(fd);
        return false;
    }
    {
        std::lock_guard lock(mutex_);
        queue_.clear();
        lost_ = false;
        lostReason_.clear();
        wakePosted_ = false;
    }
    // Set before the thread starts, because run() reads it without the lock.
    fd_ = fd;
    reader_ = std::thread([this] { run(); });
    return true;
}

void SerialLine::close() {
    // A reader that ended by itself after a loss is still joinable and must be joined before its
    // thread object is reused or destroyed.
    if (reader_.joinable()) {
        const char stop = 1;
        (void)!::write(stopPipe_[1], &stop, 1);
        // Joined before the descriptors are closed, so the reader cannot poll a number that has
        // since been reused. The mutex is not held here, as the reader may need it to finish.
        reader_.join();
    }
    for (int& p : stopPipe_)
        if (p >= 0) { ::close(p); p = -1; }
    if (fd_ >= 0) {
        ::ioctl(fd_, TIOCNXCL);
        ::close(fd_);
        fd_ = -1;
    }
    std::lock_guard lock(mutex_);
    queue_.clear();
    lost_ = false;
    wakePosted_ = false;
}

void SerialLine::run() {
    pollfd fds[2] = {{fd_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
    char buffer[65536];
    for (;;) {
        const int ready = ::poll(fds, 2, -1);
        if (ready < 0) {
            if (errno == EINTR) continue;
            queueLoss(systemReason(errno));
            return;
        }
        // Looked at before the data, so a stop wins even while bytes keep coming.
        if (fds[1].revents) return; // close()
        if (!fds[0].revents) continue;
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        // Data is queued before a hang-up is considered, so the last bytes of a dying line still
        // get through.
        if (n > 0) {
            queue({QByteArray(buffer, n), clock_()});
            continue;
        }
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
            // Without this exit poll would report the dead line again at once, and the loop would
            // spin.
            if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) { // nothing to read and the line is down
                queueLoss(QStringLiteral("hang-up"));
                return;
            }
            continue;
        }
        queueLoss(n == 0 ? QStringLiteral("hang-up (end of file)") : systemReason(errno));
        return;
    }
}

void SerialLine::queue(Piece piece) {
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        bytesRead_ += piece.bytes.size();
        queue_.push_back(std::move(piece));
        // exchange returns the old flag: the first piece after a take sees false and wakes, later
        // ones see true and stay quiet.
        wake = !std::exchange(wakePosted_, true);
    }
    // Called after the lock is released, so the callback does not hold up a thread that is taking
    // pieces.
    if (wake && wake_) wake_();
}

void SerialLine::queueLoss(const QString& reason) {
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        lost_ = true;
        lostReason_ = reason;
        wake = !std::exchange(wakePosted_, true);
    }
    if (wake && wake_) wake_();
}

std::vector<SerialLine::Piece> SerialLine::take(bool* lost, QString* reason) {
    std::lock_guard lock(mutex_);
    // Cleared under the same lock that empties the queue, so a piece arriving just afterwards
    // posts a new wake-up and is not left waiting unnoticed.
    wakePosted_ = false;
    if (lost) *lost = lost_;
    if (reason) *reason = lostReason_;
    return std::exchange(queue_, {});
}

int64_t SerialLine::bytesRead() const {
    std::lock_guard lock(mutex_);
    // Neither open() nor close() resets this count; it runs over the object's whole life.
    return bytesRead_;
}
