#pragma once
// The password check of the operator accounts.
#include "core/settings/Lookups.h"
#include <QString>

// Password of account k (0-based position in `accounts`).
bool checkOperatorPassword(const QList<OperatorAccount>& accounts, int k, const QString& text);
