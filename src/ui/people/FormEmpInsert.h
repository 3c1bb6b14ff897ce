#pragma once
// TForm_EmpInsert: registers a new employee or edits one ("고용인 등록").
#include <QDialog>

class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TRoomList;

class TForm_EmpInsert : public QDialog {
    Q_OBJECT
public:
    // seq: the employee to edit, 0 for a new one.
    TForm_EmpInsert(QWidget* owner, TRoomList* roomList, int seq);

    QLineEdit* edt_Name;
    QLineEdit* edt_Hand;
    QLineEdit* edt_Jumin;
    QDateEdit* DP;
    QLineEdit* edt_Tel;
    QPlainTextEdit* memo_Addr;
    QLineEdit* edt_Email;
    QPlainTextEdit* memo_Etc;
    QPushButton* btn_Save;
    QPushButton* btn_Close;

    void btn_SaveClick();

private:
    TRoomList* roomList_;
    int seq_;
};
