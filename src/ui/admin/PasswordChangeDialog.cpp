/*
 * Takes the old password and the new one twice and passes them, with the account's position, to
 * changeOperatorPassword. The constructor builds the form from a small table of rows;
 * changePassword runs on the OK button and closes the dialog only when that call returns true.
 */
#include "ui/admin/PasswordChangeDialog.h"
#include "core/admin/OperatorLogin.h"
#include "core/db/Database.h"
#include "core/base/MessageBoxes.h"
#include "ui/common/TypedText.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

PasswordChangeDialog::PasswordChangeDialog(QWidget* owner, int position, RoomList* roomList)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      position_(position), roomList_(roomList) {
    setWindowTitle(QStringLiteral("비밀번호 변경"));
    setFixedSize(330, 140);
    // The table holds the addresses of the member pointers, so the loop below sets the fields
    // themselves: the first row fills oldPasswordLabel and oldPasswordEdit.
    const struct { const char* caption; QLabel** label; QLineEdit** edit; } rows[] = {
        {"기존비밀번호", &oldPasswordLabel, &oldPasswordEdit},
        {"새비밀번호", &newPasswordLabel, &newPasswordEdit},
        {"새비밀번호확인", &repeatPasswordLabel, &repeatPasswordEdit},
    };
    // The edits start at 12, 44 and 76; the last one ends at 100, just above the buttons at 106.
    int top = 12;
    for (const auto& row : rows) {
        *row.label = new QLabel(QString::fromUtf8(row.caption), this);
        (*row.label)->setGeometry(12, top + 3, 100, 20);
        *row.edit = new QLineEdit(this);
        (*row.edit)->setEchoMode(QLineEdit::Password);
        (*row.edit)->setGeometry(115, top, 200, 24);
        top += 32;
    }
    okButton = new QPushButton(QStringLiteral("확인"), this);
    okButton->setGeometry(115, 106, 96, 26);
    okButton->setDefault(true);
    closeButton = new QPushButton(QStringLiteral("닫기"), this);
    closeButton->setGeometry(219, 106, 96, 26);
    closeButton->setAutoDefault(false);
    connect(okButton, &QPushButton::clicked, this, &PasswordChangeDialog::changePassword);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

void PasswordChangeDialog::changePassword() {
    // Without a room list there is nothing to change the password in, and the button does nothing.
    if (!roomList_) return;
    // The password is hashed from its CP949 bytes: a character without a
    // code there would turn into "?" and match any other such character.
    if (!typedTextsFit({{QStringLiteral("새비밀번호"), newPasswordEdit->text(), 0, newPasswordEdit}})) return;
    // A false result leaves the dialog open with the typed texts in place, and so does a DbError
    // once its message is closed.
    try {
        if (changeOperatorPassword(*roomList_, position_, oldPasswordEdit->text(), newPasswordEdit->text(),
                                   repeatPasswordEdit->text()))
            accept();
    } catch (const DbError& e) {
        // Reloading the accounts failed: the list still holds what it held.
        showInfo(e.text);
    }
}
