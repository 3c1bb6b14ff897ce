#include "RelayServer.h"
#include "core/remote/RelayHandshake.h"
#include <QLocalSocket>
#include <QTcpSocket>
#include <algorithm>
#include <cstdio>

namespace {
constexpr int SweepMs = 200;
constexpr int NoteEveryMs = 10000; // an attacker cannot fill the log either
constexpr int LastWordsWaitMs = 1000;

// Connections are counted per address; an IPv6 network hands out a whole
// /64 to one party, so there the first 64 bits are the address.
QString addressKey(const QHostAddress& address) {
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    if (isV4) return QHostAddress(v4).toString();
    const Q_IPV6ADDR v6 = address.toIPv6Address();
    return QByteArray(reinterpret_cast<const char*>(v6.c), 8).toHex();
}
}

bool isRoomIndexLine(const QByteArray& line) {
    if (line.isEmpty() || line.size() > 9) return false;
    for (char c : line)
        if (c < '0' || c > '9') return false;
    return line.toInt() > 0;
}

RelayServer::RelayServer(QObject* parent) : QObject(parent) {
    // Only programs of the same user may tell the relay about room changes.
    local_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&local_, &QLocalServer::newConnection, this, &RelayServer::acceptDesk);
    connect(&tcp_, &QTcpServer::newConnection, this, &RelayServer::acceptClient);
    connect(&sweep_, &QTimer::timeout, this, &RelayServer::sweep);
}

RelayServer::~RelayServer() {
    local_.close(); // removes the socket file
    for (auto* list : {&pending_, &clients_})
        for (Peer* p : *list) {
            p->socket->disconnect(this);
            p->socket->abort();
            delete p;
        }
}

bool RelayServer::start(const QString& socketName, const QHostAddress& address, quint16 port, const QString& key,
                        const RelayLimits& limits) {
    if (key.size() < RelayHandshake::MinKeyLength) {
        error_ = QStringLiteral("the shared key ([relay] key) must have at least %1 characters")
                     .arg(RelayHandshake::MinKeyLength);
        return false;
    }
    key_ = key;
    limits_ = limits;
    // A socket file left by a relay that died is taken over; a live relay is not.
    // (Listening would not find out: the socket is made aside and renamed over the name.)
    QLocalSocket probe;
    probe.connectToServer(socketName);
    if (probe.waitForConnected(500)) {
        error_ = QStringLiteral("another relay is serving %1").arg(socketName);
        return false;
    }
    QLocalServer::removeServer(socketName);
    if (!local_.listen(socketName)) {
        error_ = QStringLiteral("cannot serve the local socket %1: %2").arg(socketName, local_.errorString());
        return false;
    }
    // A burst of connections must not fill the system's queue of them, or a
    // real client's request would be dropped before the relay could see it.
    tcp_.setListenBacklogSize(1024);
    if (!tcp_.listen(address, port)) {
        error_ = QStringLiteral("cannot listen on %1 port %2: %3").arg(address.toString()).arg(port).arg(tcp_.errorString());
        local_.close();
        return false;
    }
    sweep_.start(std::min(SweepMs, std::max(10, limits_.loginWaitMs / 4)));
    sinceAlive_.start();
    return true;
}

void RelayServer::acceptDesk() {
    while (QLocalSocket* desk = local_.nextPendingConnection()) {
        connect(desk, &QLocalSocket::readyRead, this, [this, desk] { readDesk(desk); });
        connect(desk, &QLocalSocket::disconnected, desk, &QObject::deleteLater);
        readDesk(desk);
    }
}

void RelayServer::readDesk(QLocalSocket* desk) {
    while (desk->canReadLine()) {
        const QByteArray line = desk->readLine(MaxLine + 2).trimmed();
        if (isRoomIndexLine(line)) forward(line);
        desk->write("ok\n"); // the front desk waits for this before it goes on
    }
    if (desk->bytesAvailable() > MaxLine) desk->abort(); // not a notice: a line would have ended
}

void RelayServer::acceptClient() {
    while (QTcpSocket* socket = tcp_.nextPendingConnection()) {
        auto* peer = new Peer{socket, socket->peerAddress(), RelayHandshake::newChallenge(), {}};
        peer->heard.start();
        makeRoomFor(peer->address);
        pending_.push_back(peer);
        socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
        connect(socket, &QTcpSocket::readyRead, this, [this, peer] {
            if (std::find(clients_.begin(), clients_.end(), peer) == clients_.end()) return readPending(peer);
            peer->heard.restart(); // a client's "alive"; nothing else is expected from it
            peer->socket->readAll();
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, peer] { drop(peer); });
        socket->write(RelayHandshake::challengeLine(peer->challenge));
    }
}

// Of the connections still to prove the key, the oldest of the same address go first.
void RelayServer::makeRoomFor(const QHostAddress& address) {
    const QString key = addressKey(address);
    auto sameAddress = [&key](const Peer* p) { return addressKey(p->address) == key; };
    while (std::count_if(pending_.begin(), pending_.end(), sameAddress) >= limits_.pendingPerAddress)
        drop(*std::find_if(pending_.begin(), pending_.end(), sameAddress));
    while (!pending_.empty() && int(pending_.size()) >= limits_.pendingTotal) drop(pending_.front());
}

void RelayServer::readPending(Peer* peer) {
    QTcpSocket* socket = peer->socket;
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > MaxClientLine) drop(peer); // no proof is that long
        return;
    }
    const QByteArray proof = RelayHandshake::proofOf(socket->readLine(MaxClientLine + 2));
    if (!RelayHandshake::proofMatches(key_, peer->challenge, proof)) {
        note(QStringLiteral("refused %1: it does not know the key").arg(peer->address.toString()));
        drop(peer, "refused\n");
        return;
    }
    admit(peer);
}

void RelayServer::admit(Peer* peer) {
    const QString key = addressKey(peer->address);
    const auto sameAddress = std::count_if(clients_.begin(), clients_.end(),
                                           [&key](const Peer* p) { return addressKey(p->address) == key; });
    if (clientCount() >= limits_.maxClients || sameAddress >= limits_.clientsPerAddress) {
        note(QStringLiteral("refused %1: %2 clients already").arg(peer->address.toString()).arg(clientCount()));
        drop(peer, "busy\n");
        return;
    }
    std::erase(pending_, peer);
    clients_.push_back(peer);
    peer->heard.restart();
    const int aliveSeconds = std::max(1, limits_.idleMs / 3000);
    peer->socket->write("welcome " + QByteArray::number(aliveSeconds) + '\n');
    peer->socket->readAll(); // an early "alive"
}

void RelayServer::drop(Peer* peer, const QByteArray& lastWords) {
    const bool known = std::erase(pending_, peer) + std::erase(clients_, peer) > 0;
    if (!known) return; // dropped already (the socket says "disconnected" as it goes)
    QTcpSocket* socket = peer->socket;
    delete peer;
    socket->disconnect(this);
    if (lastWords.isEmpty() || socket->state() != QAbstractSocket::ConnectedState) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    // Said, then closed in order, so that the words arrive; a peer that does not take them is cut off.
    socket->write(lastWords);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(LastWordsWaitMs, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    socket->disconnectFromHost();
}

void RelayServer::sweep() {
    std::vector<Peer*> silent;
    for (Peer* p : pending_)
        if (p->heard.hasExpired(limits_.loginWaitMs)) silent.push_back(p);
    for (Peer* p : clients_)
        if (p->heard.hasExpired(limits_.idleMs)) silent.push_back(p);
    for (Peer* p : silent) drop(p);
    // Clients hear from the relay as often as it wants to hear from them.
    if (sinceAlive_.hasExpired(limits_.idleMs / 3)) {
        sinceAlive_.start();
        for (Peer* p : clients_) p->socket->write("alive\n");
    }
}

void RelayServer::forward(const QByteArray& line) {
    const QByteArray notice = line + '\n';
    for (Peer* c : clients_) c->socket->write(notice);
}

void RelayServer::note(const QString& text) {
    if (lastNote_.isValid() && !lastNote_.hasExpired(NoteEveryMs)) {
        ++unsaid_;
        return;
    }
    if (unsaid_ > 0) fprintf(stderr, "innboard-relay: %s (and %d more refusals)\n", qPrintable(text), unsaid_);
    else fprintf(stderr, "innboard-relay: %s\n", qPrintable(text));
    fflush(stderr);
    unsaid_ = 0;
    lastNote_.start();
}
