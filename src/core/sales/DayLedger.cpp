/*
 * Turns three grouped queries over one time range into sales and expense lines with running
 * totals, then into a grid of text cells and a printable page. buildDayLedger fills the lines and
 * formats their amounts; gridRows sets the two lists side by side under two title rows, and
 * dayLedgerPage prints those same rows. Query columns are read by position, so a select list and
 * the loop that reads it must change together.
 */
#include "core/sales/DayLedger.h"
#include "core/base/DisplayTexts.h"
#include "core/base/SqlLiterals.h"
#include "core/db/Database.h"
#include "core/reports/ReportTexts.h"

namespace {
QString between(const LedgerRange& r) {
    return QStringLiteral("Between ") + sqlDateTime(r.start) + QStringLiteral(" and ") + sqlDateTime(r.end);
}
// Keeps the rows whose net is null. The text starts with "and", so it has to follow a complete
// condition. Expenses::insert stores Net as 0, so this filter would drop those entries if it were
// added to the expense query.
QString netFilter(const LedgerRange& r) { return r.withHidden ? QString() : QStringLiteral(" and (net is null) "); }

// The same codes, 1 to 3, that the month ledger sums as room charges.
bool isStayType(int inType) { return inType >= 1 && inType <= 3; }
}

namespace DayLedgerSql {
// Every grouped list names its order: the order grouping gives is no promise.
QString roomSales(const LedgerRange& r) {
    return QStringLiteral("Select InType, Count(*), Sum(InMoney) From Enter Where (InTime ") + between(r) +
           QStringLiteral(") ") + netFilter(r) + QStringLiteral(" Group by InType Order by InType ");
}
QString goodsSales(const LedgerRange& r) {
    return QStringLiteral("Select GSeq, Count(*), Sum(Cost) From Cash  Where (ATime ") + between(r) +
           QStringLiteral(") ") + netFilter(r) + QStringLiteral(" Group by GSeq Order by GSeq ");
}
// Expenses belong to the business, not to a stay: never hidden.
QString expenses(const LedgerRange& r) {
    return QStringLiteral("Select Name, Count(*), Sum(Price) From Expense  Where ATime ") + between(r) +
           QStringLiteral(" Group by Name Order by Name ");
}
}

// The two title rows come first, then as many rows as the longer list has: 3 sales and 5 expenses
// give 2 + 5 = 7, and two empty lists give 2.
int DayLedger::totalsRow() const { return 2 + int(std::max(sales.size(), expenses.size())); }

QString DayLedger::rangeText() const {
    return shortDateTimeText(start) + QStringLiteral(" ~ ") + shortDateTimeText(end);
}

// The amount goes negative when expenses exceed sales: 50,000 less 80,000 is -30,000.
QString DayLedger::settlementText() const { return QStringLiteral("정산금액 ₩") + amountText(settlement()); }

DayLedger buildDayLedger(Database& db, const QHash<int, QString>& goodsNames, const LedgerRange& range) {
    DayLedger ledger;
    ledger.start = range.start;
    ledger.end = range.end;
    for (const DbRow& v : db.read(DayLedgerSql::roomSales(range)).rows) {
        DayLedgerLine line{v[0].toInt(), QString(), v[1].toInt64(), v[2].toInt64()};
        // In-type codes and goods numbers share one numbering in the goods table, so the same hash
        // names both kinds of line.
        line.name = goodsNames.value(line.key);
        line.inTotal = isStayType(line.key);
        line.amountText = line.inTotal ? amountText(line.amount) : groupedAmount(line.amount);
        // A line with another in-type code is still listed with its count and amount, but the
        // settlement leaves it out.
        if (line.inTotal) ledger.salesTotal += line.amount;
        ledger.sales << line;
    }
    // Charges go into the same list after the room lines, so the row numbers run on. Their inTotal
    // keeps its default of true, as each of them is summed.
    for (const DbRow& v : db.read(DayLedgerSql::goodsSales(range)).rows) {
        DayLedgerLine line{v[0].toInt(), QString(), v[1].toInt64(), v[2].toInt64()};
        line.name = goodsNames.value(line.key); // a deleted item leaves its charges without a name
        line.amountText = amountText(line.amount);
        ledger.salesTotal += line.amount;
        ledger.sales << line;
    }
    for (const DbRow& v : db.read(DayLedgerSql::expenses(range)).rows) {
        // Expenses are grouped by name and carry no number, so the key is 0 and the name comes
        // straight from the query.
        DayLedgerLine line{0, v[0].toText(), v[1].toInt64(), v[2].toInt64()};
        line.amountText = amountText(line.amount);
        ledger.expenseTotal += line.amount;
        ledger.expenses << line;
    }
    return ledger;
}

// Matches the words anywhere in the name, so a catalogue item whose own name contains one of them
// counts as well.
bool isCancelOrExchange(const QString& itemName) {
    return itemName.contains(QStringLiteral("취소")) || itemName.contains(QStringLiteral("교체"));
}

QStringList dayLedgerGroupRow() {
    // Creates all nine cells empty, so that the two captions can be set by index.
    QStringList row(DayLedgerColumn::Count);
    row[DayLedgerColumn::SaleCount] = QStringLiteral("판  매");
    row[DayLedgerColumn::ExpenseItem] = QStringLiteral("지  출");
    return row;
}

QStringList dayLedgerHeads() {
    return {QStringLiteral("순번"), QStringLiteral("품목"), QStringLiteral("건수"), QStringLiteral("금액"), QString(),
            QStringLiteral("순번"), QStringLiteral("품목"), QStringLiteral("건수"), QStringLiteral("금액")};
}

QVector<int> dayLedgerWidths() { return {55, 130, 55, 100, 1, 55, 130, 55, 100}; }

QVector<QStringList> DayLedger::gridRows() const {
    using namespace DayLedgerColumn;
    // All rows are created up front with nine empty cells, so the shorter list simply leaves its
    // side blank. With 2 sales and 4 expenses the totals are in row 6, and the sales cells of rows
    // 4 and 5 stay empty.
    QVector<QStringList> rows(totalsRow() + 1, QStringList(Count));
    rows[0] = dayLedgerGroupRow();
    rows[1] = dayLedgerHeads();
    for (int i = 0; i < sales.size(); ++i) {
        QStringList& row = rows[2 + i];
        row[SaleNumber] = QString::number(i + 1);
        row[SaleItem] = sales[i].name;
        row[SaleCount] = QString::number(sales[i].count);
        row[SaleAmount] = sales[i].amountText;
    }
    for (int i = 0; i < expenses.size(); ++i) {
        QStringList& row = rows[2 + i];
        row[ExpenseNumber] = QString::number(i + 1);
        row[ExpenseItem] = expenses[i].name;
        row[ExpenseCount] = QString::number(expenses[i].count);
        row[ExpenseAmount] = expenses[i].amountText;
    }
    QStringList& totals = rows[totalsRow()];
    totals[SaleNumber] = QStringLiteral("합계");
    totals[SaleAmount] = amountText(salesTotal);
    totals[ExpenseNumber] = QStringLiteral("합계");
    totals[ExpenseAmount] = amountText(expenseTotal);
    return rows;
}

ReportPage dayLedgerPage(const DayLedger& ledger, const QString& dateText) {
    using A = ReportColumn::Align;
    ReportPage page;
    page.form = ReportPage::Form::DayInOut;
    page.title = QStringLiteral("일 판매/지출");
    page.dateText = dateText;
    page.landscape = false;
    page.bandHeight = 20;
    page.lineTop = 18;
    // One entry for each grid column in the same order; the fifth, 1 wide, is the spacer.
    page.columns = {{10, 55, A::Left},  {70, 125, A::Left},  {200, 75, A::Right},
                    {280, 64, A::Right}, {300, 1, A::Left},   {350, 55, A::Left},
                    {410, 125, A::Left}, {540, 75, A::Right}, {620, 95, A::Right}};
    // Only the group captions become the page heads. The row of column names stays in as the first
    // of page.rows, and the totals row is the last.
    const QVector<QStringList> rows = ledger.gridRows();
    page.heads = rows.first();
    page.rows = rows.mid(1);
    return page;
}
