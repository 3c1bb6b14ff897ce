/*
 * Asks for an operator account and its password and closes with accept only when TryOperatorLogin
 * succeeds. The constructor builds the fixed layout and fills the account list; showEvent adds the
 * keypad on first show and selects the starting account. The password change runs as a nested
 * dialog for the account selected at that moment.
 */
#include "ui/admin/FormPass.h"
#include "ui/common/EntryHelpers.h"
#include "ui/admin/FormPassChange.h"
#include "core/admin/OperatorLogin.h"
#include "ui/admin/WidgetKeyPad.h"
#include "core/settings/RunState.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TForm_Pass::TForm_Pass(QWidget* owner, Session& session, int position, TRoomList* roomList)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      session_(session), position_(position), roomList_(roomList) {
    setWindowTitle(QStringLiteral("사용자 확인"));
    setFixedSize(358, 143);

    lbl_Id = new QLabel(QStringLiteral("아이디"), this);
    lbl_Id->setGeometry(12, 14, 60, 20);
    cbox_Id = new QComboBox(this); // selection only: not editable
    cbox_Id->setGeometry(78, 11, 150, 24);
    lbl_Pass = new QLabel(QStringLiteral("비밀번호"), this);
    lbl_Pass->setGeometry(12, 45, 60, 20);
    edt_Pass = new QLineEdit(this);
    edt_Pass->setEchoMode(QLineEdit::Password);
    edt_Pass->setGeometry(78, 42, 150, 24);

    btn_OK = new QPushButton(QStringLiteral("확인"), this);
    btn_OK->setGeometry(240, 10, 108, 26);
    btn_OK->setDefault(true); // Enter
    btn_Close = new QPushButton(QStringLiteral("닫기"), this);
    btn_Close->setGeometry(240, 41, 108, 26);
    btn_Down = new QPushButton(QStringLiteral("비밀번호 변경"), this);
    btn_Down->setGeometry(240, 72, 108, 26);
    // An auto-default button becomes the default while it has the focus; turning this off for both
    // side buttons leaves Enter to the OK button.
    btn_Down->setAutoDefault(false);
    btn_Close->setAutoDefault(false);

    // Only the part before the first "=" of each entry is shown. The order is kept, since the row
    // index is what identifies the account to the login and the password change.
    for (const QString& account : OperatorAccounts) cbox_Id->addItem(account.section(u'=', 0, 0));

    connect(btn_OK, &QPushButton::clicked, this, &TForm_Pass::btn_OKClick);
    connect(btn_Close, &QPushButton::clicked, this, &QDialog::reject); // Esc rejects as well
    connect(btn_Down, &QPushButton::clicked, this, &TForm_Pass::btn_DownClick);

    CentreOnScreen(this);
}

TForm_Pass::~TForm_Pass() {
    delete KeyPad; // and with it its keys
}

void TForm_Pass::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!KeyPad) {
        KeyPad = new TKeyPad(this);
        KeyPad->Left = 10;
        KeyPad->Top = 105;
        KeyPad->KeyWidth = 28;
        KeyPad->KeyHeight = 28;
        KeyPad->Attach(edt_Pass);
    }
    // Runs at every show, so a reopened dialog returns to the starting account. With two accounts
    // and position 3 the index becomes -1, which selects nothing.
    cbox_Id->setCurrentIndex(position_ < cbox_Id->count() ? position_ : -1);
    edt_Pass->setFocus();
}

void TForm_Pass::btn_OKClick() {
    // With no account selected (fewer than four rows) no password is right.
    if (TryOperatorLogin(session_, cbox_Id->currentIndex(), edt_Pass->text())) {
        accept();
        return;
    }
    edt_Pass->setFocus(); // the typed text stays
}

void TForm_Pass::btn_DownClick() {
    // The change needs both the room list and a selected account; otherwise the click is ignored.
    if (!roomList_ || cbox_Id->currentIndex() < 0) return;
    TForm_PassChange change(this, cbox_Id->currentIndex(), roomList_);
    change.exec();
}
