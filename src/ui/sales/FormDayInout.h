#pragma once
// TForm_DayInout ("일 판매/지출"): the sales of one business day beside its
// expenses, the totals row and the settlement amount; printed through the
// portrait grid report.
#include "core/sales/DayLedger.h"
#include <QDate>
#include <QDialog>
#include <QHash>
#include "core/reports/BusinessDays.h"

class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;
class TRoomList;

class TForm_DayInout : public QDialog {
    Q_OBJECT
public:
    TForm_DayInout(QWidget* owner, TRoomList& list);
    ~TForm_DayInout() override;

    QTableWidget* SGrid; // rows 0 and 1 are the titles, as on the printout
    QDateEdit* DP;
    QLabel* Lbl_DateTerm;
    QLabel* Label2; // "정산금액 ₩…"
    QPushButton *BitBtn1, *Btn_Close;

    void Fill();
    void DPChange();
    void BitBtn1Click();

    const DayLedger& ledger() const { return ledger_; }
    ReportPage printPage() const;

private:
    void paint();
    TRoomList& list_;
    BusinessDays days_; // the picked date's range, by the closing time and the operator
    QHash<int, QString> goodsNames_; // read once, when the window opens
    DayLedger ledger_;
    QDate filledDate_;
    bool readFailed_ = false; // the shown day could not be read
};
