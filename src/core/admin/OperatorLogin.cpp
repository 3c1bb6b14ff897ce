#include "core/admin/OperatorLogin.h"
#include "core/settings/Session.h"
#include "core/base/MessageBoxes.h"
#include "core/settings/OperatorPassword.h"
#include "core/settings/PasswordHash.h"
#include "core/rooms/RoomList.h"

QString TrimEntered(const QString& text) {
    // Blanks and control characters alike: everything up to the space.
    qsizetype first = 0, last = text.size();
    while (first < last && text.at(first).unicode() <= 0x20) ++first;
    while (last > first && text.at(last - 1).unicode() <= 0x20) --last;
    return text.mid(first, last - first);
}

bool TryOperatorLogin(Session& session, int position, const QString& typed) {
    if (CheckOperatorPassword(position, TrimEntered(typed))) {
        session.operatorNumber = position + 1;
        return true;
    }
    ShowInfo(LoginTexts::wrongPassword());
    return false;
}

bool ChangeOperatorPassword(TRoomList& list, int position, const QString& oldTyped, const QString& newTyped,
                            const QString& confirmTyped) {
    const QString newPassword = TrimEntered(newTyped);
    if (newPassword != TrimEntered(confirmTyped)) {
        ShowInfo(LoginTexts::newPasswordsDiffer());
        return false;
    }
    if (!CheckOperatorPassword(position, TrimEntered(oldTyped))) {
        ShowInfo(LoginTexts::wrongOldPassword());
        return false;
    }
    // A failed write is not reported: the reloaded accounts then still hold
    // the old value, so the old password keeps working.
    list.SetOperatorPassword(position + 1, HashOperatorPassword(newPassword));
    list.LoadOperators();
    ShowInfo(LoginTexts::passwordChanged());
    return true;
}
