#pragma once
// TForm_PassChange: the password change of one operator account ("비밀번호
// 변경"), opened from the login dialog for the account selected there.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TRoomList;

class TForm_PassChange : public QDialog {
    Q_OBJECT
public:
    TForm_PassChange(QWidget* owner, int position, TRoomList* roomList);

    QLabel* lbl_OldPass;
    QLabel* lbl_NewPass;
    QLabel* lbl_NewPass2;
    QLineEdit* edt_OldPass;
    QLineEdit* edt_NewPass;
    QLineEdit* edt_NewPass2;
    QPushButton* btn_OK;
    QPushButton* btn_Close;

    int position() const { return position_; }
    void btn_OKClick();

private:
    int position_;
    TRoomList* roomList_;
};
