#pragma once
// Consistent online backups of the database through the engine's own backup
// (the services API, run by the engine that already has the file open, so a
// running front desk is no obstacle; the embedded engine keeps the file to
// itself, so a second program could not open it), and the restore of one into
// a new file with the engine's restore program gbak. The account travels in
// the service's parameter block or gbak's environment, never on a command line.
// Each backup has a SHA-256 digest beside it (NAME.fbk.sha256).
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
QString BackupFolderFor(const QString& databaseName);
// innboard-YYYYMMDD-HHMMSS.fbk, so that names sort by time.
QString BackupFileName(TDateTime at);

// Backs the database up into `folder` (made when missing) under a name of the
// moment, then keeps the newest `keep` backups of that folder.
BackupOutcome BackupDatabase(const QString& databaseName, const BackupAccount& account, const QString& folder,
                             const BackupProgress& progress = {}, int keep = BackupsKept);

// Restores `backupFile` into the new database `target`; refuses an existing
// target, and a backup whose digest does not match. A damaged or cut backup
// fails and leaves no target behind.
BackupOutcome RestoreDatabase(const QString& backupFile, const QString& target, const BackupAccount& account,
                              const BackupProgress& progress = {});

// The backups of `folder`, oldest first.
QStringList BackupsIn(const QString& folder);
// Removes all but the newest `keep` backups; returns the removed files.
QStringList PruneBackups(const QString& folder, int keep);

// Stops the engine's threads before a short-lived program exits; without it
// the process can crash on its way out after using the embedded engine.
void ShutDownDatabaseEngine();
