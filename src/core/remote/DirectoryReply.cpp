/*
 * Decodes the reply from CP949, splits it into entries and picks out the known names without
 * regard to case. "nouser" anywhere in the text ends the work before any splitting. Fields that
 * are absent keep their defaults, so the caller has to check for empty ones.
 */
#include "core/remote/DirectoryReply.h"
#include "core/base/Cp949.h"
#include <QStringList>

namespace {
// Entries end at commas and control characters outside double quotes; the
// quotes themselves are dropped.
QStringList splitEntries(const QString& text) {
    QStringList out;
    QString entry;
    bool quoted = false;
    for (QChar c : text) {
        // For example, "Dir=C:\a,b",screen=1280 gives the two entries Dir=C:\a,b and screen=1280.
        if (c == u'"') quoted = !quoted;
        else if (!quoted && (c == u',' || c.unicode() < 0x20)) {
            // Not trimmed: a Base64 field may begin or end with a "+" sent as a blank.
            if (!entry.trimmed().isEmpty()) out << entry;
            entry.clear();
        } else entry += c;
    }
    if (!entry.trimmed().isEmpty()) out << entry;
    return out;
}

// Has to run before trimming, or a closing "+" that arrived as a blank would be cut off.
QString base64Field(QString value) { return value.replace(u' ', u'+'); }
}

DirectoryReply parseDirectoryReply(const QByteArray& body) {
    DirectoryReply r;
    const QString text = fromCp949(body);
    if (text.contains(QLatin1String("nouser"))) {
        r.unknownId = true;
        return r;
    }
    for (const QString& entry : splitEntries(text)) {
        // Only the first "=" divides, so the "=" padding of a Base64 value stays in the value.
        const qsizetype eq = entry.indexOf(u'=');
        if (eq <= 0) continue;
        const QString name = entry.left(eq).trimmed();
        const QString value = entry.mid(eq + 1);
        auto is = [&name](const char* n) { return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
        if (is("Dir")) r.dir = value.trimmed();
        else if (is("publicip")) r.publicIp = base64Field(value).trimmed();
        else if (is("pass")) r.pass = base64Field(value).trimmed();
        else if (is("screen")) {
            bool ok = false;
            const int w = value.trimmed().toInt(&ok);
            // Zero, a negative number or text that is no number falls back to 1024.
            r.screen = ok && w > 0 ? w : 1024;
        }
    }
    return r;
}
