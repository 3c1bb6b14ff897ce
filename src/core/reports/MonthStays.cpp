/*
 * Counts a month's stays per business day, each running from closing time to closing time, and
 * lays the result out for screen and print. monthStayDays prepares the empty day rows and the
 * month's range, buildMonthStays reads that range with one query and adds each stay to its day,
 * and monthStaysPage turns the filled sheet into a printable page. The order of MonthStayColumn
 * ties together the value arrays, heads, widths and page positions.
 */
#include "core/reports/MonthStays.h"
#include "core/base/DisplayTexts.h"
#include "core/base/SqlLiterals.h"
#include "core/db/Database.h"
#include "core/reports/ReportTexts.h"
#include "core/rooms/Room.h"
#include <algorithm>

namespace {
// Only the hour and minute of closeTime are used; its date and seconds are ignored.
DateTime closingOf(DateTime closeTime, QDate day, int second) {
    return DateTime::fromDate(day.year(), day.month(), day.day(), closeTime.hour(), closeTime.minute(), second);
}
}

QStringList MonthStayRow::cells() const {
    QStringList out{day > 0 ? QString::number(day) + QStringLiteral("일") : QStringLiteral("합계")};
    for (qint64 v : values) out << QString::number(v);
    return out;
}

QString MonthStaySheet::rangeText() const {
    // The start lies one second after closing, so a second is taken off to show the closing time
    // itself.
    return shortDateTimeText(start.addSecs(-1)) + QStringLiteral(" ~ ") + shortDateTimeText(end);
}

QString MonthStaySheet::monthText() const {
    return QString::number(year) + QStringLiteral("년 ") + QString::number(month) + QStringLiteral("월");
}

MonthDayRange monthDay(DateTime closeTime, int year, int month, int day) {
    const QDate d(year, month, day);
    // With closing at 10:00, 31 July runs from 31 July 10:00:01 to 1 August 10:00:00. The extra
    // second keeps a stay at exactly 10:00:00 out of two days.
    return {closingOf(closeTime, d, 1), closingOf(closeTime, d.addDays(1), 0)};
}

QString monthStaysSql(DateTime start, DateTime end, bool withHidden) {
    // buildMonthStays reads these columns by position, so their order must not change alone.
    QString sql = QStringLiteral("Select InType, InMoney, Cashtype, AddMoney, InTime From Enter  Where InTime Between ") +
                  sqlDateTime(start) + QStringLiteral(" and ") + sqlDateTime(end);
    if (!withHidden) sql += QStringLiteral(" and (net is null) ");
    return sql;
}

// One statement for the whole month; each stay goes to the day whose range
// holds its check-in time.
MonthStaySheet monthStayDays(DateTime closeTime, int year, int month) {
    MonthStaySheet sheet;
    sheet.year = year;
    sheet.month = month;
    const int days = QDate(year, month, 1).daysInMonth();
    sheet.start = monthDay(closeTime, year, month, 1).start;
    sheet.end = monthDay(closeTime, year, month, days).end;
    sheet.days.resize(days);
    for (int d = 0; d < days; ++d) sheet.days[d].day = d + 1;
    return sheet;
}

MonthStaySheet buildMonthStays(Database& db, DateTime closeTime, int year, int month, bool withHidden) {
    using namespace MonthStayColumn;
    MonthStaySheet sheet = monthStayDays(closeTime, year, month);
    const int days = int(sheet.days.size());

    const DbResult r = db.read(monthStaysSql(sheet.start, sheet.end, withHidden));
    for (const DbRow& v : r.rows) {
        // Whole days since the month's start. With closing at 10:00, a check-in on the 2nd at
        // 10:00:00 is one second short of a day and gives 0, the 1st; at 10:00:01 it gives 1.
        const qint64 index = (v[4].toDateTime().ms() - sheet.start.ms()) / DateTime::MsPerDay;
        if (index < 0 || index >= days) continue;
        auto& values = sheet.days[int(index)].values;
        auto add = [&values](int column, qint64 amount) { values[size_t(column - 1)] += amount; };
        const int type = v[0].toInt();
        const qint64 inMoney = v[1].toInt64(), addMoney = v[3].toInt64();
        if (isOpenType(StayType(type))) {
            // Relies on the open types being stored as 1 to 3 in column order: type 2 goes to
            // column 2, Overnight.
            add(DayUse + type - 1, 1);
            add(Charge, inMoney);
            add(Extra, addMoney);
            add(Paid, inMoney + addMoney);
        } else if (type >= 4 && type <= 8) {
            add(Cancelled, 1);
            add(CancelMoney, inMoney + addMoney);
        }
        // Takes the room money of cancelled stays too, but no extra charges, so Card is not simply
        // a share of Paid.
        if (PaymentType(v[2].toInt()) == PaymentType::Card) add(Card, inMoney);
    }
    for (const MonthStayRow& day : sheet.days)
        for (size_t c = 0; c < day.values.size(); ++c) sheet.totals.values[c] += day.values[c];
    return sheet;
}

QStringList monthStayHeads() {
    return {QStringLiteral("일자"),     QStringLiteral("대실건수"), QStringLiteral("숙박건수"), QStringLiteral("장기건수"),
            QStringLiteral("취소건수"), QStringLiteral("객실요금"), QStringLiteral("추가요금"), QStringLiteral("입금합계"),
            QStringLiteral("취소요금"), QStringLiteral("카드")};
}
QVector<int> monthStayWidths() { return {70, 85, 85, 85, 85, 105, 105, 105, 105, 105}; }

QString monthStayShown(const QString& cell) {
    bool ok = false;
    const qint64 v = cell.trimmed().toLongLong(&ok);
    // Text that is not a plain number gives "0", so day cells such as "5일" must not be passed
    // through here.
    return ok && v != 0 ? groupedAmount(v) : QStringLiteral("0");
}

int monthPickerFirstYear() { return 2000; }
// A clock set before 2000 still gives 2010, so the range is never empty.
int monthPickerLastYear(DateTime now) { return std::max(now.date().year(), 2000) + 10; }

ReportPage monthStaysPage(const MonthStaySheet& sheet) {
    ReportPage page;
    page.title = QStringLiteral("월별 입실내역");
    page.dateText = sheet.monthText();
    page.landscape = true;
    page.bandHeight = 20;
    page.lineTop = 18;
    // Eleven edges for ten columns: the last is only the right end of the Card column. Each width
    // leaves a gap of 4, so the first is 60 - 5 - 4 = 51.
    const int lefts[] = {5, 60, 157, 265, 373, 489, 592, 701, 792, 884, 974};
    for (int c = 0; c < MonthStayColumn::Count; ++c)
        page.columns << ReportColumn{lefts[c], lefts[c + 1] - lefts[c] - 4, ReportColumn::Align::Left};
    page.heads = monthStayHeads();
    for (const MonthStayRow& day : sheet.days) page.rows << day.cells();
    page.totals = sheet.totals.cells();
    return page;
}
