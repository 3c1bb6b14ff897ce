#pragma once
// MonthlyLedgerWindow ("월 수입/지출"): the room charges, extra charges and
// expenses of every day of a month, with a totals row.
#include "core/sales/MonthLedger.h"
#include <QDialog>
#include "core/reports/BusinessDays.h"

class QPushButton;
class QSpinBox;
class QTableWidget;
class RoomList;

class MonthlyLedgerWindow : public QDialog {
    Q_OBJECT
public:
    MonthlyLedgerWindow(QWidget* owner, RoomList& list);
    ~MonthlyLedgerWindow() override;

    QTableWidget* ledgerTable; // rows 0 and 1 are the titles
    QSpinBox *yearSpin, *monthSpin;
    QPushButton* closeButton;

    void fill();
    void yearChanged();
    void monthChanged();

    const MonthLedger& ledger() const { return ledger_; }

private:
    void paint();
    RoomList& list_;
    BusinessDays days_; // the closing time and who may see hidden stays
    MonthLedger ledger_;
    int lastYear_ = 0, lastMonth_ = 0;
};
