#include "ui/admin/QtLoginPrompt.h"
#include "ui/admin/FormPass.h"

bool QtLoginPrompt::showLogin(Session& session, int position) {
    TForm_Pass form(owner_, session, position, roomList_);
    return form.exec() == QDialog::Accepted;
}
