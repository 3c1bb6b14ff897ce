// innboard_report_bench DBFILE: each report's builder against its bare SQL
// (the same statements run and fetched through the database wrapper with
// nothing else), best of several runs, on a database with a history
// (innboard-createdb --demo --rooms 100 --history 365). The last line:
//   reports: worst ratio X (name)
#include "core/db/Database.h"
#include "core/reports/DailyStays.h"
#include "core/reports/NamedReports.h"
#include "core/reports/RoomNumbers.h"
#include "core/reports/StayDetail.h"
#include "core/sales/DayLedger.h"
#include "core/sales/Goods.h"
#include "core/sales/MonthLedger.h"
#include "core/settings/LocalSettings.h"
#include "core/settings/RunState.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <chrono>
#include <cstdio>
#include <functional>

namespace {
using Clk = std::chrono::steady_clock;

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
    const QStringList rooms = LoadRoomNumbers(db);
    const TDateTime close = LoadCloseTime(db);
    // A busy day: the last full business day of the history.
    const DbResult last = db.read(QStringLiteral("Select Max(InTime) From Enter"));
    if (last.isEmpty() || !last.value(0, 0).toDateTime().isSet()) {
        fprintf(stderr, "innboard_report_bench: no stays in %s\n", qPrintable(args[0]));
        return 1;
    }
    const TDateTime day = last.value(0, 0).toDateTime().addDays(-2).dateOnly();
    const DailyStayQuery q = BusinessDayBeginningOn(close, day, false);
    const DbResult busiest = db.read(QStringLiteral("Select First 1 r.ESeq, Count(*) From Room r Where r.ATime Between ") +
                                     QStringLiteral("'") + q.start.format(QStringLiteral("yyyy-mm-dd hh:nn:ss")) +
                                     QStringLiteral("' and '") + q.end.format(QStringLiteral("yyyy-mm-dd hh:nn:ss")) +
                                     QStringLiteral("' Group By r.ESeq Order By 2 Desc"));
    const int stay = busiest.isEmpty() ? 1 : busiest.value(0, 0).toInt();

    constexpr int Runs = 15, SmallRuns = 50;
    QVector<Result> results;
    int rows = 0;
    results << Result{QStringLiteral("daily stays"),
                      bestMs(Runs, [&] { rows = int(BuildDailyStays(db, rooms, q).rows.size()); }),
                      bestMs(Runs, [&] { db.read(DailyStaysSql(q)); })};
    int events = 0;
    results << Result{QStringLiteral("stay detail"),
                      bestMs(SmallRuns, [&] { events = int(LoadStayDetail(db, rooms, CustomerNames, stay)->events.size()); }),
                      bestMs(SmallRuns, [&] {
                          db.read(StayDetailSql::stay(stay));
                          db.read(StayDetailSql::charges(stay));
                          db.read(StayDetailSql::events(stay));
                      })};
    // The daily ledger (goods names read once, as the window does) and the
    // monthly ledger of the month of that day: 3 statements per day.
    const LedgerRange range{q.start, q.end, false};
    const QHash<int, QString> goods = Goods::Names(db);
    int ledgerRows = 0;
    results << Result{QStringLiteral("day ledger"),
                      bestMs(Runs, [&] { ledgerRows = BuildDayLedger(db, goods, range).totalsRow() + 1; }),
                      bestMs(Runs, [&] {
                          db.read(DayLedgerSql::roomSales(range));
                          db.read(DayLedgerSql::goodsSales(range));
                          db.read(DayLedgerSql::expenses(range));
                      })};
    const QDate month = day.date();
    qint64 monthSales = 0;
    results << Result{QStringLiteral("month ledger"),
                      bestMs(5, [&] {
                          const MonthLedger m = BuildMonthLedger(db, close, month.year(), month.month(), false);
                          monthSales = m.roomTotal + m.extraTotal;
                      }),
                      bestMs(5, [&] {
                          for (int d = 1; d <= month.daysInMonth(); ++d) {
                              const LedgerRange r = MonthLedgerDayRange(close, month.year(), month.month(), d, false);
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
    printf("day ledger: %d grid rows; month ledger of %s: sales %lld\n", ledgerRows,
           qPrintable(month.toString(QStringLiteral("yyyy-MM"))), monthSales);
    const Result* worst = nullptr;
    for (const Result& r : results) {
        printf("%-12s builder %8.3f ms   bare SQL %8.3f ms   ratio %.2f\n", qPrintable(r.name), r.builder, r.bare, r.ratio());
        if (!worst || r.ratio() > worst->ratio()) worst = &r;
    }
    db.close();
    printf("reports: worst ratio %.2f (%s)\n", worst->ratio(), qPrintable(worst->name));
    return 0;
}
