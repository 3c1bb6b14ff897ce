#pragma once
// ReservationCalendarWindow ("예약등록/조회"): the month calendar of bookings, rooms by
// days. A double click books an empty night or opens the booking of a
// booked one; "예약 취소" cancels the booking under the selected cell.
// Both go through the room's own operations, so that the board follows.
#include "core/reports/ReportPage.h"
#include "core/reservations/ReservationMonth.h"
#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class RoomList;

class ReservationCalendarWindow : public QDialog {
    Q_OBJECT
public:
    ReservationCalendarWindow(QWidget* owner, RoomList& list);

    // Row 0: day numbers, row 1: weekday names, row k + 2: the room at list
    // position k; column 0: room numbers, column d: day d.
    QTableWidget* calendarTable;
    QLabel *monthLabel, *yearLabel;
    QSpinBox *yearSpin, *monthSpin;
    QPushButton *cancelButton, *printButton, *closeButton;

    static constexpr int HeaderRows = 2;
    const Reservations::MonthGrid& month() const { return grid_; }
    // The cell's booking, none for header cells and free nights.
    const Reservations::MonthCell* bookedCell(int row, int column) const;

    // Prints the calendar; the print module plugs in here, tests replace it.
    std::function<void(const ReportPage& page)> print;

    void showMonth();
    void bookOrOpen(int row, int column);
    void cancelBooking();
    void printReport();

private:
    void updateCancel();
    void placeUnderTopBar(QWidget* owner);
    RoomList& list_;
    Reservations::MonthGrid grid_;
    bool monthRead_ = false; // the shown month's bookings were read
};
