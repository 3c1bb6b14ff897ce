/*
 * Reads the EmpWork rows of a month into a text grid and writes single clock times back. Grid
 * columns map to employees through targetOfColumn, which build uses too, so a cell leads back to
 * the employee it was filled from. A shift stays filed under the day it began, even when its
 * clock-out falls on the next date.
 */
#include "core/people/Attendance.h"
#include "core/base/DisplayTexts.h"
#include "core/base/SqlLiterals.h"
#include "core/rooms/RoomList.h"
#include <QRegularExpression>

namespace Attendance {
namespace {
QString dayLiteral(const QDate& d) { return sqlDate(DateTime::fromQDate(d)); }
QString columnName(Side side) { return side == Side::In ? QStringLiteral("STime") : QStringLiteral("ETime"); }

// A clock-out belongs to the shift that began on `day`: on that day, or on
// the next when its time of day lies before the clock-in.
DateTime placeClockOut(const QDate& day, DateTime clockOut, DateTime clockIn) {
    // Only the time of day is taken, so a clock-out already moved to the next date can be placed
    // afresh. For day 5, a clock-in at 22:00 and a clock-out at 06:00 give 06:00 on day 6; equal
    // times stay on day 5.
    DateTime placed = DateTime::fromQDate(day).addMs(clockOut.msOfDay());
    if (clockIn.isSet() && placed < clockIn) placed = placed.addDays(1);
    return placed;
}
}

std::optional<Target> targetOfColumn(int column, const QList<EmployeeRecord>& employees) {
    if (column < 1) return std::nullopt;
    // Columns 1 and 2 give index 0, columns 3 and 4 index 1; the odd one is the clock-in.
    const int index = (column - 1) / 2;
    if (index >= employees.size()) return std::nullopt;
    const int seq = employees.at(index).seq;
    // An employee without a valid number has no target, so build leaves both columns blank.
    if (seq <= 0) return std::nullopt;
    return Target{index, seq, column % 2 == 1 ? Side::In : Side::Out};
}

QVector<DayRow> rows(Database& db, int employee, const QDate& first, const QDate& last) {
    const DbResult r = db.read(QStringLiteral("Select STime, ETime, WDate, seq From EmpWork Where (WDate between ") +
                                      dayLiteral(first) + QStringLiteral(" and ") + dayLiteral(last) +
                                      QStringLiteral(") and (eseq = ") + QString::number(employee) +
                                      QStringLiteral(") Order by WDate, seq "));
    QVector<DayRow> rows;
    for (const DbRow& row : r.rows)
        rows << DayRow{row[3].toInt(), row[2].toDateTime().date(), row[0].toDateTime(), row[1].toDateTime()};
    return rows;
}

Sheet build(Database& db, const QList<EmployeeRecord>& employees, int year, int month) {
    const QDate first(year, month, 1);
    const QDate last = first.addDays(first.daysInMonth() - 1);
    Sheet s;
    s.title = QStringLiteral("출퇴근 관리");
    s.dateText = QString::number(year) + QStringLiteral("년 ") + QString::number(month) + QStringLiteral("월");
    s.heads << QStringLiteral("날짜");
    // Every row gets its full width at once, so a day without times still has a cell under each
    // head.
    const int columns = 1 + 2 * int(employees.size());
    for (int d = 1; d <= first.daysInMonth(); ++d) {
        QStringList row(columns);
        row[0] = QString::number(d) + QStringLiteral("일");
        s.rows << row;
    }
    for (int i = 0; i < employees.size(); ++i) {
        s.heads << employees[i].name + QStringLiteral(" 출근") << QStringLiteral("퇴근");
        const std::optional<Target> t = targetOfColumn(2 * i + 1, employees);
        if (!t) continue;
        for (const DayRow& r : rows(db, t->employee, first, last)) {
            // The query is limited to this month, so day 1 to the last day fit the rows 0 and up.
            QStringList& row = s.rows[r.day.day() - 1];
            row[2 * i + 1] = shortDateTimeText(r.sTime);
            if (r.eTime.isSet()) row[2 * i + 2] = shortDateTimeText(r.eTime);
        }
    }
    return s;
}

Sheet printedPage(const Sheet& sheet) {
    Sheet p = sheet;
    // 13 columns are the day and six pairs; a shorter sheet is kept whole.
    p.heads = sheet.heads.mid(0, PrintedColumns);
    for (QStringList& row : p.rows) row = row.mid(0, PrintedColumns);
    return p;
}

std::optional<QDate> parseMonth(const QString& text) {
    // The month needs two digits: "2024-02" gives 1 February 2024, "2024-2" gives nothing.
    static const QRegularExpression form(QStringLiteral("^(\\d{4})-(\\d{2})$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const int year = m.captured(1).toInt(), month = m.captured(2).toInt();
    if (year < 2000 || month < 1 || month > 12) return std::nullopt;
    return QDate(year, month, 1);
}

std::optional<DayRow> enter(RoomList& list, int employee, Side side, const QDate& day, const QTime& time) {
    if (employee <= 0 || !day.isValid()) return std::nullopt;
    QVector<DayRow> existing;
    try {
        existing = rows(list.db(), employee, day, day);
    } catch (const DbError& e) {
        logSilentFailure(QStringLiteral("EmpWork"), e);
        return std::nullopt;
    }
    // With no row for the day, both times start unset, and a clock-out entered first is placed on
    // the day itself.
    DayRow row = existing.isEmpty() ? DayRow{0, day, {}, {}} : existing.first();
    const DateTime moment = DateTime::fromQDate(day).addMs(time.msecsSinceStartOfDay());
    const DateTime clockOutBefore = row.eTime;
    if (side == Side::In) {
        row.sTime = moment;
        // Works in both directions: a clock-in corrected from 22:00 to 05:00 brings a 06:00
        // clock-out back from the next date to the day itself.
        if (row.eTime.isSet()) row.eTime = placeClockOut(day, row.eTime, row.sTime);
    } else {
        row.eTime = placeClockOut(day, moment, row.sTime);
    }
    const DateTime written = side == Side::In ? row.sTime : row.eTime;
    QString sql;
    if (existing.isEmpty()) {
        // Names only the column of the entered time; the other one is filled by a later update.
        sql = QStringLiteral("Insert Into EmpWork(ESeq, ") + columnName(side) + QStringLiteral(", WDate ) ") +
              QStringLiteral(" Values(") + QString::number(employee) + QStringLiteral(", ") + sqlDateTime(written) +
              QStringLiteral(",") + dayLiteral(day) + QStringLiteral(") ");
    } else {
        sql = QStringLiteral("Update EmpWork Set ") + columnName(side) + u'=' + sqlDateTime(written);
        // The clock-out is written along only when the new clock-in moved it to another date.
        if (side == Side::In && row.eTime != clockOutBefore) sql += QStringLiteral(", ETime=") + sqlDateTime(row.eTime);
        sql += QStringLiteral(" Where (ESeq = ") + QString::number(employee) + QStringLiteral(") and (WDate = ") +
               dayLiteral(day) + QStringLiteral(") ");
    }
    if (!list.tryWrite(sql)) return std::nullopt;
    return row;
}
}
