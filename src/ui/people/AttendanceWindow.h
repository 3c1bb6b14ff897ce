#pragma once
// AttendanceWindow: a month of clock-in and clock-out times, two columns per
// employee ("출퇴근 관리").
#include "core/people/Attendance.h"
#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimeEdit;
class RoomList;

class AttendanceWindow : public QDialog {
    Q_OBJECT
public:
    AttendanceWindow(QWidget* owner, RoomList* roomList);

    QTableWidget* attendanceTable; // column 0: the day; the header row is the table's header
    QLabel* monthLabel;
    QSpinBox* yearSpin;
    QLabel* yearLabel;
    QSpinBox* monthSpin;
    QLabel* timeLabel;
    QTimeEdit* timePicker;
    QPushButton* enterTimeButton; // 시간입력
    QPushButton* printButton; // 인쇄
    QPushButton* closeButton;

    // The sheet as shown.
    const Attendance::Sheet& sheet() const { return sheet_; }
    // Prints the sheet; the print module plugs in here.
    std::function<void(const Attendance::Sheet& printed)> print;

    void showMonth();
    void enterTime();
    void printReport();

private:
    void setCell(int row, int column, const QString& text);
    RoomList* roomList_;
    Attendance::Sheet sheet_;
    bool readFailed_ = false; // the shown month could not be read
};
