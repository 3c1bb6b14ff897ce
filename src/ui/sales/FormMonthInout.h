#pragma once
// TForm_MonthInout ("월 수입/지출"): the room charges, extra charges and
// expenses of every day of a month, with a totals row.
#include "core/sales/MonthLedger.h"
#include <QDialog>
#include "core/reports/BusinessDays.h"

class QPushButton;
class QSpinBox;
class QTableWidget;
class TRoomList;

class TForm_MonthInout : public QDialog {
    Q_OBJECT
public:
    TForm_MonthInout(QWidget* owner, TRoomList& list);
    ~TForm_MonthInout() override;

    QTableWidget* SGrid; // rows 0 and 1 are the titles
    QSpinBox *sedt_Y, *sedt_M;
    QPushButton* btn_Close;

    void Fill();
    void sedt_YChange();
    void sedt_MChange();

    const MonthLedger& ledger() const { return ledger_; }

private:
    void paint();
    TRoomList& list_;
    BusinessDays days_; // the closing time and who may see hidden stays
    MonthLedger ledger_;
    int lastYear_ = 0, lastMonth_ = 0;
};
