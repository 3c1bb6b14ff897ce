/*
 * Sends a room index as one line over a short-lived local socket and waits briefly for a line in
 * return.
 */
#include "platform/RelayNotifier.h"
#include <QLocalSocket>

namespace RelayNotifier {
namespace {
QString name = QStringLiteral("TFormTidings");
constexpr int AnswerWaitMs = 200;
}

void setServerName(const QString& n) { name = n; }
QString serverName() { return name; }

void notifyRoomChanged(int rIndex) {
    QLocalSocket socket;
    socket.connectToServer(name);
    // A local connection is made at once or refused at once.
    if (!socket.waitForConnected(AnswerWaitMs)) return;
    socket.write(QByteArray::number(rIndex) + '\n');
    if (socket.waitForBytesWritten(AnswerWaitMs)) {
        // An answer may arrive in pieces; the loop ends at a full line or when a wait brings
        // nothing new.
        while (!socket.canReadLine() && socket.waitForReadyRead(AnswerWaitMs)) {}
        socket.readLine();
    }
    socket.abort();
}
}
