/*
 * Gives quick answers about the network before anything slower is tried. isInternetConnected()
 * looks only at this computer's own interfaces and sends nothing. probe() waits in a local event
 * loop that a connection, an error or the timer ends, and then judges by the socket's state,
 * whichever of them it was.
 */
#include "core/remote/Reachability.h"
#include <QEventLoop>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <QTimer>

namespace Reachability {
bool isInternetConnected() {
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        const auto flags = i.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning) ||
            (flags & QNetworkInterface::IsLoopBack))
            continue;
        if (!i.addressEntries().isEmpty()) return true;
    }
    return false;
}

bool probe(const QString& host, int port, int timeoutMs, QString* reason) {
    QTcpSocket socket;
    QEventLoop loop;
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&socket, &QTcpSocket::connected, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The attempt can fail at once, before the loop runs. The state test below then skips exec(),
    // which would otherwise sit out the whole bound.
    socket.connectToHost(host, quint16(port));
    bound.start(timeoutMs);
    // The caller's windows keep painting while the connection is tried.
    if (socket.state() != QAbstractSocket::ConnectedState && socket.state() != QAbstractSocket::UnconnectedState)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    const bool ok = socket.state() == QAbstractSocket::ConnectedState;
    if (!ok && reason) {
        // A single-shot timer that is no longer active has fired, so time ran out; 12000 ms is
        // shown as 12.
        if (!bound.isActive()) *reason = QStringLiteral("%1초 안에 응답이 없습니다.").arg(timeoutMs / 1000);
        else if (socket.error() == QAbstractSocket::ConnectionRefusedError) *reason = QStringLiteral("연결이 거부되었습니다.");
        else if (socket.error() == QAbstractSocket::HostNotFoundError) *reason = QStringLiteral("주소를 찾을 수 없습니다.");
        else *reason = socket.errorString();
    }
    socket.abort();
    return ok;
}
}
