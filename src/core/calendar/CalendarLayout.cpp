/*
 * Maps the days of a month to grid cells and back, all from the column of day 1, and moves a
 * chosen day by key or month. The functions keep no state.
 */
#include "core/calendar/CalendarLayout.h"

namespace CalendarLayout {
int firstDayColumn(int year, int month, int startOfWeek) {
    const int sunday0 = QDate(year, month, 1).dayOfWeek() % 7; // Qt counts Monday 1 .. Sunday 7
    // Adding 7 keeps the remainder from going negative. For a month starting on Wednesday (3) with
    // Saturday (6) first, (3 - 6 + 7) % 7 gives column 4.
    return (sunday0 - startOfWeek + 7) % 7;
}

int weeksShown(int year, int month, int startOfWeek) {
    const int cells = firstDayColumn(year, month, startOfWeek) + QDate(year, month, 1).daysInMonth();
    // Exactly 35 cells still fit five rows; the 36th opens a sixth.
    return cells > 35 ? 6 : 5;
}

int dayInCell(int year, int month, int row, int column, int startOfWeek) {
    const int day = row * 7 + column - firstDayColumn(year, month, startOfWeek) + 1;
    return day >= 1 && day <= QDate(year, month, 1).daysInMonth() ? day : 0;
}

int cellOfDay(const QDate& day, int startOfWeek) {
    return firstDayColumn(day.year(), day.month(), startOfWeek) + day.day() - 1;
}
}

namespace CalendarMoves {
namespace {
QDate lastOfPreviousMonth(const QDate& d) { return QDate(d.year(), d.month(), 1).addDays(-1); }
QDate firstOfNextMonth(const QDate& d) { return QDate(d.year(), d.month(), 1).addMonths(1); }
}

QDate arrow(const QDate& day, Key key) {
    switch (key) {
    case Key::Left: return day.addDays(-1);
    case Key::Right: return day.addDays(1);
    case Key::Up: return day.day() <= 7 ? lastOfPreviousMonth(day) : day.addDays(-7);
    // In a 31-day month, day 24 goes to 31, while day 25 has only 6 days left and goes to the next
    // month's day 1.
    case Key::Down: return day.daysInMonth() - day.day() < 7 ? firstOfNextMonth(day) : day.addDays(7);
    }
    return day;
}

QDate monthStep(const QDate& day, int months) { return day.addMonths(months); }
}
