#pragma once
// Consistent online backups of the database through the engine's own backup
// (the services API, run by the engine that already has the file open: the
// embedded engine in this program, or the database server named by the
// settings, so a running front desk is no obstacle), and the restore of one
// into a new file with the engine's restore program gbak. The account travels
// in the service's parameter block or gbak's environment, never on a command
// line. The engine streams the backup to this program, which writes it with
// the database file's mode and seals it with its SHA-256 digest (BackupSeal);
// the same digest lies beside it too (NAME.fbk.sha256).
#include "core/base/DateTime.h"
#include <QString>
#include <QStringList>
#include <functional>

struct BackupAccount {
    QString user, password;
};

struct BackupOutcome {
    bool ok = false;
    QString file;    // the backup written, or the database restored
    QString message; // in Korean; why it failed, or where it went
};

using BackupProgress = std::function<void(const QString& line)>;

constexpr int BackupsKept = 30;

// "backup" beside the database file: /x/data/innboard.gdb → /x/data/backup/.
// A server name ("host/port:/x/data/innboard.gdb") takes the path part.
QString backupFolderFor(const QString& databaseName);
// innboard-YYYYMMDD-HHMMSS.fbk, so that names sort by time.
QString backupFileName(DateTime at);

// Backs the database up into `folder` (made when missing) under a name of the
// moment, then keeps the newest `keep` backups of that folder.
BackupOutcome backupDatabase(const QString& databaseName, const BackupAccount& account, const QString& folder,
                             const BackupProgress& progress = {}, int keep = BackupsKept);

// Restores `backupFile` into the new database `target` (a file, or
// "host/port:file" on a server); refuses a missing target folder, an existing
// target, and a backup whose seal or digest does not match, before anything is
// written. The restore goes into a temporary name beside the target and is
// renamed when it has finished, so that a damaged or cut backup (also one
// without any digest) leaves no target behind.
BackupOutcome restoreDatabase(const QString& backupFile, const QString& target, const BackupAccount& account,
                              const BackupProgress& progress = {});

// The backups of `folder`, oldest first.
QStringList backupsIn(const QString& folder);
// Removes all but the newest `keep` backups; returns the removed files.
QStringList pruneBackups(const QString& folder, int keep);

// The account that may back up: [backup] user/password of the per-computer
// settings, else the program's own database account. With a database server it
// must be SYSDBA or the database's owner (the account that created it).
BackupAccount backupAccountFromSettings();
