/*
 * Collects each socket's bytes until head and body are complete, then records the request and
 * sends the current body, unless silent.
 */
#include "support/HttpStandIn.h"
#include <QTcpSocket>

HttpStandIn::HttpStandIn() {
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* s = server_.nextPendingConnection()) {
            s->setParent(this);
            connect(s, &QTcpSocket::readyRead, this, [this, s] { read(s); });
        }
    });
}

void HttpStandIn::read(QTcpSocket* s) {
    QByteArray& d = data_[s];
    d += s->readAll();
    const qsizetype end = d.indexOf("\r\n\r\n");
    if (end < 0) return;
    qsizetype length = 0;
    for (const QByteArray& h : d.left(end).split('\n'))
        if (h.toLower().startsWith("content-length:")) length = h.mid(15).trimmed().toLongLong();
    // A head ending at 100 with a length of 20 needs 124 bytes; fewer wait for the next readyRead.
    if (d.size() < end + 4 + length) return;
    lastRequest = d;
    ++requests;
    // lastRequest is copied before this, since d refers to the entry removed here.
    data_.remove(s);
    if (silent) return;
    s->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size()) +
             "\r\nConnection: close\r\n\r\n" + body);
    s->disconnectFromHost();
}
