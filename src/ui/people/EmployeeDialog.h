#pragma once
// EmployeeDialog: registers a new employee or edits one ("고용인 등록").
#include <QDialog>

class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class RoomList;

class EmployeeDialog : public QDialog {
    Q_OBJECT
public:
    // seq: the employee to edit, 0 for a new one.
    EmployeeDialog(QWidget* owner, RoomList* roomList, int seq);

    QLineEdit* nameEdit;
    QLineEdit* mobileEdit;
    QLineEdit* residentNumberEdit;
    QDateEdit* dayEdit;
    QLineEdit* phoneEdit;
    QPlainTextEdit* addressEdit;
    QLineEdit* emailEdit;
    QPlainTextEdit* noteEdit;
    QPushButton* saveButton;
    QPushButton* closeButton;

    void saveEntry();

private:
    RoomList* roomList_;
    int seq_;
};
