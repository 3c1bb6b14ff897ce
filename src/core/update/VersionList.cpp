/*
 * Converts between the list text and VersionEntry values, in both directions. Reading judges
 * nothing except whether the signature is clean hexadecimal; names and versions are checked later
 * by updateFile.
 */
#include "core/update/VersionList.h"

namespace {
const QLatin1String signatureField(";ed25519=");

// Splits at the first '=', as the signature field has one too: "a.dll=1.2;ed25519=0aff" gives the
// name "a.dll", version "1.2" and two signature bytes.
VersionEntry parseEntry(const QString& text) {
    VersionEntry e;
    const qsizetype eq = text.indexOf(u'=');
    if (eq < 0) {
        e.fileName = text;
        return e;
    }
    e.fileName = text.left(eq).trimmed();
    QString rest = text.mid(eq + 1).trimmed();
    const qsizetype sig = rest.lastIndexOf(signatureField);
    if (sig >= 0) {
        const QByteArray hex = rest.mid(sig + signatureField.size()).trimmed().toLatin1();
        const auto decoded = QByteArray::fromHex(hex);
        // fromHex skips what is not a digit: only a clean, even-length text counts.
        if (decoded.size() * 2 == hex.size()) e.signature = decoded;
        rest = rest.left(sig).trimmed();
    }
    e.version = rest;
    return e;
}
}

QList<VersionEntry> parseVersionList(const QByteArray& reply) {
    const QStringList parts = QString::fromUtf8(reply).trimmed().split(u',');
    QList<VersionEntry> entries;
    // Stops before the last part. An empty reply splits into one empty part and so gives no
    // entries.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) entries << parseEntry(parts[i].trimmed());
    return entries;
}

// Names and versions must hold no comma, or one entry would be read back as two.
QByteArray formatVersionList(const QList<VersionEntry>& entries, const QString& closingEntry) {
    QStringList parts;
    for (const VersionEntry& e : entries)
        parts << e.fileName + u'=' + e.version + signatureField + QString::fromLatin1(e.signature.toHex());
    parts << closingEntry;
    return parts.join(u',').toUtf8();
}
