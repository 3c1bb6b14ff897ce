#pragma once
// The month calendar of bookings: rooms by days. The screen and the print
// report both take this plain grid.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

class Database;

namespace Reservations {
struct MonthCell {
    int booking = 0; // KReserve Seq; 0 for a free night
    int member = 0;
    QString name;    // the customer's name; empty when the customer is gone
    bool booked() const { return booking != 0; }
};

struct MonthGrid {
    int year = 0, month = 0;
    QStringList rooms;               // room numbers by room position (RIndex - 1)
    QVector<QVector<MonthCell>> cells; // [room position][day - 1]

    int days() const { return QDate(year, month, 1).daysInMonth(); }
    QDate dayAt(int day) const { return QDate(year, month, day); }
    // None outside the grid.
    const MonthCell* cell(int position, int day) const;
    // Some night of this day is booked in some room.
    bool dayBooked(int day) const;
};

// Every booking that covers a night of the month, clipped to the month,
// including those that begin before it and end after it. roomNumbers: by
// room position, as the room list holds them; bookings of rooms outside the
// list are left out.
MonthGrid buildMonth(Database& db, const QStringList& roomNumbers, int year, int month);
// The one statement buildMonth runs.
QString monthSql(int year, int month);

// The short weekday name in Korean ("일" … "토"), whatever the system locale.
QString weekdayName(const QDate& day);
bool isSunday(const QDate& day);
bool isSaturday(const QDate& day);

// The printed copy of the calendar: the first band holds "날짜" and the day
// numbers, then "객실" and the weekday names, then a row per room with the
// customers' names.
struct PrintedMonth {
    QString title, dateText;
    QStringList heads;
    QVector<QStringList> rows;
};
PrintedMonth printedPage(const MonthGrid& grid, const QString& title);
extern const char* const CalendarTitle; // "예약등록/조회"
}
