/*
 * Takes the old password and the new one twice, and passes them to ChangeOperatorPassword for the
 * account given at construction. The dialog closes only when that call returns true; otherwise it
 * stays open with the typed texts. Database errors are shown as a message and do not leave the
 * click handler.
 */
#include "ui/admin/FormPassChange.h"
#include "core/admin/OperatorLogin.h"
#include "core/db/Database.h"
#include "core/base/MessageBoxes.h"
#include "ui/common/TypedText.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TForm_PassChange::TForm_PassChange(QWidget* owner, int position, TRoomList* roomList)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      position_(position), roomList_(roomList) {
    setWindowTitle(QStringLiteral("비밀번호 변경"));
    setFixedSize(330, 140);
    // The table holds the addresses of the member pointers, so the loop below sets the members
    // themselves. A new row here needs its own label and edit members.
    const struct { const char* caption; QLabel** label; QLineEdit** edit; } rows[] = {
        {"기존비밀번호", &lbl_OldPass, &edt_OldPass},
        {"새비밀번호", &lbl_NewPass, &edt_NewPass},
        {"새비밀번호확인", &lbl_NewPass2, &edt_NewPass2},
    };
    int top = 12;
    for (const auto& row : rows) {
        *row.label = new QLabel(QString::fromUtf8(row.caption), this);
        (*row.label)->setGeometry(12, top + 3, 100, 20);
        *row.edit = new QLineEdit(this);
        (*row.edit)->setEchoMode(QLineEdit::Password);
        (*row.edit)->setGeometry(115, top, 200, 24);
        // The rows start at 12, 44 and 76; the last field ends at 100, just above the buttons at
        // 106, so a fourth row would need a taller dialog.
        top += 32;
    }
    btn_OK = new QPushButton(QStringLiteral("확인"), this);
    btn_OK->setGeometry(115, 106, 96, 26);
    btn_OK->setDefault(true);
    btn_Close = new QPushButton(QStringLiteral("닫기"), this);
    btn_Close->setGeometry(219, 106, 96, 26);
    btn_Close->setAutoDefault(false);
    connect(btn_OK, &QPushButton::clicked, this, &TForm_PassChange::btn_OKClick);
    connect(btn_Close, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm_PassChange::btn_OKClick() {
    if (!roomList_) return;
    // The password is hashed from its CP949 bytes: a character without a
    // code there would turn into "?" and match any other such character.
    if (!TypedTextsFit({{QStringLiteral("새비밀번호"), edt_NewPass->text(), 0, edt_NewPass}})) return;
    try {
        if (ChangeOperatorPassword(*roomList_, position_, edt_OldPass->text(), edt_NewPass->text(),
                                   edt_NewPass2->text()))
            accept();
    } catch (const DbError& e) {
        // Reloading the accounts failed: the list still holds what it held.
        ShowInfo(e.text);
    }
}
