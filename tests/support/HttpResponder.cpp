/*
 * Gathers each connection's bytes until the blank line that ends a request head, then looks the
 * path up in the table and answers or drops the connection. Answers go out from the event loop, so
 * a test must keep it running while it waits for one.
 */
#include "support/HttpResponder.h"
#include <QTcpSocket>

HttpResponder::HttpResponder() {
    server_.listen(QHostAddress::LocalHost, 0); // a free port, chosen by the system
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

void HttpResponder::answer(QTcpSocket* socket) {
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    const qsizetype end = request.indexOf("\r\n\r\n");
    if (end < 0) return; // the head is not complete yet
    // Bytes after the head stay with the socket as the start of its next request.
    socket->setProperty("request", request.mid(end + 4));
    const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
    const QString path = words.size() > 1 ? QString::fromLatin1(words[1]) : QString();
    requested << path;
    // A path not in the table gets a default Answer: 404 with an empty body.
    const Answer a = answers_.value(path);
    if (a.status == 0 && answers_.contains(path)) {
        socket->abort();
        return;
    }
    const QByteArray reason = a.status == 200 ? "OK" : "Not Found";
    // A broken-off body of 10 bytes is announced as 20, so the client sees the connection close
    // halfway.
    const qsizetype announced = a.brokenOff ? 2 * a.body.size() : a.body.size();
    socket->write("HTTP/1.1 " + QByteArray::number(a.status) + ' ' + reason + "\r\nContent-Type: application/octet-stream\r\n"
                  "Content-Length: " + QByteArray::number(announced) + "\r\nConnection: close\r\n\r\n" + a.body);
    socket->disconnectFromHost();
}
