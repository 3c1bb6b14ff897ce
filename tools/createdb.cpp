// innboard-createdb [--demo [--rooms N] [--history DAYS]] PATH: creates an
// empty installation (schema and seed rows); with --demo also a sample board
// of N rooms (default 20), and with --history a plausible history of the
// DAYS business days up to today, to try and measure the reports on.
#include "core/db/Database.h"
#include "core/db/DemoBoard.h"
#include "core/db/Schema.h"
#include "core/reports/DemoHistory.h"
#include "core/settings/LocalSettings.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <cstdio>

namespace {
int usage() {
    fprintf(stderr, "usage: innboard-createdb [--demo [--rooms N] [--history DAYS]] PATH\n"
                    "  creates a new innboard database with every table and the seed rows;\n"
                    "  --demo adds a sample board of N rooms (default 20; numbered from 101, signals from 129)\n"
                    "  --history fills the DAYS business days up to today with stays, charges, room events,\n"
                    "  expenses and reservations\n");
    return 2;
}

// The number after `option`, removed from args; `fallback` when absent, -1 when bad.
int takeNumber(QStringList& args, const QString& option, int fallback, int lo, int hi) {
    const qsizetype i = args.indexOf(option);
    if (i < 0) return fallback;
    bool ok = false;
    const int n = i + 1 < args.size() ? args[i + 1].toInt(&ok) : 0;
    args.remove(i, std::min<qsizetype>(2, args.size() - i));
    return ok && n >= lo && n <= hi ? n : -1;
}
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool demo = args.removeAll(QStringLiteral("--demo")) > 0;
    const int rooms = takeNumber(args, QStringLiteral("--rooms"), 20, 1, 500);
    const int history = takeNumber(args, QStringLiteral("--history"), 0, 0, 3660);
    if (args.size() != 1 || args[0].startsWith(u'-') || rooms < 0 || history < 0) return usage();
    if (!demo && (rooms != 20 || history > 0)) return usage();
    const QString path = args[0];
    if (QFileInfo::exists(path)) {
        fprintf(stderr, "innboard-createdb: %s already exists; nothing was changed\n", qPrintable(path));
        return 1;
    }
    const QString name = QFileInfo(path).absoluteFilePath();
    const QString user = LocalSettings::databaseUser(), password = LocalSettings::databasePassword();
    try {
        // A long fill runs without forced writes and turns them on when done.
        createInstallation(name, user, password, history == 0);
        if (demo) {
            Database db(name, user, password);
            writeDemoBoard(db, rooms);
            if (history > 0) {
                QElapsedTimer clock;
                clock.start();
                const DemoHistoryCounts c = writeDemoHistory(db, rooms, history, Clock::now(), [&](int done, int days) {
                    if (done % 30 == 0 || done == days)
                        fprintf(stderr, "  %d/%d days, %.0f s\n", done, days, clock.elapsed() / 1000.0);
                });
                printf("history: %d days, %lld stays, %lld room events, %lld charges, %lld expenses, "
                       "%lld reservations in %.1f s\n",
                       history, c.stays, c.events, c.charges, c.expenses, c.reservations, clock.elapsed() / 1000.0);
            }
            db.close();
        }
        if (history > 0) Database::setForcedWrites(name, user, password, true);
    } catch (const DbError& e) {
        fprintf(stderr, "innboard-createdb: %s\n", qPrintable(e.text));
        return 1;
    }
    printf("created %s\n", qPrintable(name));
    return 0;
}
