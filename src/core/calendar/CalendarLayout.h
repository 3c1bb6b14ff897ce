#pragma once
// Where the days of a month stand on the wall calendar, and how the arrow
// keys and the month buttons move the chosen day. No widgets: the calendar
// control draws from these numbers.
#include <QDate>

namespace CalendarLayout {
// startOfWeek: 0 = Sunday in the first column, 1 = Monday, ... 6 = Saturday.
// Column (0-based) of the month's first day.
int firstDayColumn(int year, int month, int startOfWeek = 0);
// Week rows shown: 6 when the month runs into a sixth week, otherwise 5
// (a February that fills exactly four weeks still gets five rows).
int weeksShown(int year, int month, int startOfWeek = 0);
// The day number in a cell of the week rows (row and column 0-based); 0 for
// a cell before the first or after the last day, which stays empty.
int dayInCell(int year, int month, int row, int column, int startOfWeek = 0);
// The cell of a day: row * 7 + column.
int cellOfDay(const QDate& day, int startOfWeek = 0);
}

namespace CalendarMoves {
enum class Key { Left, Right, Up, Down };
// The day an arrow key chooses. Left and right step one day, across a month
// end too; up and down step a week, and from the first week up goes to the
// last day of the previous month, from the last week down to day 1 of the
// next month.
QDate arrow(const QDate& day, Key key);
// The same day a month earlier or later, cut to the end of a shorter month.
QDate monthStep(const QDate& day, int months);
}
