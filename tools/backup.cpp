// innboard-backup [--folder DIR] [DATABASE]: a consistent online backup of the
// database (default: data/innboard.gdb beside this program, or the database
// server of the per-computer settings) into DIR (default: "backup" beside the
// database), keeping the newest 30.
// innboard-backup --restore FILE TARGET: restores a backup into a new file.
// The database account comes from the per-computer settings.
#include "core/backup/DatabaseBackup.h"
#include "core/rooms/RoomList.h"
#include "core/settings/LocalSettings.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <unistd.h>

namespace {
// The engine's own exit handlers can crash a process that used the embedded
// engine once it has been shut down: leave without running them.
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
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const BackupAccount account{LocalSettings::databaseUser(), LocalSettings::databasePassword()};
    const bool verbose = args.removeAll(QStringLiteral("--verbose")) > 0;
    const BackupProgress progress = verbose ? BackupProgress(printLine) : BackupProgress();

    if (!args.isEmpty() && args[0] == QLatin1String("--restore")) {
        if (args.size() != 3) return usage();
        const BackupOutcome r = RestoreDatabase(args[1], QFileInfo(args[2]).absoluteFilePath(), account, progress);
        ShutDownDatabaseEngine();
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
                                 ? TRoomList::DatabaseName(QString(), QCoreApplication::applicationDirPath() + u'/')
                                 : (args[0].contains(u':') ? args[0] : QFileInfo(args[0]).absoluteFilePath());
    if (folder.isEmpty()) folder = BackupFolderFor(database);
    const BackupOutcome r = BackupDatabase(database, account, QFileInfo(folder).absoluteFilePath(), progress);
    ShutDownDatabaseEngine();
    fprintf(r.ok ? stdout : stderr, "%s\n", qPrintable(r.message));
    leave(r.ok ? 0 : 1);
}
