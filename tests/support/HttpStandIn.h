#pragma once
// A web service stand-in on loopback, served from the test's own event loop:
// every request is answered with `body` (or not at all when `silent`), and
// the last request is kept for the test to look at.
#include <QByteArray>
#include <QHash>
#include <QTcpServer>

class QTcpSocket;

class HttpStandIn : public QObject {
    Q_OBJECT
public:
    HttpStandIn();
    quint16 port() const { return server_.serverPort(); }
    QString hostSetting() const { return QStringLiteral("127.0.0.1:") + QString::number(port()); }

    QByteArray body;
    bool silent = false;      // accept and never answer
    QByteArray lastRequest;   // request line, headers and body
    int requests = 0;

private:
    void read(QTcpSocket* s);
    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> data_;
};
