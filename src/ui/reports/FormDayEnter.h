#pragma once
// TForm_DayEnter ("일일 입실내역"): the stays of one business day with totals,
// marks for hiding or deleting finished stays, the stay detail on a double
// click and the printout through the grid print report.
#include "core/reports/DailyStays.h"
#include <QDate>
#include <QDialog>
#include <QVector>
#include "core/reports/BusinessDays.h"

class LoginPrompt;
class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;
class TRoomList;

class TForm_DayEnter : public QDialog {
    Q_OBJECT
public:
    TForm_DayEnter(QWidget* owner, TRoomList& list, LoginPrompt& login);
    ~TForm_DayEnter() override;

    QTableWidget* SGrid;
    QDateEdit* DP;
    QLabel* Lbl_DateTerm;
    QLabel *Lbl_RCnt, *Lbl_SCnt, *Lbl_LSCnt, *Lbl_Rest, *Lbl_Sleep, *Lbl_LSleep;
    QCheckBox* chk_Order;
    QLabel* lbl_Marked; // how many stays are marked, beside the delete button
    QPushButton *spDel, *btn_Print, *btn_Close;

    void Fill();
    void DPChange();
    void chk_OrderClick();
    void spDelClick();
    void btn_PrintClick();
    void SGridMouseDown(int row);
    void SGridDblClick(int row);

    const DailyStayReport& report() const { return report_; }
    bool isMarked(int row) const { return row >= 0 && row < marks_.size() && marks_[row]; }
    int markedCount() const { return int(marks_.count(true)); }
    ReportPage printPage() const;

private:
    void paintRow(int row);
    void toggleMark(int row);
    TRoomList& list_;
    BusinessDays days_; // the picked date's range, by the closing time and the operator
    LoginPrompt& login_;
    DailyStayReport report_;
    QVector<bool> marks_;
    QDate filledDate_;
    // The row the last press toggled (-1: none). A double-click arrives as
    // one press and then the double-click: the detail takes the press back.
    int pressToggled_ = -1;
    bool readFailed_ = false; // the shown day could not be read
};
