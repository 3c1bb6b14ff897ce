#include "ui/admin/QtLoginPrompt.h"
#include "ui/admin/FormPass.h"

bool QtLoginPrompt::showLogin(int position) {
    TForm_Pass form(owner_, position, roomList_);
    return form.exec() == QDialog::Accepted;
}
