#pragma once
// A backup carries its own SHA-256 digest in its last line, so that a changed
// byte is found even when the digest file beside it (NAME.fbk.sha256) was not
// copied along. The engine's restore reads its records up to their end marker
// and ignores what follows, so a sealed backup is still a plain gbak backup.
#include <QByteArray>
#include <QString>

// The line appended to the backup, for the digest of everything before it.
QByteArray backupSealLine(const QByteArray& hexDigest);

struct BackupSealCheck {
    enum Result { Matches, Differs, Unsealed, Unreadable } result = Unreadable;
    qint64 sealedSize = 0; // bytes covered by the seal
};

// Reads the whole file once: its seal, and whether the digest still fits.
BackupSealCheck checkBackupSeal(const QString& file);

// The lower-case hex SHA-256 of a whole file, empty when it cannot be read.
QByteArray fileDigest(const QString& file);
