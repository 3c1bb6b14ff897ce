#pragma once
// TForm_RList ("예약등록/조회"): the month calendar of bookings, rooms by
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
class TRoomList;

class TForm_RList : public QDialog {
    Q_OBJECT
public:
    TForm_RList(QWidget* owner, TRoomList& list);

    // Row 0: day numbers, row 1: weekday names, row k + 2: the room at list
    // position k; column 0: room numbers, column d: day d.
    QTableWidget* SGrid;
    QLabel *lbl_Month, *lbl_Year;
    QSpinBox *sedt_Y, *sedt_M;
    QPushButton *btn_Cancel, *BitBtn1, *Btn_Close;

    static constexpr int HeaderRows = 2;
    const Reservations::MonthGrid& month() const { return grid_; }
    // The cell's booking, none for header cells and free nights.
    const Reservations::MonthCell* bookedCell(int row, int column) const;

    // Prints the calendar; the print module plugs in here, tests replace it.
    std::function<void(const ReportPage& page)> print;

    void ShowMonth();
    void SGridDblClick(int row, int column);
    void btn_CancelClick();
    void BitBtn1Click();

private:
    void updateCancel();
    void placeUnderTopBar(QWidget* owner);
    TRoomList& list_;
    Reservations::MonthGrid grid_;
    bool monthRead_ = false; // the shown month's bookings were read
};
