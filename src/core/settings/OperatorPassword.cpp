#include "core/settings/OperatorPassword.h"
#include "core/base/TextHelpers.h"
#include "core/settings/PasswordHash.h"

bool checkOperatorPassword(const QList<OperatorAccount>& accounts, int k, const QString& text) {
    if (k < 0 || k >= accounts.size()) return false;
    // Account k's own value: two accounts with the same ID must not share a password.
    const QString& stored = accounts.at(k).storedPassword;
    if (isHashedPassword(stored)) return verifyOperatorPassword(stored, text);
    return upperAscii(stored) == upperAscii(text);
}
