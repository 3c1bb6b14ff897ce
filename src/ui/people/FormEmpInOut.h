#pragma once
// TForm_EmpInOut: a month of clock-in and clock-out times, two columns per
// employee ("출퇴근 관리").
#include "core/people/Attendance.h"
#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimeEdit;
class TRoomList;

class TForm_EmpInOut : public QDialog {
    Q_OBJECT
public:
    TForm_EmpInOut(QWidget* owner, TRoomList* roomList);

    QTableWidget* SGrid; // column 0: the day; the header row is the table's header
    QLabel* lbl_Month;
    QSpinBox* sedt_Y;
    QLabel* lbl_Year;
    QSpinBox* sedt_M;
    QLabel* lbl_Time;
    QTimeEdit* TP;
    QPushButton* RzBitBtn2; // 시간입력
    QPushButton* RzBitBtn1; // 인쇄
    QPushButton* btn_Close;

    // The sheet as shown.
    const Attendance::Sheet& sheet() const { return sheet_; }
    // Prints the sheet; the print module plugs in here.
    std::function<void(const Attendance::Sheet& printed)> print;

    void ShowMonth();
    void RzBitBtn2Click();
    void RzBitBtn1Click();

private:
    void setCell(int row, int column, const QString& text);
    TRoomList* roomList_;
    Attendance::Sheet sheet_;
    bool readFailed_ = false; // the shown month could not be read
};
