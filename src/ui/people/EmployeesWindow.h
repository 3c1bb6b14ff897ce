#pragma once
// EmployeesWindow: the register of employees ("고용인 관리").
#include <QDialog>
#include <functional>

class QPushButton;
class QTableWidget;
class RoomList;

class EmployeesWindow : public QDialog {
    Q_OBJECT
public:
    EmployeesWindow(QWidget* owner, RoomList* roomList);

    QTableWidget* employeeTable; // the seventh column, hidden, holds the employee number
    QPushButton* registerButton; // 등록
    QPushButton* editButton; // 수정
    QPushButton* deleteButton; // 삭제
    QPushButton* closeButton;

    // Opens the employee dialog for a number (0: new); true when it saved.
    std::function<bool(int seq)> openDialog;

    void listEmployees();
    int selectedEmployee() const; // 0 when the selected row holds no number
    void registerNew();
    void editSelected();
    void deleteSelected();

private:
    RoomList* roomList_;
};
