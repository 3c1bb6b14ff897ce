/*
 * Lists, reads and edits one table whose Mode column separates sale goods from expense items. The
 * lists skip the reserved numbers, whereas names includes them because the day ledger looks up
 * in-type codes there. Saving checks for a duplicate and writes inside one transaction; removal is
 * a single statement. Texts and prices go through the same small helpers on insert and update.
 */
#include "core/sales/Goods.h"
#include "core/base/SqlLiterals.h"
#include "core/db/Database.h"
#include "core/reports/ReportTexts.h"

namespace Goods {
namespace {
QString stored(const QString& text) { return sqlText(text.trimmed()); }
QString num(qint64 v) { return QString::number(v); }
int price(int v) { return std::clamp(v, 0, MaxPrice); }

// Compares the name in the form it would be stored, so surrounding blanks do not hide a duplicate.
// An update passes its own number as exceptSeq, otherwise saving an item under its unchanged name
// would be refused.
bool nameTaken(Transaction& tx, const QString& name, int mode, int exceptSeq) {
    const DbResult r = tx.exec(QStringLiteral("Select Count(*) From Goods Where (Name = ") + stored(name) +
                               QStringLiteral(") and (Mode = ") + num(mode) + QStringLiteral(") and (Seq <> ") +
                               num(exceptSeq) + QStringLiteral(")"));
    return !r.isEmpty() && r.value(0, 0).toInt() > 0;
}
}

QHash<int, QString> names(Database& db) {
    QHash<int, QString> names;
    for (const DbRow& row : db.read(QStringLiteral("Select Seq, Name From Goods ")).rows)
        names.insert(row[0].toInt(), row[1].toText());
    return names;
}

// The selected columns follow the order of saleHeads and saleWidths; a column added to one has to
// be added to all three.
QVector<QStringList> saleRows(Database& db) {
    QVector<QStringList> rows;
    // Seq settles equal names, which another desk's write may still produce.
    for (const DbRow& r : db.read(QStringLiteral("Select Seq, Name, OutPrice, InPrice, Etc From Goods  Where (Seq > 10) "
                                                 "and (Mode = 1) Order by Name, Seq "))
                              .rows)
        rows << QStringList{r[0].toText(), r[1].toText(), amountText(r[2].toInt64()), amountText(r[3].toInt64()),
                            r[4].toText()};
    return rows;
}

QVector<QStringList> expenseItemRows(Database& db) {
    QVector<QStringList> rows;
    // An expense item has a single price, kept in InPrice, so OutPrice is not read here.
    for (const DbRow& r : db.read(QStringLiteral("Select Seq, Name, InPrice, Etc From Goods  Where (Seq > 10) and "
                                                 "(Mode = 2) Order by Name, Seq "))
                              .rows)
        rows << QStringList{r[0].toText(), r[1].toText(), amountText(r[2].toInt64()), r[3].toText()};
    return rows;
}

QStringList saleHeads() {
    return {QStringLiteral("상품코드"), QStringLiteral("상품명"), QStringLiteral("판매가격"), QStringLiteral("구입가격"),
            QStringLiteral("메모")};
}
QVector<int> saleWidths() { return {70, 150, 70, 70, 250}; }
QStringList expenseItemHeads() {
    return {QStringLiteral("상품코드"), QStringLiteral("상품명"), QStringLiteral("가격"), QStringLiteral("메모")};
}
QVector<int> expenseItemWidths() { return {70, 150, 150, 200}; }

std::optional<GoodsItem> read(Database& db, int seq) {
    // Reserved numbers are turned away before the database is asked.
    if (seq <= LastReservedSeq) return std::nullopt;
    const DbResult r =
        db.read(QStringLiteral("Select Name, Outprice, InPrice, Etc, Mode From Goods Where Seq = ") + num(seq));
    if (r.isEmpty()) return std::nullopt;
    const DbRow& row = r.rows.first();
    // The query returns the sale price before the purchase price, while GoodsItem declares inPrice
    // first; that is why index 2 comes before index 1.
    return GoodsItem{seq, row[0].toText(), row[2].toInt(), row[1].toInt(), row[4].toInt(), row[3].toText()};
}

SaveResult save(Database& db, const GoodsItem& item) {
    // Checked before the transaction opens. The 0 of a new item passes; other numbers up to 10
    // throw, unlike remove, which returns silently for them.
    if (item.seq != 0 && item.seq <= LastReservedSeq)
        throw DbError(QStringLiteral("goods row ") + num(item.seq) + QStringLiteral(" belongs to the system"));
    // An expense item is stored with a sale price of 0, whatever the caller filled in.
    const int outPrice = item.mode == expenseMode ? 0 : price(item.outPrice);
    Transaction tx(db, Transaction::Isolation::ReadCommitted);
    // Nothing has been written at this point, so leaving without a commit loses nothing.
    if (nameTaken(tx, item.name, item.mode, item.seq)) return SaveResult::DuplicateName;
    if (item.seq == 0) {
        tx.exec(QStringLiteral("Insert Into Goods(Name, InPrice, OutPrice, Mode, Etc)  Values( ") + stored(item.name) +
                QStringLiteral(", ") + num(price(item.inPrice)) + QStringLiteral(", ") + num(outPrice) + u',' +
                num(item.mode) + QStringLiteral(", ") + stored(item.etc) + QStringLiteral(") "));
    } else {
        // Mode is not among the updated columns, so an item stays in its catalogue. The duplicate
        // test above uses item.mode, so the caller has to pass the mode the row already has.
        tx.exec(QStringLiteral("Update Goods Set Name = ") + stored(item.name) + QStringLiteral(", Inprice = ") +
                num(price(item.inPrice)) + QStringLiteral(", OutPrice = ") + num(outPrice) + QStringLiteral(", Etc = ") +
                stored(item.etc) + QStringLiteral(" Where seq = ") + num(item.seq));
    }
    tx.commit();
    return SaveResult::Saved;
}

void remove(Database& db, int seq) {
    // Keeps the rows that give the ledgers their in-type names.
    if (seq <= LastReservedSeq) return;
    db.write(QStringLiteral("Delete From Goods Where Seq = ") + num(seq));
}

// The two texts differ only in the suggested suffix: a letter for expense items, a digit
// otherwise.
QString duplicateNameMessage(int mode) {
    return mode == expenseMode ? QStringLiteral("이름이 중복 되었습니다. '연장요금A' 형식으로 수정해서 등록 하십시오.")
                               : QStringLiteral("이름이 중복 되었습니다. '연장요금2' 형식으로 수정해서 등록 하십시오.");
}

QString deleteQuestion() { return QStringLiteral("선택한 상품정보를 삭제 하시겠습니까?"); }

QVector<ExpenseChoice> expenseChoices(Database& db) {
    QVector<ExpenseChoice> out;
    // Name alone would leave the order of equal names open; Seq settles it, as in the lists above.
    for (const DbRow& r :
         db.read(QStringLiteral("Select Seq, Name, InPrice From Goods Where Mode = 2 and Seq > 10 Order by Name, Seq ")).rows)
        out << ExpenseChoice{r[0].toInt(), r[1].toText(), r[2].toInt()};
    return out;
}
}
