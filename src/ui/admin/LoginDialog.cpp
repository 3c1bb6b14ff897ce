#include "ui/admin/LoginDialog.h"
#include "ui/common/EntryHelpers.h"
#include "ui/admin/PasswordChangeDialog.h"
#include "core/admin/OperatorLogin.h"
#include "ui/admin/KeyPad.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

LoginDialog::LoginDialog(QWidget* owner, Session& session, const QList<OperatorAccount>& accounts, int position,
                         RoomList* roomList)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      session_(session), accounts_(accounts), position_(position), roomList_(roomList) {
    setWindowTitle(QStringLiteral("사용자 확인"));
    setFixedSize(358, 143);

    idLabel = new QLabel(QStringLiteral("아이디"), this);
    idLabel->setGeometry(12, 14, 60, 20);
    idCombo = new QComboBox(this); // selection only: not editable
    idCombo->setGeometry(78, 11, 150, 24);
    passwordLabel = new QLabel(QStringLiteral("비밀번호"), this);
    passwordLabel->setGeometry(12, 45, 60, 20);
    passwordEdit = new QLineEdit(this);
    passwordEdit->setEchoMode(QLineEdit::Password);
    passwordEdit->setGeometry(78, 42, 150, 24);

    okButton = new QPushButton(QStringLiteral("확인"), this);
    okButton->setGeometry(240, 10, 108, 26);
    okButton->setDefault(true); // Enter
    closeButton = new QPushButton(QStringLiteral("닫기"), this);
    closeButton->setGeometry(240, 41, 108, 26);
    passwordChangeButton = new QPushButton(QStringLiteral("비밀번호 변경"), this);
    passwordChangeButton->setGeometry(240, 72, 108, 26);
    passwordChangeButton->setAutoDefault(false);
    closeButton->setAutoDefault(false);

    for (const OperatorAccount& account : accounts_) idCombo->addItem(account.id);

    connect(okButton, &QPushButton::clicked, this, &LoginDialog::logIn);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject); // Esc rejects as well
    connect(passwordChangeButton, &QPushButton::clicked, this, &LoginDialog::changePassword);

    centreOnScreen(this);
}

LoginDialog::~LoginDialog() {
    delete keyPad; // and with it its keys
}

void LoginDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!keyPad) {
        keyPad = new KeyPad(this);
        keyPad->keysLeft = 10;
        keyPad->keysTop = 105;
        keyPad->keyWidth = 28;
        keyPad->keyHeight = 28;
        keyPad->attach(passwordEdit);
    }
    idCombo->setCurrentIndex(position_ < idCombo->count() ? position_ : -1);
    passwordEdit->setFocus();
}

void LoginDialog::logIn() {
    // With no account selected (fewer than four rows) no password is right.
    if (tryOperatorLogin(session_, accounts_, idCombo->currentIndex(), passwordEdit->text())) {
        accept();
        return;
    }
    passwordEdit->setFocus(); // the typed text stays
}

void LoginDialog::changePassword() {
    if (!roomList_ || idCombo->currentIndex() < 0) return;
    PasswordChangeDialog change(this, idCombo->currentIndex(), roomList_);
    change.exec();
}
