// innboard_report_bench DBFILE: each report's builder against its bare SQL
// (the same statements run and fetched through the database wrapper with
// nothing else), best of several runs, on a database with a history
// (innboard-createdb --demo --rooms 100 --history 365). The last line:
//   reports: worst ratio X (name)
#include "core/db/Database.h"
#include "core/reports/DailyStays.h"
#include "core/reports/DayRooms.h"
#include "core/reports/MonthStays.h"
#include "core/catalog/NamedReports.h"
#include "core/reports/RoomNumbers.h"
#include "core/reports/SignalHistory.h"
#include "core/reports/StayDetail.h"
#include "core/reservations/ReservationMonth.h"
#include "core/reservations/ReservationPage.h"
#include "core/sales/DayLedger.h"
#include "core/sales/Goods.h"
#include "core/sales/MonthLedger.h"
#include "core/settings/LocalSettings.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <chrono>
#include <cstdio>
#include <functional>

namespace {
using Clk = std::chrono::steady_clock;

// Returns the shortest of the runs in milliseconds. The minimum, unlike a mean, ignores runs
// slowed by a cold cache or by other work on the machine. The huge starting value means the first
// run replaces it.
double bestMs(int runs, const std::function<void()>& run) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = Clk::now();
        run();
        best = std::min(best, std::chrono::duration<double, std::milli>(Clk::now() - t0).count());
    }
    return best;
}

struct Result {
    QString name;
    double builder, bare;
    // Builder 3 ms over bare 2 ms gives 1.5. A bare time of zero gives 0 instead of a division by
    // zero, so such a report cannot displace a worse one in the final search.
    double ratio() const { return bare > 0 ? builder / bare : 0; }
};
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1 || !QFileInfo(args[0]).isFile()) {
        fprintf(stderr, "usage: innboard_report_bench DBFILE\n"
                        "  e.g. innboard-createdb --demo --rooms 100 --history 365 year.gdb\n");
        return 2;
    }
    Database db(QFileInfo(args[0]).absoluteFilePath(), LocalSettings::databaseUser(), LocalSettings::databasePassword());
    // Room numbers and closing time are read once, outside the timings, so no builder is charged
    // for them.
    const QStringList rooms = loadRoomNumbers(db);
    const DateTime close = loadCloseTime(db);
    // A busy day: the last full business day of the history.
    const DbResult last = db.read(QStringLiteral("Select Max(InTime) From Enter"));
    // Max over an empty table still returns one row, holding null, so an empty result is not the
    // only sign of a database without stays.
    if (last.isEmpty() || !last.value(0, 0).toDateTime().isSet()) {
        fprintf(stderr, "innboard_report_bench: no stays in %s\n", qPrintable(args[0]));
        return 1;
    }
    // The last check-in's day may be cut short, so this goes two days back and drops the time: 31
    // March 14:20 gives 29 March.
    const DateTime day = last.value(0, 0).toDateTime().addDays(-2).dateOnly();
    // The start and end of this day also bound the search for the busiest stay, the signals, the
    // day rooms and the day ledger, so these figures describe the same period.
    const DailyStayQuery q = businessDayBeginningOn(close, day, false);
    // Counts the day's room events per stay and keeps the stay with the most, so that stay detail
    // is timed on a long event list. Column 2 in the ordering is the count.
    const DbResult busiest = db.read(QStringLiteral("Select First 1 r.ESeq, Count(*) From Room r Where r.ATime Between ") +
                                     QStringLiteral("'") + q.start.format(QStringLiteral("yyyy-mm-dd hh:nn:ss")) +
                                     QStringLiteral("' and '") + q.end.format(QStringLiteral("yyyy-mm-dd hh:nn:ss")) +
                                     QStringLiteral("' Group By r.ESeq Order By 2 Desc"));
    // A day without room events falls back to stay number 1.
    const int stay = busiest.isEmpty() ? 1 : busiest.value(0, 0).toInt();

    constexpr int Runs = 15, SmallRuns = 50;
    QVector<Result> results;
    int rows = 0;
    // Braces evaluate left to right, so all builder runs end before the bare ones begin. The bare
    // side may find pages already cached; taking the best run keeps the builder's cold first run
    // out of the ratio. The row count is left over from the last run, for the summary below.
    results << Result{QStringLiteral("daily stays"),
                      bestMs(Runs, [&] { rows = int(buildDailyStays(db, rooms, q).rows.size()); }),
                      bestMs(Runs, [&] { db.read(dailyStaysSql(q)); })};
    int events = 0;
    results << Result{QStringLiteral("stay detail"),
                      bestMs(SmallRuns, [&] { events = int(loadStayDetail(db, rooms, {}, stay)->events.size()); }),
                      bestMs(SmallRuns, [&] {
                          // The bare side has to issue the builder's own statements. If the
                          // builder gains or loses one, change this list too, or the ratio
                          // compares different work.
                          db.read(StayDetailSql::stay(stay));
                          db.read(StayDetailSql::charges(stay));
                          db.read(StayDetailSql::events(stay));
                      })};
    const SignalQuery newest{q.start, q.end, 0, false, false, false};
    // Taken once, so that each run of the signal and day room builders works with the same moment.
    const DateTime now = Clock::now();
    int signalRows = 0;
    results << Result{QStringLiteral("signals"),
                      bestMs(Runs, [&] { signalRows = int(listRoomSignals(db, rooms, newest, now).rows.size()); }),
                      bestMs(Runs, [&] { db.read(signalHistorySql(newest)); })};
    // A copy with the same period; only the two flags set below differ from the previous query.
    SignalQuery byRoom = newest;
    byRoom.byRoom = true;
    byRoom.withoutDoors = true;
    results << Result{QStringLiteral("signals by room"),
                      bestMs(Runs, [&] { listRoomSignals(db, rooms, byRoom, now); }),
                      bestMs(Runs, [&] { db.read(signalHistorySql(byRoom)); })};
    results << Result{QStringLiteral("day rooms"), bestMs(Runs, [&] { buildDayRooms(db, rooms, q, now); }),
                      bestMs(Runs, [&] {
                          db.read(dayRoomStaysSql(q));
                          db.read(turnoverSql(q));
                      })};
    // Only year and month are used later, so a shortened day does no harm: 31 March becomes the
    // last day of February, and February is reported.
    const QDate month = day.date().addMonths(-1); // a whole month
    // Computed outside the timing: it gives the bare statement its bounds and the summary its
    // month name, while the builder gets just year and month.
    const MonthStaySheet days = monthStayDays(close, month.year(), month.month());
    int monthStays = 0;
    results << Result{QStringLiteral("month stays"),
                      bestMs(Runs, [&] {
                          monthStays = int(buildMonthStays(db, close, month.year(), month.month(), false).totals.value(1));
                      }),
                      bestMs(Runs, [&] { db.read(monthStaysSql(days.start, days.end, false)); })};
    // The reservation calendar of the history's last month, and its printout.
    const QDate bookingMonth = day.date();
    int printedRows = 0;
    results << Result{QStringLiteral("reservations"), bestMs(SmallRuns, [&] {
                          // The builder side covers the calendar grid, its printed page and the
                          // page's rows; the bare side is the single month statement, so this
                          // ratio includes the layout work.
                          const auto grid = Reservations::buildMonth(db, rooms, bookingMonth.year(), bookingMonth.month());
                          printedRows = int(Reservations::monthPage(Reservations::printedPage(grid, QString())).rows.size());
                      }),
                      bestMs(SmallRuns, [&] { db.read(Reservations::monthSql(bookingMonth.year(), bookingMonth.month())); })};
    // The daily ledger (goods names read once, as the window does) and the
    // monthly ledger of the month of that day: 3 statements per day.
    const LedgerRange range{q.start, q.end, false};
    const QHash<int, QString> goods = Goods::names(db);
    int ledgerRows = 0;
    // The totals row's index plus one is printed as the number of grid rows: index 12 gives 13.
    results << Result{QStringLiteral("day ledger"),
                      bestMs(Runs, [&] { ledgerRows = buildDayLedger(db, goods, range).totalsRow() + 1; }),
                      bestMs(Runs, [&] {
                          db.read(DayLedgerSql::roomSales(range));
                          db.read(DayLedgerSql::goodsSales(range));
                          db.read(DayLedgerSql::expenses(range));
                      })};
    // This is the month of the chosen day itself, not the month before it as for month stays.
    const QDate ledgerMonth = day.date();
    qint64 monthSales = 0;
    results << Result{QStringLiteral("month ledger"),
                      bestMs(5, [&] {
                          const MonthLedger m = buildMonthLedger(db, close, ledgerMonth.year(), ledgerMonth.month(), false);
                          monthSales = m.roomTotal + m.extraTotal;
                      }),
                      bestMs(5, [&] {
                          // Days count from 1 to the month's last day inclusive, each with its own
                          // range. A 30-day month costs 90 statements a run, which is why this
                          // report gets 5 runs and not 15.
                          for (int d = 1; d <= ledgerMonth.daysInMonth(); ++d) {
                              const LedgerRange r = monthLedgerDayRange(close, ledgerMonth.year(), ledgerMonth.month(), d, false);
                              db.read(MonthLedgerSql::roomCharges(r));
                              db.read(MonthLedgerSql::extraCharges(r));
                              db.read(MonthLedgerSql::expenses(r));
                          }
                      })};
    const DbResult size = db.read(QStringLiteral("Select Count(*) From Enter"));
    printf("database: %s, %.0f MB, %d stays\n", qPrintable(args[0]), QFileInfo(args[0]).size() / 1048576.0,
           size.value(0, 0).toInt());
    printf("daily stays of %s: %d rows; stay detail of stay %d: %d events\n", qPrintable(q.start.format("yyyy-mm-dd")),
           rows, stay, events);
    printf("signals of that day: %d events; day rooms: %d rooms; month stays of %s: %d day-use stays\n", signalRows,
           int(rooms.size()), qPrintable(days.monthText()), monthStays);
    printf("reservations of %d-%02d: %d printed rows\n", bookingMonth.year(), bookingMonth.month(), printedRows);
    printf("day ledger: %d grid rows; month ledger of %s: sales %lld\n", ledgerRows,
           qPrintable(ledgerMonth.toString(QStringLiteral("yyyy-MM"))), monthSales);
    // The first result is taken unconditionally and a tie keeps the earlier one. The list was
    // filled above, so the pointer is set before it is read, and it stays valid because nothing is
    // added to the list afterwards.
    const Result* worst = nullptr;
    for (const Result& r : results) {
        printf("%-16s builder %8.3f ms   bare SQL %8.3f ms   ratio %.2f\n", qPrintable(r.name), r.builder, r.bare, r.ratio());
        if (!worst || r.ratio() > worst->ratio()) worst = &r;
    }
    db.close();
    printf("reports: worst ratio %.2f (%s)\n", worst->ratio(), qPrintable(worst->name));
    return 0;
}
