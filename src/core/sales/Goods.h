#pragma once
// The goods catalogue: sale goods (mode 1), which the extra-charge dialog
// offers, and expense items (mode 2), which the expense book offers, in one
// table under one numbering. Rows 1 to 10 belong to the system (1-8 name the
// in-types and closing codes, so that the ledgers name room sales by their
// in-type code): they are never listed, read, changed or deleted here.
//
// Names are unique within a mode, compared as stored (trimmed, single quotes
// dropped by SqlText). Every write runs in its own transaction; a refused
// write throws DbError and changes nothing.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

class Database;

struct GoodsItem {
    int seq = 0; // 0: not stored yet
    QString name;
    int inPrice = 0;  // purchase price of sale goods; the price of an expense item
    int outPrice = 0; // sale price of sale goods; 0 for expense items
    int mode = 1;
    QString etc;
};

struct ExpenseChoice {
    int seq = 0;
    QString name;
    int price = 0;
};

namespace Goods {
constexpr int LastReservedSeq = 10;
constexpr int SaleMode = 1, expenseMode = 2;
constexpr int MaxPrice = 1000000; // the price fields' upper limit
constexpr int NameBytes = 40, EtcBytes = 200;

// Every goods row's name by its number, reserved rows included.
QHash<int, QString> names(Database& db);

// List rows in name order. Sale goods: number, name, sale price, purchase
// price, memo; expense items: number, name, price, memo. Prices "###,##0".
QVector<QStringList> saleRows(Database& db);
QVector<QStringList> expenseItemRows(Database& db);
QStringList saleHeads();
QVector<int> saleWidths();
QStringList expenseItemHeads();
QVector<int> expenseItemWidths();

// None for a reserved row or one that is gone.
std::optional<GoodsItem> read(Database& db, int seq);

enum class SaveResult { Saved, DuplicateName };
// Insert (seq 0) or update, the duplicate test (another row of the same
// mode, another number) in the same transaction. Throws DbError when the
// database refused.
SaveResult save(Database& db, const GoodsItem& item);
// Throws DbError when the database refused. Charges and expenses that refer
// to the item keep their rows.
void remove(Database& db, int seq);

QString duplicateNameMessage(int mode);
QString deleteQuestion(); // "선택한 상품정보를 삭제 하시겠습니까?"

// The expense items the expense entry offers, by name.
QVector<ExpenseChoice> expenseChoices(Database& db);
}
