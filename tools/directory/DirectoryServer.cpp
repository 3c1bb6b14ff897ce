/*
 * Serves one request per connection. accept connects each socket's signals, read gathers its bytes
 * in pending_ until headers and body are complete, and answer writes the reply and closes.
 * replyFor builds the body from accounts_ and cipher_. A socket's entry in pending_ goes when it
 * is answered or disconnects.
 */
#include "DirectoryServer.h"
#include <QTcpSocket>
#include <QUrlQuery>

DirectoryServer::DirectoryServer(AccountsFile accounts, DirectoryCipher cipher, QObject* parent)
    : QObject(parent), accounts_(std::move(accounts)), cipher_(std::move(cipher)) {
    connect(&server_, &QTcpServer::newConnection, this, &DirectoryServer::accept);
}

QByteArray DirectoryServer::replyFor(const QString& id) const {
    const std::optional<Account> a = accounts_.find(id);
    if (!a) return "nouser";
    // A folder with a comma goes in quotes, as the reply's format allows.
    const QString dir = a->dir.contains(u',') ? u'"' + QStringLiteral("Dir=") + a->dir + u'"' : QStringLiteral("Dir=") + a->dir;
    return (dir + QStringLiteral(",publicip=") + cipher_.encipher(a->address) + QStringLiteral(",pass=") +
            cipher_.encipher(a->password) + QStringLiteral(",screen=") + QString::number(a->screen))
        .toUtf8();
}

void DirectoryServer::accept() {
    // Takes all the waiting connections, as several may have arrived by the time the signal is
    // handled.
    while (QTcpSocket* s = server_.nextPendingConnection()) {
        connect(s, &QTcpSocket::readyRead, this, [this, s] { read(s); });
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            pending_.remove(s);
            // The socket is still emitting its signal here, so it must not be deleted at once.
            s->deleteLater();
        });
    }
}

void DirectoryServer::read(QTcpSocket* s) {
    // Creates an empty buffer on the first read. answer removes the entry, so data must not be
    // used after calling it.
    QByteArray& data = pending_[s];
    data += s->readAll();
    if (data.size() > MaxRequest) return answer(s, 413, "too large");
    const qsizetype headerEnd = data.indexOf("\r\n\r\n");
    if (headerEnd < 0) return;
    const QList<QByteArray> head = data.left(headerEnd).split('\n');
    // Splitting at the line feed leaves a carriage return, which trimmed takes off. value() gives
    // an empty text for a missing part, so a short request line ends in the 404.
    const QList<QByteArray> requestLine = head.value(0).trimmed().split(' ');
    qsizetype length = 0;
    for (const QByteArray& h : head.mid(1)) {
        const qsizetype colon = h.indexOf(':');
        if (colon > 0 && h.left(colon).trimmed().toLower() == "content-length") length = h.mid(colon + 1).trimmed().toLongLong();
    }
    // The 4 is the blank line's own length: with headerEnd 100 and a length of 20, 124 bytes are
    // needed.
    if (data.size() < headerEnd + 4 + length) return; // the body is still coming
    const QByteArray body = data.mid(headerEnd + 4, length);
    if (requestLine.value(0) != "POST" || requestLine.value(1) != "/application/islogin.asp")
        return answer(s, 404, "not found");
    QByteArray form = body;
    // Done before percent decoding, so that a real plus sign, sent as %2B, survives.
    form.replace('+', ' '); // form encoding writes a blank as "+"
    const QString id = QUrlQuery(QString::fromUtf8(form)).queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded);
    answer(s, 200, replyFor(id));
}

void DirectoryServer::answer(QTcpSocket* s, int status, const QByteArray& body) {
    const QByteArray reason = status == 200 ? "OK" : status == 404 ? "Not Found" : "Payload Too Large";
    s->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\nContent-Type: text/plain\r\nContent-Length: " +
             QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    // Closes only after the bytes written above have been sent.
    s->disconnectFromHost();
    pending_.remove(s);
}
