/*
 * Reads the accounts in Seq order, because login and password change take list position plus one
 * as the operator's number.
 */
#include "core/admin/OperatorAccounts.h"
#include "core/db/Database.h"

QList<OperatorAccount> readOperatorAccounts(Database& db) {
    QList<OperatorAccount> accounts;
    for (const DbRow& row : db.read(QStringLiteral("Select ID, PASS From Emp Where Seq < 5 Order by Seq")).rows)
        accounts.append({row[0].toText(), row[1].toText()});
    return accounts;
}
