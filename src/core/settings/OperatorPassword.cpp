#include "core/settings/OperatorPassword.h"
#include "core/base/TextHelpers.h"
#include "core/settings/PasswordHash.h"
#include "core/settings/RunState.h"

bool checkOperatorPassword(int k, const QString& text) {
    if (k < 0 || k >= operatorAccounts.size()) return false;
    // Account k's own value: two accounts with the same ID must not share a password.
    const QString& entry = operatorAccounts.at(k);
    const QString stored = entry.mid(entry.indexOf(u'=') + 1);
    if (isHashedPassword(stored)) return verifyOperatorPassword(stored, text);
    return upperAscii(stored) == upperAscii(text);
}
