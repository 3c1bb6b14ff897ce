/*
 * Shows a LoginDialog modally and returns true only when it was accepted.
 */
#include "ui/admin/QtLoginPrompt.h"
#include "ui/admin/LoginDialog.h"
#include "core/rooms/RoomList.h"

bool QtLoginPrompt::showLogin(Session& session, int position) {
    // Static because the dialog keeps a reference to the list it is given, not a copy.
    static const QList<OperatorAccount> none;
    LoginDialog form(owner_, session, roomList_ ? roomList_->lookups().operators : none, position, roomList_);
    return form.exec() == QDialog::Accepted;
}
