#pragma once
// EmployeesWindow: the register of employees ("고용인 관리").
#include "ui/common/RecordListWindow.h"
#include <functional>

class RoomList;

class EmployeesWindow : public RecordListWindow {
    Q_OBJECT
public:
    EmployeesWindow(QWidget* owner, RoomList* roomList);


    // Opens the employee dialog for a number (0: new); true when it saved.
    std::function<bool(int seq)> openDialog;

    void listEmployees();
    int selectedEmployee() const; // 0 when the selected row holds no number
    void reload() override { listEmployees(); }
    int selectedRecord() const override { return selectedEmployee(); }

protected:
    bool openEntry(int seq) override { return openDialog(seq); } // read again only after a save
    bool removeRecord(int seq) override;

private:
    QTableWidget* employeeTable; // the seventh column, hidden, holds the employee number
    RoomList* roomList_;
};
