#pragma once
// The operator accounts (Emp rows 1 to 4) as the login dialog offers them.
#include "core/settings/Lookups.h"

class Database;

// ID and stored password of every account, in number order. Throws DbError
// when the database refused.
QList<OperatorAccount> readOperatorAccounts(Database& db);
