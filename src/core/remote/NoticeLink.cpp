#include "core/remote/NoticeLink.h"

NoticeLink::NoticeLink(const QString& host, int port, int roomCount, QObject* parent)
    : QObject(parent), host_(host), port_(port), buffer_(roomCount) {
    retry_.setSingleShot(true);
    retry_.setInterval(RetryMs);
    connectWait_.setSingleShot(true);
    connectWait_.setInterval(ConnectWaitMs);
    tail_.setSingleShot(true);
    tail_.setInterval(TailWaitMs);
    connect(&retry_, &QTimer::timeout, this, &NoticeLink::connectNow);
    connect(&connectWait_, &QTimer::timeout, this, [this] { socket_.abort(); onFailure(); });
    connect(&tail_, &QTimer::timeout, this, &NoticeLink::takeTail);
    connect(&socket_, &QTcpSocket::connected, this, &NoticeLink::onConnected);
    connect(&socket_, &QTcpSocket::readyRead, this, &NoticeLink::onReadyRead);
    connect(&socket_, &QTcpSocket::disconnected, this, &NoticeLink::onFailure);
    connect(&socket_, &QTcpSocket::errorOccurred, this, [this] {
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
    buffer_.clear();
    socket_.connectToHost(host_, quint16(port_));
    connectWait_.start();
}

void NoticeLink::onConnected() {
    connectWait_.stop();
    // A connection that dies quietly (the far computer switched off) is found by the system's keep-alive.
    socket_.setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    if (lost_) {
        lost_ = false;
        emit linkRestored();
    }
}

void NoticeLink::onFailure() {
    connectWait_.stop();
    if (retry_.isActive()) return; // one failure can be reported twice (error, then disconnected)
    takeTail();
    const QString reason = socket_.errorString();
    socket_.abort();
    if (!lost_) {
        lost_ = true;
        emit linkLost(reason);
    }
    retry_.start();
}

void NoticeLink::onReadyRead() {
    for (int n : buffer_.take(socket_.readAll())) emit notice(n);
    if (buffer_.hasPending()) tail_.start();
    else tail_.stop();
}

void NoticeLink::takeTail() {
    tail_.stop();
    for (int n : buffer_.flush()) emit notice(n);
}
