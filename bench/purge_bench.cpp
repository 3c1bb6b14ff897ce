// innboard_purge_bench DBFILE: what the 05:00 purge costs on a database with
// a history (innboard-createdb --demo --rooms 100 --history 365). On a copy of
// the file: the purge of one day's records (the daily case), then the purge
// of everything older than the stored keeping time (the first purge after a
// long time, or after the keeping time was shortened), each followed by the
// first full read of the event table, which pays for the deleted rows'
// garbage collection. The purge runs in steps as at 05:00, one step per turn
// of the event loop; the longest time the loop waited between two turns is
// how long the board was frozen at most. The last line:
//   purge: one day X ms (longest freeze F ms, then Y ms), all Z ms (longest freeze G ms, then W ms), N events
#include "core/db/Database.h"
#include "core/rooms/RecordPurge.h"
#include "core/rooms/RoomList.h"
#include "core/settings/SettingsRecord.h"
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {
using Clk = std::chrono::steady_clock;
double since(Clk::time_point t0) { return std::chrono::duration<double, std::milli>(Clk::now() - t0).count(); }

struct Purged {
    double total = 0, longestFreeze = 0;
};

// The purge as the minute tick runs it, with a probe that turns with the loop.
Purged purgeInSteps(RoomList& list) {
    Purged out;
    QEventLoop loop;
    QTimer probe;
    probe.setInterval(0);
    auto last = Clk::now();
    QObject::connect(&probe, &QTimer::timeout, [&] {
        out.longestFreeze = std::max(out.longestFreeze, since(last));
        last = Clk::now();
    });
    const auto t0 = Clk::now();
    probe.start();
    bool done = false;
    RecordPurge::purgeInSteps(list, [&] {
        done = true;
        loop.quit();
    });
    out.longestFreeze = std::max(out.longestFreeze, since(last));
    if (!done) loop.exec();
    out.total = since(t0);
    return out;
}

int count(RoomList& list, const char* table) {
    return list.db().read(QStringLiteral("Select Count(*) From ") + QLatin1String(table)).value(0, 0).toInt();
}
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1 || !QFileInfo(args[0]).isFile()) {
        fprintf(stderr, "usage: innboard_purge_bench DBFILE\n"
                        "  e.g. innboard-createdb --demo --rooms 100 --history 365 year.gdb\n");
        return 2;
    }
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    QDir(dir.path()).mkpath(QStringLiteral("data"));
    if (!QFile::copy(args[0], dir.filePath(QStringLiteral("data/innboard.gdb")))) {
        fprintf(stderr, "innboard_purge_bench: cannot copy %s\n", qPrintable(args[0]));
        return 1;
    }
    const QString programDir = dir.path() + u'/';
    RoomList list(QString(), programDir);
    list.settingsStore().load();
    const int storedDays = list.settingsRecord->keepingDays;
    const int eventsBefore = count(list, "Room");
    const DateTime oldest = list.db().read(QStringLiteral("Select Min(ATime) From Room")).value(0, 0).toDateTime();
    const int historyDays = oldest.isSet() ? int(Clock::now().days() - oldest.days()) : 0;

    // The daily case: the records of the oldest day go.
    list.settingsRecord->keepingDays = std::max(1, historyDays - 1);
    const Purged oneDay = purgeInSteps(list);
    auto t0 = Clk::now();
    const int afterOneDay = count(list, "Room");
    const double oneDayRead = since(t0);

    list.settingsRecord->keepingDays = storedDays;
    const Purged all = purgeInSteps(list);
    t0 = Clk::now();
    const int afterAll = count(list, "Room");
    const double allRead = since(t0);

    printf("history of %d days, %d events; keeping %d days\n", historyDays, eventsBefore, storedDays);
    printf("one day: %d events purged in %.1f ms (longest freeze %.1f ms), the next full read %.1f ms\n",
           eventsBefore - afterOneDay, oneDay.total, oneDay.longestFreeze, oneDayRead);
    printf("all older than %d days: %d events purged in %.1f ms (longest freeze %.1f ms), the next full read %.1f ms\n",
           storedDays, afterOneDay - afterAll, all.total, all.longestFreeze, allRead);
    printf("purge: one day %.1f ms (longest freeze %.1f ms, then %.1f ms), all %.1f ms (longest freeze %.1f ms, then "
           "%.1f ms), %d events\n",
           oneDay.total, oneDay.longestFreeze, oneDayRead, all.total, all.longestFreeze, allRead, eventsBefore);
    return 0;
}
