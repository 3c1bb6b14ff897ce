#pragma once
// TForm_DayRoom ("일일 입실내역(객실별)"): the rooms side by side with the
// stays of one business day under each, the turnover summary, the stay
// detail on a double click and the landscape printout.
#include "core/reports/DayRooms.h"
#include <QDate>
#include <QDialog>
#include "core/reports/BusinessDays.h"

class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;
class TRoomList;

class TForm_DayRoom : public QDialog {
    Q_OBJECT
public:
    // The stay number a stay cell keeps, under this role of its item.
    static constexpr int StayRole = Qt::UserRole + 1;

    TForm_DayRoom(QWidget* owner, TRoomList& list);
    ~TForm_DayRoom() override;

    QTableWidget *SGrid, *SGrid2;
    QDateEdit* DP;
    QLabel* Lbl_DateTerm;
    QPushButton *RzBitBtn1, *btn_Close;

    void Fill();
    void DPChange();
    void SGridDblClick(int row, int column);
    void RzBitBtn1Click();

    const DayRoomSheet& sheet() const { return sheet_; }
    ReportPage printPage() const;

private:
    TRoomList& list_;
    BusinessDays days_; // the picked date's range, by the closing time and the operator
    DayRoomSheet sheet_;
    QDate filledDate_;
    bool readFailed_ = false; // the shown day could not be read
};
