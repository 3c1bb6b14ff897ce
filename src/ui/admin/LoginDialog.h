#pragma once
// LoginDialog: the operator login dialog ("사용자 확인") with its number keypad.
// Result OK only after a successful login, which sets the session's operator.
#include "core/settings/Lookups.h"
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class KeyPad;
class RoomList;
struct Session;

class LoginDialog : public QDialog {
    Q_OBJECT
public:
    // accounts: the operator accounts offered, read at every try (a password
    // change reloads them). position: the account (0-3) selected when the
    // dialog shows. roomList is used by the password change; without it the
    // change button does nothing.
    LoginDialog(QWidget* owner, Session& session, const QList<OperatorAccount>& accounts, int position,
                RoomList* roomList);
    ~LoginDialog() override;

    KeyPad* keyPad = nullptr; // made when the dialog first shows

    void logIn();
    void changePassword();

protected:
    void showEvent(QShowEvent* e) override;

private:
    // Object names as the fields', without the trailing underscore.
    QLabel* idLabel_;
    QComboBox* idCombo_;
    QLabel* passwordLabel_;
    QLineEdit* passwordEdit_;
    QPushButton* okButton_;
    QPushButton* closeButton_;
    QPushButton* passwordChangeButton_;
    Session& session_;
    const QList<OperatorAccount>& accounts_;
    int position_;
    RoomList* roomList_;
};
