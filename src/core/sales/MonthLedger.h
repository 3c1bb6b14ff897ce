#pragma once
// The monthly ledger ("월 수입/지출"): for every day of a month the room
// charges, the extra charges and the expenses, and a totals row. A day runs
// from the closing time of its date (one second after) to the closing time
// of the next date, whatever the time of day now, so that sales booked on the
// 1st before closing belong to the last day of the month before.
#include "core/base/DateTime.h"
#include "core/sales/DayLedger.h"
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

class Database;

struct MonthLedgerDay {
    int day = 0;
    // None: no row in the range (the cell stays empty and counts 0).
    std::optional<qint64> room, extra, expense;
};

struct MonthLedger {
    int year = 0, month = 0;
    QVector<MonthLedgerDay> days; // 1 … days in the month
    qint64 roomTotal = 0, extraTotal = 0, expenseTotal = 0;

    int totalsRow() const { return 2 + int(days.size()); }
    // Every grid row as shown: the two title rows, one row per day ("1일",
    // amounts "###,##0" with 0 for an empty cell) and "합계".
    QVector<QStringList> gridRows() const;
};

namespace MonthLedgerSql {
QString roomCharges(const LedgerRange& r); // day-use, overnight and long stays only
QString extraCharges(const LedgerRange& r);
QString expenses(const LedgerRange& r);
}

// The range of one day of the month with the settings' closing time.
LedgerRange monthLedgerDayRange(DateTime closeTime, int year, int month, int day, bool withHidden);
MonthLedger buildMonthLedger(Database& db, DateTime closeTime, int year, int month, bool withHidden);

QStringList monthLedgerGroupRow(); // "판  매" over column 1, "지  출" over column 3
QStringList monthLedgerHeads();
QVector<int> monthLedgerWidths();
// The pickers' year range: 2000 to ten years after now.
int monthLedgerFirstYear();
int monthLedgerLastYear(DateTime now);
