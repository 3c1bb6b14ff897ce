#pragma once
// TForm_DayEnter ("일일 입실내역"): the stays of one business day with totals,
// marks for hiding or deleting finished stays, the stay detail on a double
// click and the printout through the grid print report.
#include "core/reports/DailyStays.h"
#include "ui/common/DayReportWindow.h"
#include <QVector>

class LoginPrompt;
class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;
class TRoomList;

class TForm_DayEnter : public DayReportWindow {
    Q_OBJECT
public:
    TForm_DayEnter(QWidget* owner, TRoomList& list, LoginPrompt& login);
    ~TForm_DayEnter() override;

    void Fill() { refill(); }
    void chk_OrderClick() { refill(); }
    void spDelClick();
    void btn_PrintClick() { printShownDay(); }
    void SGridMouseDown(int row);
    void SGridDblClick(int row);

    const DailyStayReport& report() const { return report_; }
    bool isMarked(int row) const { return row >= 0 && row < marks_.size() && marks_[row]; }
    int markedCount() const { return int(marks_.count(true)); }
    ReportPage printPage() const override;

private:
    void fillDay(const DailyStayQuery& day) override;
    void paintRow(int row);
    void toggleMark(int row);
    TRoomList& list_;
    LoginPrompt& login_;
    QTableWidget* SGrid; // "stayTable"
    QDateEdit* DP;
    QLabel* Lbl_DateTerm; // "dayRangeLabel"
    // "dayUseCount", "overnightCount", "longStayCount"; "dayUseSum", "overnightSum", "longStaySum"
    QLabel *Lbl_RCnt, *Lbl_SCnt, *Lbl_LSCnt, *Lbl_Rest, *Lbl_Sleep, *Lbl_LSleep;
    QCheckBox* chk_Order; // "byRoomCheck"
    QLabel* lbl_Marked;   // "markedLabel": how many stays are marked, beside the delete button
    QPushButton *spDel, *btn_Print, *btn_Close; // "deleteButton", "printButton", "closeButton"
    DailyStayReport report_;
    QVector<bool> marks_;
    // The row the last press toggled (-1: none). A double-click arrives as
    // one press and then the double-click: the detail takes the press back.
    int pressToggled_ = -1;
};
