#include "core/settings/OperatorPassword.h"
#include "core/base/TextHelpers.h"
#include "core/settings/PasswordHash.h"
#include "core/settings/RunState.h"

bool CheckOperatorPassword(int k, const QString& text) {
    if (k < 0 || k >= OperatorAccounts.size()) return false;
    // Account k's own value: two accounts with the same ID must not share a password.
    const QString& entry = OperatorAccounts.at(k);
    const QString stored = entry.mid(entry.indexOf(u'=') + 1);
    if (IsHashedPassword(stored)) return VerifyOperatorPassword(stored, text);
    return UpperAscii(stored) == UpperAscii(text);
}
