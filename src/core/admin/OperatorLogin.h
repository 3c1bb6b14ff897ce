#pragma once
// Operator login and password change, without any window: the dialogs hand
// over what was typed and close when these say so.
#include "core/settings/Lookups.h"
#include <QString>

class RoomList;
struct Session;

// Typed text without leading and trailing blanks and control characters.
QString trimEntered(const QString& text);

// Login of account `position` (0-3 in `accounts`) with the typed password. On success the
// account becomes the session's operator (position + 1); otherwise the operator is
// told the password is wrong and nothing changes.
bool tryOperatorLogin(Session& session, const QList<OperatorAccount>& accounts, int position, const QString& typed);

// Password change of account `position` (0-3), checked in this order: the two
// new entries must agree byte for byte (letter case counts), then the old
// password must be right. The new one is stored hashed and the accounts are
// reloaded. Every outcome is told to the operator; true when the dialog may
// close. The login state is not touched.
// Stores the password of operator `number` (Emp.Seq 1..4) in its stored
// form; a failed write is rolled back and logged, the caller is not told.
void storeOperatorPassword(RoomList& list, int number, const QString& stored);
bool changeOperatorPassword(RoomList& list, int position, const QString& oldTyped, const QString& newTyped,
                            const QString& confirmTyped);

namespace LoginTexts {
inline QString wrongPassword() { return QStringLiteral("비밀번호가 맞지 않습니다."); }
inline QString newPasswordsDiffer() {
    return QStringLiteral("새비빌번호와 새비밀번호확인이 서로 다릅니다. 똑같이 입력해 주십시오.");
}
inline QString wrongOldPassword() { return QStringLiteral("기존비밀번호가 맞지 않습니다."); }
inline QString passwordChanged() { return QStringLiteral("비빌번호가 성공적으로 변경되었습니다!."); }
}
