/*
 * Builds and checks the digest line that ends a backup. The check finds the line by its fixed
 * length, counted back from the end of the file, then hashes everything before it in pieces and
 * compares.
 */
#include "core/backup/BackupSeal.h"
#include <QCryptographicHash>
#include <QFile>

namespace {
const QByteArray Marker = QByteArrayLiteral("\n#innboard-sha256:");
// Must follow any change to Marker. With 83 bytes of seal, a 1083-byte file has a sealedSize of
// 1000.
constexpr qint64 SealSize = 18 + 64 + 1; // marker, hex digest, newline
}

QByteArray backupSealLine(const QByteArray& hexDigest) { return Marker + hexDigest + '\n'; }

BackupSealCheck checkBackupSeal(const QString& file) {
    BackupSealCheck check;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return check;
    const qint64 size = f.size();
    if (size < SealSize) {
        check.result = BackupSealCheck::Unsealed;
        return check;
    }
    f.seek(size - SealSize);
    const QByteArray tail = f.read(SealSize);
    if (!tail.startsWith(Marker) || !tail.endsWith('\n')) {
        check.result = BackupSealCheck::Unsealed;
        return check;
    }
    const QByteArray expected = tail.mid(Marker.size(), 64);
    check.sealedSize = size - SealSize;
    f.seek(0);
    QCryptographicHash h(QCryptographicHash::Sha256);
    QByteArray chunk;
    for (qint64 left = check.sealedSize; left > 0; left -= chunk.size()) {
        chunk = f.read(std::min<qint64>(left, 1 << 20));
        // An empty read with bytes still left would otherwise repeat forever, since left would no
        // longer shrink.
        if (chunk.isEmpty()) return check; // Unreadable
        h.addData(chunk);
    }
    // toHex gives lower-case digits, so a seal written in upper case would count as Differs.
    check.result = h.result().toHex() == expected ? BackupSealCheck::Matches : BackupSealCheck::Differs;
    return check;
}

QByteArray fileDigest(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result().toHex();
}
