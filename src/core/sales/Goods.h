#pragma once
// The goods table: sale goods (mode 1) and expense items (mode 2) under one
// numbering. Rows 1 to 10 belong to the system: 1-8 name the in-types and
// closing codes of the stays, so that the ledgers can name room sales by
// their in-type code.
#include <QHash>
#include <QString>

class Database;

namespace Goods {
constexpr int LastReservedSeq = 10;

// Every goods row's name by its number, reserved rows included.
QHash<int, QString> Names(Database& db);
}
