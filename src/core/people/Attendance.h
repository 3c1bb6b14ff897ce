#pragma once
// The monthly attendance sheet: one row per day of the month, two columns
// per employee (clock-in, clock-out), and the entry of one time. A day's
// times live in one EmpWork row per employee, created by the first time
// entered for that day.
#include "core/base/DateTime.h"
#include "core/settings/Lookups.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVector>
#include <optional>

class Database;
class RoomList;

namespace Attendance {
enum class Side { In, Out }; // clock-in ("STime") or clock-out ("ETime")

// What a sheet column stands for: employee i of the lookup list owns the
// columns 2i + 1 (clock-in) and 2i + 2 (clock-out); column 0 is the day.
struct Target {
    int index = 0;    // position in the lookup list
    int employee = 0; // Emp Seq
    Side side = Side::In;
};
std::optional<Target> targetOfColumn(int column, const QList<EmployeeRecord>& employees);

struct DayRow {
    int seq = 0;
    QDate day;
    DateTime sTime, eTime; // either may be unset
};
// One employee's rows in a span of days, by day.
QVector<DayRow> rows(Database& db, int employee, const QDate& first, const QDate& last);

// A plain grid, ready for the screen and for the print report alike.
struct Sheet {
    QString title;          // "출퇴근 관리"
    QString dateText;       // "2024년 2월"
    QStringList heads;      // "날짜", "<name> 출근", "퇴근", ...
    QVector<QStringList> rows; // "1일", then "mm-dd hh:mm" or "" per column
};
// employees: in number order, as the lookup list holds them.
Sheet build(Database& db, const QList<EmployeeRecord>& employees, int year, int month);
// The printout carries the day column and the first six employees.
Sheet printedPage(const Sheet& sheet);
constexpr int PrintedColumns = 13;
// Where the printed columns start on the band (1/96 inch), a row band 20
// high with its line at 18.
constexpr int PrintedLefts[PrintedColumns] = {5, 60, 140, 220, 300, 380, 460, 540, 620, 700, 780, 860, 940};
constexpr int PrintedBandHeight = 20;
constexpr int PrintedLineTop = 18;

// "YYYY-MM" as given on a command line; none unless it is a month of 2000 to 9999.
std::optional<QDate> parseMonth(const QString& text);

// Enters a time for an employee and day: updates the day's row or inserts
// it. A clock-out earlier than the day's clock-in belongs to the night after
// it and is stored on the next calendar day (the row stays under the day the
// shift began); entering a clock-in puts a stored clock-out on the right side
// of it the same way. The row as stored, or nothing when the table refused.
std::optional<DayRow> enter(RoomList& list, int employee, Side side, const QDate& day, const QTime& time);
}
