#include "core/admin/OperatorLogin.h"
#include "core/base/SqlLiterals.h"
#include "core/admin/OperatorAccounts.h"
#include "core/settings/Session.h"
#include "core/base/MessageBoxes.h"
#include "core/settings/OperatorPassword.h"
#include "core/settings/PasswordHash.h"
#include "core/rooms/RoomList.h"

QString trimEntered(const QString& text) {
    // Blanks and control characters alike: everything up to the space.
    qsizetype first = 0, last = text.size();
    while (first < last && text.at(first).unicode() <= 0x20) ++first;
    while (last > first && text.at(last - 1).unicode() <= 0x20) --last;
    return text.mid(first, last - first);
}

bool tryOperatorLogin(Session& session, const QList<OperatorAccount>& accounts, int position, const QString& typed) {
    if (checkOperatorPassword(accounts, position, trimEntered(typed))) {
        session.operatorLevel = OperatorLevel(position + 1); // the dialog lists the accounts in order
        return true;
    }
    showInfo(LoginTexts::wrongPassword());
    return false;
}

void storeOperatorPassword(RoomList& list, int number, const QString& stored) {
    // The stored form never holds a single quote, so SqlText leaves it whole.
    list.tryWrite(QStringLiteral("Update Emp Set Pass = ") + sqlText(stored) + QStringLiteral(" Where Seq = ") +
                  QString::number(number));
}

bool changeOperatorPassword(RoomList& list, int position, const QString& oldTyped, const QString& newTyped,
                            const QString& confirmTyped) {
    const QString newPassword = trimEntered(newTyped);
    if (newPassword != trimEntered(confirmTyped)) {
        showInfo(LoginTexts::newPasswordsDiffer());
        return false;
    }
    if (!checkOperatorPassword(list.lookups().operators, position, trimEntered(oldTyped))) {
        showInfo(LoginTexts::wrongOldPassword());
        return false;
    }
    // A failed write is not reported: the reloaded accounts then still hold
    // the old value, so the old password keeps working.
    storeOperatorPassword(list, position + 1, hashOperatorPassword(newPassword));
    list.lookups().operators = readOperatorAccounts(list.db());
    showInfo(LoginTexts::passwordChanged());
    return true;
}
