#pragma once
// TForm_DayRoom ("일일 입실내역(객실별)"): the rooms side by side with the
// stays of one business day under each, the turnover summary, the stay
// detail on a double click and the landscape printout.
#include "core/reports/DayRooms.h"
#include "ui/common/DayReportWindow.h"

class QLabel;
class QPushButton;
class QTableWidget;
class TRoomList;

class TForm_DayRoom : public DayReportWindow {
    Q_OBJECT
public:
    // The stay number a stay cell keeps, under this role of its item.
    static constexpr int StayRole = Qt::UserRole + 1;

    TForm_DayRoom(QWidget* owner, TRoomList& list);
    ~TForm_DayRoom() override;

    void Fill() { refill(); }
    void SGridDblClick(int row, int column);
    void RzBitBtn1Click() { printShownDay(); }

    const DayRoomSheet& sheet() const { return sheet_; }
    ReportPage printPage() const override;

private:
    void fillDay(const DailyStayQuery& day) override;
    TRoomList& list_;
    QTableWidget *SGrid, *SGrid2; // "roomSheetTable", "turnoverTable"
    QDateEdit* DP;
    QLabel* Lbl_DateTerm;
    QPushButton *RzBitBtn1, *btn_Close;
    DayRoomSheet sheet_;
};
