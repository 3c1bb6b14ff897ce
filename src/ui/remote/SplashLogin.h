#pragma once
// The login of remote client mode on the splash: either the business
// computer's address typed in, or an ID and password checked with the
// directory service. The fields to remember are kept in the per-computer
// settings ([General] id, ip).
#include "core/settings/Session.h"
#include <QObject>

class QCheckBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;

class SplashLogin : public QObject {
    Q_OBJECT
public:
    explicit SplashLogin(QDialog* splash);

    QLineEdit *addressEdit, *idEdit, *passwordEdit;
    QCheckBox *addressCheck, *idCheck;
    QLabel* passwordLabel;
    QPushButton *loginButton, *closeButton;

    // Before the splash is shown: the network and the directory service are
    // there (else the user is told and false returned: the program ends),
    // the controls show, filled from the remembered fields.
    bool prepare();
    void logIn();
    // Where the login found the business's database (after an accepted login).
    const RemoteDesk& target() const { return target_; }

    // This computer's screen width (tests set one).
    static int screenWidth();
    static void setScreenWidthForTests(int width);

private:
    bool loginWithAddress();
    bool loginWithId();
    void rememberFields();
    QDialog* splash_;
    RemoteDesk target_;
};
