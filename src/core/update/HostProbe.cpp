/*
 * Tests a port with a throwaway socket: connection, error and timeout all end in the same finish
 * function, and the first to come decides the answer. The blocking form waits for that answer in a
 * local event loop.
 */
#include "core/update/HostProbe.h"
#include <QEventLoop>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace HostProbe {
void probeLater(const QString& host, int port, QObject* context, std::function<void(bool)> answer) {
    auto* socket = new QTcpSocket;
    auto* timer = new QTimer(socket);
    // Shared by every copy of finish, and set before abort(), whose own signals could otherwise
    // answer again.
    auto done = std::make_shared<bool>(false);
    auto finish = [socket, done, answer = std::move(answer), context = QPointer<QObject>(context)](bool ok) {
        if (*done) return;
        *done = true;
        socket->abort();
        socket->deleteLater();
        if (context) answer(ok);
    };
    QObject::connect(socket, &QTcpSocket::connected, socket, [finish] { finish(true); });
    QObject::connect(socket, &QTcpSocket::errorOccurred, socket, [finish] { finish(false); });
    QObject::connect(timer, &QTimer::timeout, socket, [finish] { finish(false); });
    timer->setSingleShot(true);
    timer->start(TimeoutMs);
    if (host.isEmpty() || port <= 0 || port > 65535) {
        // Even a bad port is answered through the event loop, so the callback does not run before
        // probeLater returns.
        QTimer::singleShot(0, socket, [finish] { finish(false); });
        return;
    }
    socket->connectToHost(host, quint16(port));
}

bool probe(const QString& host, int port) {
    QEventLoop loop;
    bool result = false, answered = false;
    probeLater(host, port, &loop, [&](bool ok) {
        result = ok;
        answered = true;
        loop.quit();
    });
    if (!answered) loop.exec();
    return result;
}
}
