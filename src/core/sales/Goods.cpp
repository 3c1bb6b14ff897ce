#include "core/sales/Goods.h"
#include "core/db/Database.h"

QHash<int, QString> Goods::Names(Database& db) {
    QHash<int, QString> names;
    for (const DbRow& row : db.read(QStringLiteral("Select Seq, Name From Goods ")).rows)
        names.insert(row[0].toInt(), row[1].toText());
    return names;
}
