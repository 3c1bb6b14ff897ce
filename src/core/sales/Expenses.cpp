/*
 * Builds the SQL that reads and writes expense rows, and turns a time range of them into display
 * rows with a total. Insert and update pass their values through the same helpers, so text is
 * trimmed and numbers are clamped whatever the caller sends. In an ExpenseList, rows and seqs grow
 * together, so one index finds both the shown row and its entry number.
 */
#include "core/sales/Expenses.h"
#include "core/base/SqlLiterals.h"
#include "core/db/Database.h"
#include "core/reports/ReportTexts.h"

namespace {
QString stored(const QString& text) { return sqlText(text.trimmed()); }
QString num(qint64 v) { return QString::number(v); }
// A quantity of 0 or less is stored as 1, the smallest an entry can have.
int qtyOf(int q) { return std::clamp(q, 1, Expenses::MaxQty); }
int amountOf(int a) { return std::clamp(a, 0, Expenses::MaxAmount); }
}

QStringList ExpenseList::totals() const {
    return {QStringLiteral("합계"), QString(), QString(), amountText(total), QString()};
}

namespace Expenses {
// Clamping comes before the narrowing to int: 300,000 × 50 = 15,000,000 becomes 10,000,000.
int amountFor(qint64 price, qint64 qty) { return int(std::clamp<qint64>(price * qty, 0, MaxAmount)); }

ExpenseList entriesIn(Database& db, const LedgerRange& range) {
    ExpenseList list;
    const DbResult r = db.read(QStringLiteral("Select Name, Qty, Price, Etc, Seq From Expense  Where ATime Between ") +
                               sqlDateTime(range.start) + QStringLiteral(" and ") + sqlDateTime(range.end) +
                               QStringLiteral(" Order by ATime, Seq "));
    for (const DbRow& v : r.rows) {
        // The size is taken before the row is appended, so the first row is numbered 1.
        list.rows << QStringList{num(list.rows.size() + 1), v[0].toText(), v[1].toText(), amountText(v[2].toInt64()),
                                 v[3].toText()};
        list.seqs << v[4].toInt();
        // Price already covers the whole entry, so it is summed without multiplying by the
        // quantity.
        list.total += v[2].toInt64();
    }
    return list;
}

QStringList heads() {
    return {QStringLiteral("순번"), QStringLiteral("품목"), QStringLiteral("수량"), QStringLiteral("금액"),
            QStringLiteral("메모")};
}
QVector<int> widths() { return {60, 150, 70, 70, 260}; }

std::optional<ExpenseEntry> read(Database& db, int seq) {
    const DbResult r = db.read(QStringLiteral("Select Name, Qty, Price, Etc From Expense Where Seq = ") + num(seq));
    if (r.isEmpty()) return std::nullopt;
    const DbRow& v = r.rows.first();
    return ExpenseEntry{seq, v[0].toText(), v[1].toInt(), v[2].toInt(), v[3].toText()};
}

int insert(Database& db, const ExpenseEntry& e) {
    const DbResult r = db.writeReturning(
        QStringLiteral("Insert Into Expense(Name, Price, Qty, ATime, Etc, Net)  Values(") + stored(e.name) +
        QStringLiteral(", ") + num(amountOf(e.price)) + QStringLiteral(", ") + num(qtyOf(e.qty)) + u',' +
        sqlDateTime(Clock::now()) + QStringLiteral(", ") + stored(e.etc) + QStringLiteral(", 0) Returning Seq"));
    // Without a returned row there is no number to hand back, and 0 would mean an entry that is
    // not stored yet.
    if (r.isEmpty()) throw DbError(QStringLiteral("Insert Into Expense returned no number"));
    return r.value(0, 0).toInt();
}

void update(Database& db, const ExpenseEntry& e) {
    db.write(QStringLiteral("Update Expense Set Name = ") + stored(e.name) + QStringLiteral(", Price = ") +
             num(amountOf(e.price)) + QStringLiteral(", Qty = ") + num(qtyOf(e.qty)) + QStringLiteral(", Etc = ") +
             stored(e.etc) + QStringLiteral(" Where seq = ") + num(e.seq));
}

void remove(Database& db, int seq) { db.write(QStringLiteral("Delete From Expense Where Seq = ") + num(seq)); }
}
