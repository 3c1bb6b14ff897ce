#pragma once
// DailyLedgerWindow ("일 판매/지출"): the sales of one business day beside its
// expenses, the totals row and the settlement amount; printed through the
// portrait grid report.
#include "core/sales/DayLedger.h"
#include "ui/common/DayReportWindow.h"
#include <QHash>

class QLabel;
class QPushButton;
class QTableWidget;
class RoomList;

class DailyLedgerWindow : public DayReportWindow {
    Q_OBJECT
public:
    DailyLedgerWindow(QWidget* owner, RoomList& list);
    ~DailyLedgerWindow() override;

    void fill() { refill(); }
    void printReport() { printShownDay(); }

    const DayLedger& ledger() const { return ledger_; }
    ReportPage printPage() const override;

private:
    void fillDay(const DailyStayQuery& day) override;
    void preview(const ReportPage& page) override;
    void paint();
    RoomList& list_;
    QTableWidget* ledgerTable; // "ledgerTable": rows 0 and 1 are the titles, as on the printout
    QDateEdit* dayEdit;
    QLabel* dayRangeLabel; // "dayRangeLabel"
    QLabel* settlementLabel;       // "settlementLabel": "정산금액 ₩…"
    QPushButton *printButton, *closeButton;
    QHash<int, QString> goodsNames_; // read once, when the window opens
    DayLedger ledger_;
};
