#include "ui/admin/QtLoginPrompt.h"
#include "ui/admin/LoginDialog.h"

bool QtLoginPrompt::showLogin(Session& session, int position) {
    LoginDialog form(owner_, session, position, roomList_);
    return form.exec() == QDialog::Accepted;
}
