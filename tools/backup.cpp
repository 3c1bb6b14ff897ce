// innboard-backup [--folder DIR] [DATABASE]: a consistent online backup of the
// database (default: data/innboard.gdb beside this program, or the database
// server of the per-computer settings) into DIR (default: "backup" beside the
// database), keeping the newest 30.
// innboard-backup --restore FILE TARGET: restores a backup into a new file.
// When the per-computer settings name a database server, FILE and TARGET are
// files of that server and everything goes through it: the embedded engine
// never opens a file a server may have open. The account is the settings'
// [backup] user/password, else [database] user/password.
#include "core/backup/DatabaseBackup.h"
#include "core/rooms/RoomList.h"
#include "core/settings/LocalSettings.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <unistd.h>

namespace {
// Leaves without unloading the embedded engine. After a failed backup (a
// damaged database file) the engine's service thread is still tidying up when
// the service has already reported the failure; unloading the engine under it
// (fb_shutdown, or the exit handlers) made the process crash with SIGSEGV in
// that thread. The service has closed the database and the backup file before
// it reports its end, so nothing is left to write.
[[noreturn]] void leave(int code) {
    fflush(stdout);
    fflush(stderr);
    _exit(code);
}

int usage() {
    fprintf(stderr, "usage: innboard-backup [--folder DIR] [DATABASE]\n"
                    "       innboard-backup --restore FILE TARGET\n");
    return 2;
}

void printLine(const QString& line) { printf("%s\n", qPrintable(line)); fflush(stdout); }

// A file on this computer, or on the database server of the settings.
QString databaseArgument(const QString& arg) {
    if (arg.contains(u':')) return arg;
    const QString file = QFileInfo(arg).absoluteFilePath();
    const QString host = LocalSettings::databaseHost();
    return host.isEmpty() ? file : host + u':' + file;
}
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const BackupAccount account = backupAccountFromSettings();
    const bool verbose = args.removeAll(QStringLiteral("--verbose")) > 0;
    const BackupProgress progress = verbose ? BackupProgress(printLine) : BackupProgress();

    if (!args.isEmpty() && args[0] == QLatin1String("--restore")) {
        if (args.size() != 3) return usage();
        const BackupOutcome r = restoreDatabase(args[1], databaseArgument(args[2]), account, progress);
        fprintf(r.ok ? stdout : stderr, "%s\n", qPrintable(r.message));
        leave(r.ok ? 0 : 1);
    }
    QString folder;
    const qsizetype f = args.indexOf(QStringLiteral("--folder"));
    if (f >= 0) {
        if (f + 1 >= args.size()) return usage();
        folder = args[f + 1];
        args.remove(f, 2);
    }
    if (args.size() > 1 || (!args.isEmpty() && args[0].startsWith(u'-'))) return usage();
    const QString database = args.isEmpty()
                                 ? RoomList::databaseName(QString(), QCoreApplication::applicationDirPath() + u'/')
                                 : databaseArgument(args[0]);
    if (folder.isEmpty()) folder = backupFolderFor(database);
    const BackupOutcome r = backupDatabase(database, account, QFileInfo(folder).absoluteFilePath(), progress);
    fprintf(r.ok ? stdout : stderr, "%s\n", qPrintable(r.message));
    leave(r.ok ? 0 : 1);
}
