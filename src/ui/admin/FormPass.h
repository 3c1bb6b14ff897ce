#pragma once
// TForm_Pass: the operator login dialog ("사용자 확인") with its number keypad.
// Result OK only after a successful login, which sets the session's operator.
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TKeyPad;
class TRoomList;
struct Session;

class TForm_Pass : public QDialog {
    Q_OBJECT
public:
    // position: the account (0-3) selected when the dialog shows. roomList is
    // used by the password change; without it the change button does nothing.
    TForm_Pass(QWidget* owner, Session& session, int position, TRoomList* roomList);
    ~TForm_Pass() override;

    QLabel* lbl_Id;
    QComboBox* cbox_Id;
    QLabel* lbl_Pass;
    QLineEdit* edt_Pass;
    QPushButton* btn_OK;
    QPushButton* btn_Close;
    QPushButton* btn_Down;
    TKeyPad* KeyPad = nullptr; // made when the dialog first shows

    void btn_OKClick();
    void btn_DownClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    Session& session_;
    int position_;
    TRoomList* roomList_;
};
