#pragma once
// The monthly stay statistics ("월별 입실내역"): one row per day of a month
// with the stays by type and the money taken, and a totals row. Day d runs
// from the d-th at the closing time and one second to the next day at the
// closing time, whatever the time of day now.
#include "core/base/DateTime.h"
#include "core/reports/ReportPage.h"
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

class Database;

namespace MonthStayColumn {
enum : int { Day, DayUse, Overnight, LongStay, Cancelled, Charge, Extra, Paid, CancelMoney, Card, Count };
}

struct MonthStayRow {
    int day = 0; // 1..31; 0 for the totals row
    std::array<qint64, MonthStayColumn::Count - 1> values{}; // columns 1-9

    qint64 value(int column) const { return values.at(size_t(column - 1)); }
    // "d일" (or "합계" for totals) and the nine integers, unformatted.
    QStringList cells() const;
};

struct MonthStaySheet {
    int year = 0, month = 0;
    DateTime start, end; // the first day's start, the last day's end
    QVector<MonthStayRow> days;
    MonthStayRow totals;

    QString rangeText() const; // "mm-dd hh:mm ~ mm-dd hh:mm": the 1st and the next 1st at closing
    QString monthText() const; // "2004년 7월"
};

// The business day d of a month: [start, end], both ends included.
struct MonthDayRange {
    DateTime start, end;
};
MonthDayRange monthDay(DateTime closeTime, int year, int month, int day);

// The month's days and their ranges, nothing counted yet.
MonthStaySheet monthStayDays(DateTime closeTime, int year, int month);
QString monthStaysSql(DateTime start, DateTime end, bool withHidden);
MonthStaySheet buildMonthStays(Database& db, DateTime closeTime, int year, int month, bool withHidden);

QStringList monthStayHeads();
QVector<int> monthStayWidths();
// A cell as the screen shows it: "###,##0", 0 for an empty or unreadable cell.
QString monthStayShown(const QString& cell);
// The years the month picker offers: from 2000 to ten years past `now`.
int monthPickerFirstYear();
int monthPickerLastYear(DateTime now);

// The printout: landscape, the numbers as stored (no thousands separators).
ReportPage monthStaysPage(const MonthStaySheet& sheet);
