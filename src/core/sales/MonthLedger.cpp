/*
 * Adds up room charges, extra charges and expenses separately for each day of a month, then lays
 * the days out as grid rows. buildMonthLedger gets each day's bounds from monthLedgerDayRange and
 * runs three sum queries on them, so a month of 31 days takes 93 reads. Days without rows stay
 * empty in the data and become 0 only in the totals and the grid.
 */
#include "core/sales/MonthLedger.h"
#include "core/base/SqlLiterals.h"
#include "core/db/Database.h"
#include "core/reports/ReportTexts.h"
#include <QDate>

namespace {
QString between(const LedgerRange& r) {
    return QStringLiteral("Between ") + sqlDateTime(r.start) + QStringLiteral(" and ") + sqlDateTime(r.end);
}
QString netFilter(const LedgerRange& r) { return r.withHidden ? QString() : QStringLiteral(" and (net is null) "); }

// Sum over no rows still returns one row, holding null, so the null test is what separates a day
// without entries from one whose entries add up to 0.
std::optional<qint64> sumOf(Database& db, const QString& sql) {
    const DbResult r = db.read(sql);
    if (r.isEmpty() || r.value(0, 0).isNull()) return std::nullopt;
    return r.value(0, 0).toInt64();
}
QString cell(const std::optional<qint64>& v) { return amountText(v.value_or(0)); }
}

namespace MonthLedgerSql {
QString roomCharges(const LedgerRange& r) {
    return QStringLiteral("Select Sum(InMoney) From Enter  Where (InTime ") + between(r) +
           QStringLiteral(") and ( InType In (1,2,3)) ") + netFilter(r);
}
QString extraCharges(const LedgerRange& r) {
    return QStringLiteral("Select Sum(Cost) From Cash  Where (ATime ") + between(r) + QStringLiteral(") ") + netFilter(r);
}
QString expenses(const LedgerRange& r) {
    return QStringLiteral("Select Sum(Price) From Expense  Where ATime ") + between(r);
}
}

// Only the hour and minute of closeTime count. With 06:30, January 31 runs from 06:30:01 that day
// to 06:30:00 on February 1.
LedgerRange monthLedgerDayRange(DateTime closeTime, int year, int month, int day, bool withHidden) {
    const DateTime close =
        DateTime::fromDate(year, month, day).addMs(int64_t(closeTime.hour()) * 3600000 + closeTime.minute() * 60000);
    // Between includes both ends; the added second keeps a sale booked exactly at closing time out
    // of the following day.
    return {close.addSecs(1), close.addDays(1), withHidden};
}

MonthLedger buildMonthLedger(Database& db, DateTime closeTime, int year, int month, bool withHidden) {
    MonthLedger ledger;
    ledger.year = year;
    ledger.month = month;
    // Follows leap years; an invalid month gives 0 and so a ledger without days.
    const int n = QDate(year, month, 1).daysInMonth();
    ledger.days.reserve(n);
    for (int d = 1; d <= n; ++d) {
        // withHidden affects the room and extra charges; the expense query does not look at it.
        const LedgerRange r = monthLedgerDayRange(closeTime, year, month, d, withHidden);
        MonthLedgerDay day{d, sumOf(db, MonthLedgerSql::roomCharges(r)), sumOf(db, MonthLedgerSql::extraCharges(r)),
                           sumOf(db, MonthLedgerSql::expenses(r))};
        ledger.roomTotal += day.room.value_or(0);
        ledger.extraTotal += day.extra.value_or(0);
        ledger.expenseTotal += day.expense.value_or(0);
        ledger.days << day;
    }
    return ledger;
}

QStringList monthLedgerGroupRow() { return {QString(), QStringLiteral("판  매"), QString(), QStringLiteral("지  출")}; }

QStringList monthLedgerHeads() {
    return {QStringLiteral("날짜"), QStringLiteral("객실요금"), QStringLiteral("추가요금"), QStringLiteral("금액")};
}

QVector<int> monthLedgerWidths() { return {55, 100, 100, 100}; }

QVector<QStringList> MonthLedger::gridRows() const {
    QVector<QStringList> rows{monthLedgerGroupRow(), monthLedgerHeads()};
    for (const MonthLedgerDay& d : days)
        rows << QStringList{QString::number(d.day) + QStringLiteral("일"), cell(d.room), cell(d.extra), cell(d.expense)};
    // Lands at index 2 + days.size(), the row that totalsRow names.
    rows << QStringList{QStringLiteral("합계"), amountText(roomTotal), amountText(extraTotal), amountText(expenseTotal)};
    return rows;
}

int monthLedgerFirstYear() { return 2000; }
// A clock set before 2000 counts as 2000, so the last year is at least 2010 and the range is never
// empty.
int monthLedgerLastYear(DateTime now) { return std::max(now.date().year(), monthLedgerFirstYear()) + 10; }
