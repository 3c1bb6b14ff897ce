#pragma once
// PasswordChangeDialog: the password change of one operator account ("비밀번호
// 변경"), opened from the login dialog for the account selected there.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class RoomList;

class PasswordChangeDialog : public QDialog {
    Q_OBJECT
public:
    PasswordChangeDialog(QWidget* owner, int position, RoomList* roomList);

    QLabel* oldPasswordLabel;
    QLabel* newPasswordLabel;
    QLabel* repeatPasswordLabel;
    QLineEdit* oldPasswordEdit;
    QLineEdit* newPasswordEdit;
    QLineEdit* repeatPasswordEdit;
    QPushButton* okButton;
    QPushButton* closeButton;

    int position() const { return position_; }
    void changePassword();

private:
    int position_;
    RoomList* roomList_;
};
