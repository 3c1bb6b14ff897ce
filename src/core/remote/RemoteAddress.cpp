/*
 * Turns typed text into a host and port, and back into the form the database client reads. The
 * host is set last, so a text that fails any check leaves it empty, and the address is invalid.
 */
#include "core/remote/RemoteAddress.h"
#include <QRegularExpression>

QString RemoteAddress::text() const { return port == 3050 ? host : host + u'/' + QString::number(port); }

QString RemoteAddress::databaseName(const QString& programDir) const {
    return text() + u':' + programDir + QStringLiteral("data/innboard.gdb");
}

RemoteAddress parseRemoteAddress(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^([A-Za-z0-9.:\\-]+)(?:/(\\d{1,5}))?$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    RemoteAddress a;
    if (!m.hasMatch()) return a;
    if (!m.captured(2).isEmpty()) {
        const int port = m.captured(2).toInt();
        // Five digits can reach 99999, so the pattern alone does not keep the port in range.
        if (port < 1 || port > 65535) return a;
        a.port = port;
    }
    a.host = m.captured(1);
    return a;
}
