/*
 * Takes one socket through connecting, an optional handshake and following, and starts over after
 * a failure. onReadyRead() gives incoming bytes to readHandshake() until stage_ is Following, and
 * afterwards to buffer_, whose room numbers go out as notice(). Failures come together in
 * onFailure(), which stops the connection's timers, reports the loss once by means of lost_ and
 * starts retry_, whose timeout calls connectNow(). The owner calls open() for the first attempt; a
 * key given by setKey() has to be there before the challenge is answered.
 */
#include "core/remote/NoticeLink.h"
#include "core/remote/RelayHandshake.h"
#include "core/settings/LocalSettings.h"
#include <algorithm>

namespace {
constexpr int MaxGreeting = 200; // a handshake line is far shorter
constexpr int SilentPeriods = 3;
}

NoticeLink::NoticeLink(const QString& host, int port, int roomCount, QObject* parent)
    : QObject(parent), host_(host), port_(port), key_(LocalSettings::relayKey()), buffer_(roomCount) {
    retry_.setSingleShot(true);
    retry_.setInterval(RetryMs);
    connectWait_.setSingleShot(true);
    connectWait_.setInterval(ConnectWaitMs);
    tail_.setSingleShot(true);
    tail_.setInterval(TailWaitMs);
    greetingWait_.setSingleShot(true);
    greetingWait_.setInterval(GreetingWaitMs);
    // Gets its interval only from a relay's "welcome"; until then it is 0, which onReadyRead()
    // checks.
    silence_.setSingleShot(true);
    connect(&retry_, &QTimer::timeout, this, &NoticeLink::connectNow);
    // Aborting an attempt that has not connected yet gives no "disconnected", so onFailure() is
    // called directly.
    connect(&connectWait_, &QTimer::timeout, this, [this] { socket_.abort(); onFailure(); });
    connect(&tail_, &QTimer::timeout, this, &NoticeLink::takeTail);
    // Nothing said at once: a relay of the plain kind, whose first words are notices.
    connect(&greetingWait_, &QTimer::timeout, this, [this] {
        // If part of a challenge has arrived, the link goes on waiting for the rest of that line.
        if (stage_ == Stage::Greeting && greeting_.isEmpty()) startFollowing();
    });
    connect(&alive_, &QTimer::timeout, this, [this] { socket_.write("alive\n"); });
    connect(&silence_, &QTimer::timeout, this, [this] {
        fail(QStringLiteral("the relay has said nothing for %1 s").arg(silence_.interval() / 1000));
    });
    connect(&socket_, &QTcpSocket::connected, this, &NoticeLink::onConnected);
    connect(&socket_, &QTcpSocket::readyRead, this, &NoticeLink::onReadyRead);
    connect(&socket_, &QTcpSocket::disconnected, this, &NoticeLink::onFailure);
    connect(&socket_, &QTcpSocket::errorOccurred, this, [this] {
        // An error on a connection that still stands is not a loss; if it does go down,
        // "disconnected" brings it here.
        if (socket_.state() != QAbstractSocket::ConnectedState) onFailure();
    });
}

// The socket says "disconnected" as it goes; by then the timers are gone.
NoticeLink::~NoticeLink() {
    socket_.disconnect(this);
    socket_.abort();
}

void NoticeLink::open() { connectNow(); }

void NoticeLink::connectNow() {
    socket_.abort();
    // Half a notice or half a greeting from the old connection would otherwise be joined to the
    // first bytes of the new one.
    buffer_.clear();
    greeting_.clear();
    failReason_.clear();
    stage_ = Stage::Greeting;
    socket_.connectToHost(host_, quint16(port_));
    connectWait_.start();
}

void NoticeLink::onConnected() {
    connectWait_.stop();
    // A connection that dies quietly (the far computer switched off) is found by the system's keep-alive.
    socket_.setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    greetingWait_.start();
}

void NoticeLink::startFollowing() {
    greetingWait_.stop();
    stage_ = Stage::Following;
    // Cleared here and not on connecting, so a relay that accepts the connection but then refuses
    // the key does not produce a restored and a lost signal at every retry.
    if (lost_) {
        lost_ = false;
        emit linkRestored();
    }
}

void NoticeLink::fail(const QString& reason) {
    // Set before abort(), because aborting a live connection runs onFailure() from within, and
    // that reads the reason. The call below then returns early at the retry_ check.
    failReason_ = reason;
    socket_.abort();
    onFailure();
}

void NoticeLink::onFailure() {
    connectWait_.stop();
    greetingWait_.stop();
    alive_.stop();
    silence_.stop();
    if (retry_.isActive()) return; // one failure can be reported twice (error, then disconnected)
    // A last notice still lacking its line break goes out before the loss is reported.
    if (stage_ == Stage::Following) takeTail();
    const QString reason = failReason_.isEmpty() ? socket_.errorString() : failReason_;
    socket_.abort();
    if (!lost_) {
        lost_ = true;
        emit linkLost(reason);
    }
    retry_.start();
}

bool NoticeLink::readHandshake() {
    greeting_ += socket_.readAll();
    while (stage_ != Stage::Following) {
        const qsizetype end = greeting_.indexOf('\n');
        // Compares only as much as has arrived: "chal" may still become a challenge, while "12"
        // cannot and starts the following at once.
        if (stage_ == Stage::Greeting && !QByteArrayLiteral("challenge ").startsWith(greeting_.left(10))) {
            startFollowing(); // not a handshake: the relay sends notices from the start
            break;
        }
        // No whole line yet: true means wait for more, as long as the text is within the limit.
        if (end < 0) {
            if (greeting_.size() > MaxGreeting) fail(QStringLiteral("the relay's greeting is not understood"));
            return greeting_.size() <= MaxGreeting;
        }
        const QByteArray line = greeting_.left(end).trimmed();
        greeting_.remove(0, end + 1);
        if (stage_ == Stage::Greeting) {
            const QByteArray challenge = RelayHandshake::challengeOf(line);
            if (challenge.isEmpty()) {
                fail(QStringLiteral("the relay's greeting is not understood"));
                return false;
            }
            if (key_.isEmpty()) {
                fail(QStringLiteral("the relay asks for the shared key, and the settings have no [relay] key"));
                return false;
            }
            greetingWait_.stop();
            socket_.write(RelayHandshake::proofLine(RelayHandshake::proofFor(key_, challenge)));
            stage_ = Stage::Proving;
        } else if (line.startsWith("welcome")) {
            // "welcome N": say "alive" every N seconds.
            const int seconds = std::clamp(line.mid(7).trimmed().toInt(), 1, 3600);
            // An unreadable number counts as 1 s. "welcome 20" gives an "alive" every 20000 ms and
            // a silence limit of 60000 ms.
            alive_.start(seconds * 1000);
            silence_.setInterval(SilentPeriods * seconds * 1000);
            silence_.start();
            startFollowing();
        } else {
            fail(line == "busy" ? QStringLiteral("the relay serves as many clients as it may")
                                : QStringLiteral("the relay refused this computer's [relay] key"));
            return false;
        }
    }
    // What came after the handshake already belongs to the notices.
    const QByteArray rest = greeting_;
    greeting_.clear();
    // For a relay without a handshake, these bytes are everything received so far, so its first
    // notices are not lost.
    for (int n : buffer_.take(rest)) emit notice(n);
    return true;
}

void NoticeLink::onReadyRead() {
    // Any bytes count as a sign of life. The interval of silence_ survives a reconnect, so the
    // running alive_ is what shows that this connection was welcomed.
    if (silence_.interval() > 0 && alive_.isActive()) silence_.start();
    if (stage_ != Stage::Following) {
        if (!readHandshake()) return;
    } else {
        for (int n : buffer_.take(socket_.readAll())) emit notice(n);
    }
    // Each arrival starts the wait again, so the 100 ms run from the latest bytes.
    if (buffer_.hasPending()) tail_.start();
    else tail_.stop();
}

void NoticeLink::takeTail() {
    tail_.stop();
    for (int n : buffer_.flush()) emit notice(n);
}
