#pragma once
// TForm_MonthEnter ("월별 입실내역"): one row per day of a month with the
// stays by type and the money taken, a totals row and the printout.
#include "core/reports/MonthStays.h"
#include <QDialog>
#include "core/reports/BusinessDays.h"

class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TRoomList;

class TForm_MonthEnter : public QDialog {
    Q_OBJECT
public:
    TForm_MonthEnter(QWidget* owner, TRoomList& list);
    ~TForm_MonthEnter() override;

    QTableWidget* SGrid;
    QSpinBox *sedt_Y, *sedt_M;
    QLabel* Lbl_DateTerm;
    QPushButton *RzBitBtn1, *btn_Close;

    void Fill();
    void sedt_YChange();
    void sedt_MChange();
    void RzBitBtn1Click();

    const MonthStaySheet& sheet() const { return sheet_; }
    ReportPage printPage() const { return MonthStaysPage(sheet_); }

private:
    TRoomList& list_;
    BusinessDays days_; // the closing time and who may see hidden stays
    MonthStaySheet sheet_;
    bool readFailed_ = false; // the shown month could not be read
    int year_ = 0, month_ = 0;
};
