#pragma once
// The expense book ("지출내역"): entries of an expense item, a quantity, the
// amount of the whole entry and a memo, stamped when they were entered. An
// entry keeps the item's name, not its number: renaming or deleting the
// catalogue item leaves the entries as they were. Every write runs in its own
// transaction; a refused write throws DbError and changes nothing.
#include "core/base/DateTime.h"
#include "core/sales/DayLedger.h"
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

class Database;

struct ExpenseEntry {
    int seq = 0; // 0: not stored yet
    QString name;
    int qty = 1;
    int price = 0; // the amount of the whole entry
    QString etc;
};

struct ExpenseList {
    QVector<QStringList> rows; // number, name, quantity, amount, memo
    QVector<int> seqs;         // the entry of each row
    qint64 total = 0;
    QStringList totals() const; // "합계" and the total under "금액"
};

namespace Expenses {
constexpr int MaxQty = 9999, MaxAmount = 10000000, AmountStep = 1000;
constexpr int EtcBytes = 200;

// Price × quantity in 64 bits, clamped into 0..MaxAmount.
int amountFor(qint64 price, qint64 qty);

// The entries of a business day in the order they were entered.
ExpenseList entriesIn(Database& db, const LedgerRange& range);
QStringList heads();
QVector<int> widths();

std::optional<ExpenseEntry> read(Database& db, int seq);
// Stamped with the clock's now, not with the day the list shows; returns
// the new entry's number.
int insert(Database& db, const ExpenseEntry& e);
// The entry keeps its time stamp.
void update(Database& db, const ExpenseEntry& e);
void remove(Database& db, int seq);
}
