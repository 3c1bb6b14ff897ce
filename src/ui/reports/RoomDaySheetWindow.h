#pragma once
// RoomDaySheetWindow ("일일 입실내역(객실별)"): the rooms side by side with the
// stays of one business day under each, the turnover summary, the stay
// detail on a double click and the landscape printout.
#include "core/reports/DayRooms.h"
#include "ui/common/DayReportWindow.h"

class QLabel;
class QPushButton;
class QTableWidget;
class RoomList;

class RoomDaySheetWindow : public DayReportWindow {
    Q_OBJECT
public:
    // The stay number a stay cell keeps, under this role of its item.
    static constexpr int StayRole = Qt::UserRole + 1;

    RoomDaySheetWindow(QWidget* owner, RoomList& list);
    ~RoomDaySheetWindow() override;

    void fill() { refill(); }
    void openStay(int row, int column);
    void printReport() { printShownDay(); }

    const DayRoomSheet& sheet() const { return sheet_; }
    ReportPage printPage() const override;

private:
    void fillDay(const DailyStayQuery& day) override;
    RoomList& list_;
    QTableWidget *sheetTable, *summaryTable; // "roomSheetTable", "turnoverTable"
    QDateEdit* dayEdit;
    QLabel* dayRangeLabel;
    QPushButton *printButton, *closeButton;
    DayRoomSheet sheet_;
};
