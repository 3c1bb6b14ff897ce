/*
 * Spreads the bookings of one month over a grid of rooms by days and turns that grid into
 * printable text rows. buildMonth runs monthSql once, clips each booking to the month and copies
 * it into every night it covers. Lookups then go through MonthGrid::cell, which takes days from 1
 * and guards both indexes. printedPage reads only the grid, so it needs no database.
 */
#include "core/reservations/ReservationMonth.h"
#include "core/base/SqlLiterals.h"
#include "core/db/Database.h"

namespace Reservations {
const char* const CalendarTitle = "예약등록/조회";

const MonthCell* MonthGrid::cell(int position, int day) const {
    // Positions count from 0 but days from 1, hence the different lower bounds; day 1 is stored at
    // index 0.
    if (position < 0 || position >= cells.size() || day < 1 || day > cells[position].size()) return nullptr;
    return &cells[position][day - 1];
}

bool MonthGrid::dayBooked(int day) const {
    for (int p = 0; p < cells.size(); ++p)
        if (const MonthCell* c = cell(p, day); c && c->booked()) return true;
    return false;
}

QString monthSql(int year, int month) {
    // The year and month must form a real date, since both ends of the range come from it.
    const QDate first(year, month, 1), last(year, month, first.daysInMonth());
    // Every booking that touches the month, whichever side it starts or ends on.
    return QStringLiteral("Select r.RIndex, r.Member, r.SDate, r.EDate, r.Seq, m.Name From KReserve r ") +
           QStringLiteral("Left Outer Join Member m On (r.Member = m.Seq) Where (r.SDate <= ") +
           sqlDate(DateTime::fromQDate(last)) + QStringLiteral(") and (r.EDate >= ") +
           sqlDate(DateTime::fromQDate(first)) + QStringLiteral(") Order by r.SDate, r.Seq");
}

MonthGrid buildMonth(Database& db, const QStringList& roomNumbers, int year, int month) {
    MonthGrid grid;
    grid.year = year;
    grid.month = month;
    grid.rooms = roomNumbers;
    const int days = grid.days();
    // Each cell starts as a free night, so only booked ones are written below.
    grid.cells = QVector<QVector<MonthCell>>(roomNumbers.size(), QVector<MonthCell>(days));
    const QDate first(year, month, 1), last(year, month, days);
    const DbResult r = db.read(monthSql(year, month));
    for (const DbRow& row : r.rows) {
        const int position = row[0].toInt() - 1;
        if (position < 0 || position >= grid.cells.size()) continue;
        // Clipping keeps the day index inside the month: for May, a booking from 28 April to 3 May
        // fills days 1 to 3, indexes 0 to 2.
        const QDate from = std::max(row[2].toDateTime().date(), first);
        const QDate to = std::min(row[3].toDateTime().date(), last);
        const MonthCell filled{row[4].toInt(), row[1].toInt(), row[5].toText()};
        // Where two rows cover the same night, the later one in SDate, Seq order stays.
        for (QDate d = from; d <= to; d = d.addDays(1)) grid.cells[position][d.day() - 1] = filled;
    }
    return grid;
}

QString weekdayName(const QDate& day) {
    static const char* const names[7] = {"월", "화", "수", "목", "금", "토", "일"};
    const int wd = day.dayOfWeek(); // Monday 1 .. Sunday 7
    // Qt gives 0 as the weekday of an invalid date, which ends up as an empty name.
    return wd >= 1 && wd <= 7 ? QString::fromUtf8(names[wd - 1]) : QString();
}

bool isSunday(const QDate& day) { return day.dayOfWeek() == Qt::Sunday; }
bool isSaturday(const QDate& day) { return day.dayOfWeek() == Qt::Saturday; }

PrintedMonth printedPage(const MonthGrid& grid, const QString& title) {
    PrintedMonth out;
    out.title = title;
    out.dateText = QString::number(grid.year) + QStringLiteral("년 ") + QString::number(grid.month) + QStringLiteral("월");
    const int days = grid.days();
    out.heads << QStringLiteral("날짜");
    QStringList weekdays{QStringLiteral("객실")};
    for (int d = 1; d <= days; ++d) {
        out.heads << QString::number(d);
        weekdays << weekdayName(grid.dayAt(d));
    }
    // The weekday row comes first, so the room at position p is found in rows[p + 1].
    out.rows << weekdays;
    for (int p = 0; p < grid.rooms.size(); ++p) {
        QStringList row{grid.rooms[p]};
        // A free night has an empty name and prints as a blank cell.
        for (int d = 1; d <= days; ++d) row << (grid.cell(p, d) ? grid.cell(p, d)->name : QString());
        out.rows << row;
    }
    return out;
}
}
