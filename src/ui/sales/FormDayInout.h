#pragma once
// TForm_DayInout ("일 판매/지출"): the sales of one business day beside its
// expenses, the totals row and the settlement amount; printed through the
// portrait grid report.
#include "core/sales/DayLedger.h"
#include "ui/common/DayReportWindow.h"
#include <QHash>

class QLabel;
class QPushButton;
class QTableWidget;
class TRoomList;

class TForm_DayInout : public DayReportWindow {
    Q_OBJECT
public:
    TForm_DayInout(QWidget* owner, TRoomList& list);
    ~TForm_DayInout() override;

    void Fill() { refill(); }
    void BitBtn1Click() { printShownDay(); }

    const DayLedger& ledger() const { return ledger_; }
    ReportPage printPage() const override;

private:
    void fillDay(const DailyStayQuery& day) override;
    void preview(const ReportPage& page) override;
    void paint();
    TRoomList& list_;
    QTableWidget* SGrid; // "ledgerTable": rows 0 and 1 are the titles, as on the printout
    QDateEdit* DP;
    QLabel* Lbl_DateTerm; // "dayRangeLabel"
    QLabel* Label2;       // "settlementLabel": "정산금액 ₩…"
    QPushButton *BitBtn1, *Btn_Close;
    QHash<int, QString> goodsNames_; // read once, when the window opens
    DayLedger ledger_;
};
