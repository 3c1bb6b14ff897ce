/*
 * Asks an operator for a password and closes as accepted once tryOperatorLogin agrees. The
 * constructor builds the fixed form with one combo row per account, showEvent adds the keypad and
 * preselects an account, and logIn and changePassword then work on the row chosen. Combo rows
 * stand in the order of accounts_, so a row index doubles as the account's position. The session
 * and the account list are held by reference and must outlive the dialog.
 */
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

    idLabel_ = new QLabel(QStringLiteral("아이디"), this);
    idLabel_->setObjectName(QStringLiteral("idLabel"));
    idLabel_->setGeometry(12, 14, 60, 20);
    idCombo_ = new QComboBox(this); // selection only: not editable
    idCombo_->setObjectName(QStringLiteral("idCombo"));
    idCombo_->setGeometry(78, 11, 150, 24);
    passwordLabel_ = new QLabel(QStringLiteral("비밀번호"), this);
    passwordLabel_->setObjectName(QStringLiteral("passwordLabel"));
    passwordLabel_->setGeometry(12, 45, 60, 20);
    passwordEdit_ = new QLineEdit(this);
    passwordEdit_->setObjectName(QStringLiteral("passwordEdit"));
    passwordEdit_->setEchoMode(QLineEdit::Password);
    passwordEdit_->setGeometry(78, 42, 150, 24);

    okButton_ = new QPushButton(QStringLiteral("확인"), this);
    okButton_->setObjectName(QStringLiteral("okButton"));
    okButton_->setGeometry(240, 10, 108, 26);
    okButton_->setDefault(true); // Enter
    closeButton_ = new QPushButton(QStringLiteral("닫기"), this);
    closeButton_->setObjectName(QStringLiteral("closeButton"));
    closeButton_->setGeometry(240, 41, 108, 26);
    passwordChangeButton_ = new QPushButton(QStringLiteral("비밀번호 변경"), this);
    passwordChangeButton_->setObjectName(QStringLiteral("passwordChangeButton"));
    passwordChangeButton_->setGeometry(240, 72, 108, 26);
    passwordChangeButton_->setAutoDefault(false);
    // Buttons in a dialog are auto-default in Qt and would take Enter while focused; with this off
    // on both side buttons, Enter stays with okButton_.
    closeButton_->setAutoDefault(false);

    for (const OperatorAccount& account : accounts_) idCombo_->addItem(account.id);

    connect(okButton_, &QPushButton::clicked, this, &LoginDialog::logIn);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject); // Esc rejects as well
    connect(passwordChangeButton_, &QPushButton::clicked, this, &LoginDialog::changePassword);

    centreOnScreen(this);
}

LoginDialog::~LoginDialog() {
    // Runs before QDialog's own destructor deletes the child widgets, so the keypad goes while the
    // form and the edit it types into still exist. It is null if the dialog was never shown, which
    // delete accepts.
    delete keyPad; // and with it its keys
}

void LoginDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A dialog can be shown more than once, but the keys are made only the first time. Eleven keys
    // of 28 with ten gaps of 3 take 338 pixels, so from 10 they leave 10 free at the right of the
    // 358 wide form.
    if (!keyPad) {
        keyPad = new KeyPad(this);
        keyPad->keysLeft = 10;
        keyPad->keysTop = 105;
        keyPad->keyWidth = 28;
        keyPad->keyHeight = 28;
        keyPad->attach(passwordEdit_);
    }
    // A position past the last row selects nothing: with three accounts, position 3 gives -1.
    idCombo_->setCurrentIndex(position_ < idCombo_->count() ? position_ : -1);
    passwordEdit_->setFocus();
}

void LoginDialog::logIn() {
    // With no account selected (fewer than four rows) no password is right.
    if (tryOperatorLogin(session_, accounts_, idCombo_->currentIndex(), passwordEdit_->text())) {
        accept();
        return;
    }
    passwordEdit_->setFocus(); // the typed text stays
}

void LoginDialog::changePassword() {
    if (!roomList_ || idCombo_->currentIndex() < 0) return;
    // The combo row goes on as the account position, which is why a missing selection has to
    // return first.
    PasswordChangeDialog change(this, idCombo_->currentIndex(), roomList_);
    change.exec();
}
