#pragma once
// A small HTTP host on loopback for tests: it answers GET requests from a
// table of paths, records what was asked, and can close a connection
// without an answer. It runs on the test's own event loop.
#include <QByteArray>
#include <QMap>
#include <QStringList>
#include <QTcpServer>

class HttpResponder : public QObject {
public:
    HttpResponder();
    quint16 port() const { return server_.serverPort(); }
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(port()); }

    void serve(const QString& path, const QByteArray& body, int status = 200) { answers_[path] = {status, body}; }
    void dropConnectionOn(const QString& path) { answers_[path] = {0, {}}; }
    // Announces twice the body's length, sends the body and closes: a transfer broken off midway.
    void breakOffAfter(const QString& path, const QByteArray& body) { answers_[path] = {200, body, true}; }

    QStringList requested; // paths in the order asked

private:
    struct Answer {
        int status = 404; // 0: close without answering
        QByteArray body;
        bool brokenOff = false;
    };
    void answer(QTcpSocket* socket);
    QTcpServer server_;
    QMap<QString, Answer> answers_;
};
