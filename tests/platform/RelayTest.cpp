// The notice to the companion relay after each status write, through a real
// local socket served from another thread.
#include "core/rooms/RoomChangeNotice.h"
#include "platform/RelayNotifier.h"
#include "support/RoomFixture.h"
#include <QTemporaryDir>
#include <atomic>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <gtest/gtest.h>

namespace {
// Stands in for the companion relay: a thread accepts local-socket connections one at a time,
// collects what each sends and answers "ok". The test points RelayNotifier at this socket,
// installs it as the room change hook, and compares the collected text with the status writes it
// made. Text is stored before the answer goes out, so a sender that waits for the answer can then
// find it in received(). The mutex guards that text between the two threads.
class RelayListener {
public:
    explicit RelayListener(const QString& path) {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        // Copies at most one byte less than the field holds, so the zeroed addr keeps its
        // terminator.
        strncpy(addr.sun_path, path.toLocal8Bit().constData(), sizeof addr.sun_path - 1);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 8);
        // Started in the constructor body, when the mutex and the text it uses already exist.
        thread_ = std::thread([this] {
            for (;;) {
                const int c = ::accept(fd_, nullptr, nullptr);
                if (c < 0 || stop_) { if (c >= 0) ::close(c); return; }
                char buf[64] = {};
                const ssize_t n = ::read(c, buf, sizeof buf - 1);
                if (n > 0) {
                    std::lock_guard<std::mutex> lock(mutex_);
                    received_ += QString::fromLatin1(buf, int(n));
                }
                ::write(c, "ok\n", 3);
                ::close(c);
            }
        });
    }
    ~RelayListener() {
        // Set before the shutdown that wakes accept, so the loop ends even if a connection arrives
        // just then.
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    QString received() { std::lock_guard<std::mutex> lock(mutex_); return received_; }

private:
    int fd_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex mutex_;
    QString received_;
};
}

TEST(Relay, EveryStatusWriteSendsTheRoomIndex) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TFormTidings"));
    RelayNotifier::setServerName(path);
    RoomChangeNotice::install(&RelayNotifier::notifyRoomChanged);
    {
        // Built before the listener, so a notice sent during its setup cannot show up in
        // received().
        RoomFixture f(2);
        RelayListener relay(path);
        f.room(2).handleSignal(SignalValue::GuestPresent); // WriteStatusAll
        f.room(2).handleSignal(SignalValue::DoorOpened); // writeDoor
        f.room(1).setRepair();          // WriteStatusTime
        f.list->setStatusColumn(QStringLiteral("ATime"), QStringLiteral("null"), QStringLiteral("2"));
        f.list->appendRoomEvent(f.room(1)); // not a status write
        // One line per status write, in order; the third call's room is its last argument, "2".
        EXPECT_EQ(relay.received(), QStringLiteral("2\n2\n1\n2\n"));
    }
    {
        // Nobody listens: the writes go on and nothing is reported.
        RoomFixture f(1);
        f.room(1).handleSignal(SignalValue::GuestPresent);
        EXPECT_EQ(f.scalar(QStringLiteral("Select Status From RStatus Where RIndex=1")), 4);
        EXPECT_TRUE(f.messages.infos.isEmpty());
    }
    // The server name and the hook outlive this test, so both are put back for later ones.
    RelayNotifier::setServerName(QStringLiteral("TFormTidings"));
    RoomChangeNotice::install({});
}
