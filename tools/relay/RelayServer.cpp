#include "RelayServer.h"
#include <QLocalSocket>
#include <QTcpSocket>
#include <cstdio>

bool IsRoomIndexLine(const QByteArray& line) {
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
}

RelayServer::~RelayServer() {
    local_.close(); // removes the socket file
    for (QTcpSocket* c : clients_) c->abort();
}

bool RelayServer::start(const QString& socketName, const QHostAddress& address, quint16 port) {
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
    if (!tcp_.listen(address, port)) {
        error_ = QStringLiteral("cannot listen on %1 port %2: %3").arg(address.toString()).arg(port).arg(tcp_.errorString());
        local_.close();
        return false;
    }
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
        if (IsRoomIndexLine(line)) forward(line);
        desk->write("ok\n"); // the front desk waits for this before it goes on
    }
    if (desk->bytesAvailable() > MaxLine) desk->abort(); // not a notice: a line would have ended
}

void RelayServer::acceptClient() {
    while (QTcpSocket* client = tcp_.nextPendingConnection()) {
        if (clientCount() >= MaxClients) {
            fprintf(stderr, "innboard-relay: %d clients already; refusing %s\n", MaxClients,
                    qPrintable(client->peerAddress().toString()));
            client->abort();
            client->deleteLater();
            continue;
        }
        client->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
        clients_.push_back(client);
        // Clients only listen; whatever they send is dropped.
        connect(client, &QTcpSocket::readyRead, client, [client] { client->readAll(); });
        connect(client, &QTcpSocket::disconnected, this, [this, client] {
            std::erase(clients_, client);
            client->deleteLater();
        });
    }
}

void RelayServer::forward(const QByteArray& line) {
    const QByteArray notice = line + '\n';
    for (QTcpSocket* c : clients_) c->write(notice);
}
