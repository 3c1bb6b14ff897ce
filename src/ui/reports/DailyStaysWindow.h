#pragma once
// DailyStaysWindow ("일일 입실내역"): the stays of one business day with totals,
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
class RoomList;

class DailyStaysWindow : public DayReportWindow {
    Q_OBJECT
public:
    DailyStaysWindow(QWidget* owner, RoomList& list, LoginPrompt& login);
    ~DailyStaysWindow() override;

    void fill() { refill(); }
    void orderToggled() { refill(); }
    void removeMarked();
    void printReport() { printShownDay(); }
    void markClicked(int row);
    void openStay(int row);

    const DailyStayReport& report() const { return report_; }
    bool isMarked(int row) const { return row >= 0 && row < marks_.size() && marks_[row]; }
    int markedCount() const { return int(marks_.count(true)); }
    ReportPage printPage() const override;

private:
    void fillDay(const DailyStayQuery& day) override;
    void paintRow(int row);
    void toggleMark(int row);
    RoomList& list_;
    LoginPrompt& login_;
    QTableWidget* stayTable; // "stayTable"
    QDateEdit* dayEdit;
    QLabel* dayRangeLabel; // "dayRangeLabel"
    // "dayUseCount", "overnightCount", "longStayCount"; "dayUseSum", "overnightSum", "longStaySum"
    QLabel *dayUseCountLabel, *overnightCountLabel, *longStayCountLabel, *dayUseSumLabel, *overnightSumLabel, *longStaySumLabel;
    QCheckBox* orderCheck; // "byRoomCheck"
    QLabel* markedLabel;   // "markedLabel": how many stays are marked, beside the delete button
    QPushButton *removeMarkedButton, *printButton, *closeButton; // "deleteButton", "printButton", "closeButton"
    DailyStayReport report_;
    QVector<bool> marks_;
    // The row the last press toggled (-1: none). A double-click arrives as
    // one press and then the double-click: the detail takes the press back.
    int pressToggled_ = -1;
};
