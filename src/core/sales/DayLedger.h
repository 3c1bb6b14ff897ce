#pragma once
// The daily sales and expense ledger ("일 판매/지출"): the room sales of one
// business day by in-type and its goods sales by item, beside the day's
// expenses by name, the totals row under the longer list and the settlement
// amount (sales less expenses). Built without a screen; the window, its
// printout and the report command show what this returns.
#include "core/base/DateTime.h"
#include "core/reports/ReportPage.h"
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

class Database;

struct LedgerRange {
    DateTime start, end;    // both ends included
    bool withHidden = false; // hidden stays and their charges (operators 3 and 4)
};

struct DayLedgerLine {
    int key = 0;        // in-type code or goods number; 0 for an expense
    QString name;       // the goods row's name of the key, or the expense's name
    qint64 count = 0;
    qint64 amount = 0;
    bool inTotal = true; // cancellations and exchanges are shown, not summed
    QString amountText;  // "###,##0", or "###,###" for a line outside the total
};

struct DayLedger {
    DateTime start, end;
    QVector<DayLedgerLine> sales;    // room sales by in-type, then goods by number
    QVector<DayLedgerLine> expenses; // by name
    qint64 salesTotal = 0, expenseTotal = 0;

    qint64 settlement() const { return salesTotal - expenseTotal; }
    int totalsRow() const; // grid row of "합계": below both lists (rows 0-1 are titles)
    QString rangeText() const;      // "mm-dd hh:mm ~ mm-dd hh:mm"
    QString settlementText() const; // "정산금액 ₩" and the amount, "###,##0"
    // Every grid row, titles and totals included, nine cells each; column 1
    // holds the item's name.
    QVector<QStringList> gridRows() const;
};

namespace DayLedgerColumn {
enum : int { SaleNumber, SaleItem, SaleCount, SaleAmount, Spacer, ExpenseNumber, ExpenseItem, ExpenseCount,
             ExpenseAmount, Count };
}

namespace DayLedgerSql {
QString roomSales(const LedgerRange& r);
QString goodsSales(const LedgerRange& r);
QString expenses(const LedgerRange& r);
}

// `goodsNames`: Goods::Names, read once by the caller.
DayLedger buildDayLedger(Database& db, const QHash<int, QString>& goodsNames, const LedgerRange& range);

// Cancellations and exchanges are drawn in red.
bool isCancelOrExchange(const QString& itemName);

QStringList dayLedgerGroupRow(); // grid row 0: "판  매" and "지  출" over their groups
QStringList dayLedgerHeads();    // grid row 1
QVector<int> dayLedgerWidths();  // on screen
// The printout through the portrait report: the caption and the picked date.
ReportPage dayLedgerPage(const DayLedger& ledger, const QString& dateText);
