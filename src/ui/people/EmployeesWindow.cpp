#include "ui/people/EmployeesWindow.h"
#include "ui/common/EntryHelpers.h"
#include "ui/people/EmployeeDialog.h"
#include "core/people/Employees.h"
#include "core/base/MessageBoxes.h"
#include "core/db/Database.h"
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

EmployeesWindow::EmployeesWindow(QWidget* owner, RoomList* roomList) : QDialog(owner), roomList_(roomList) {
    setWindowTitle(QStringLiteral("고용인 관리"));
    setFixedSize(696, 480);
    employeeTable = new QTableWidget(this);
    employeeTable->setGeometry(0, 0, 696, 432);
    employeeTable->setColumnCount(7);
    employeeTable->setHorizontalHeaderLabels({QStringLiteral("순번"), QStringLiteral("이름"), QStringLiteral("핸드폰"),
                                      QStringLiteral("주민등록"), QStringLiteral("입사일"), QStringLiteral("주소"),
                                      QString()});
    const int widths[] = {60, 100, 120, 150, 110, 120};
    for (int c = 0; c < 6; ++c) employeeTable->setColumnWidth(c, widths[c]);
    employeeTable->setColumnHidden(6, true);
    employeeTable->verticalHeader()->hide();
    employeeTable->verticalHeader()->setDefaultSectionSize(20);
    employeeTable->horizontalHeader()->setFixedHeight(20);
    employeeTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    employeeTable->setSelectionMode(QAbstractItemView::SingleSelection);
    employeeTable->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto button = [this](const char* caption, int x) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setGeometry(x, 442, 85, 28);
        return b;
    };
    registerButton = button("등록", 326);
    editButton = button("수정", 416);
    deleteButton = button("삭제", 506);
    closeButton = button("닫기", 601);
    connect(registerButton, &QPushButton::clicked, this, &EmployeesWindow::registerNew);
    connect(editButton, &QPushButton::clicked, this, &EmployeesWindow::editSelected);
    connect(deleteButton, &QPushButton::clicked, this, &EmployeesWindow::deleteSelected);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(employeeTable, &QTableWidget::cellDoubleClicked, this, &EmployeesWindow::editSelected);

    openDialog = [this](int seq) {
        EmployeeDialog f(this, roomList_, seq);
        return f.exec() == QDialog::Accepted;
    };
    listEmployees();
    centreOnScreen(this);
}

void EmployeesWindow::listEmployees() {
    employeeTable->clearContents();
    employeeTable->setRowCount(0);
    if (!roomList_) return;
    QVector<QStringList> rows;
    try {
        rows = Employees::listRows(*roomList_);
    } catch (const DbError& e) {
        showInfo(e.text);
    }
    employeeTable->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) {
            // A several-line address shows its first line.
            auto* item = new QTableWidgetItem(rows[r][c].section(QStringLiteral("\r\n"), 0, 0));
            employeeTable->setItem(r, c, item);
        }
    if (employeeTable->rowCount() > 0) employeeTable->selectRow(0);
}

int EmployeesWindow::selectedEmployee() const {
    const int row = employeeTable->currentRow();
    const QTableWidgetItem* item = row >= 0 ? employeeTable->item(row, 6) : nullptr;
    return item ? item->text().toInt() : 0;
}

void EmployeesWindow::registerNew() {
    if (openDialog(0)) listEmployees();
}

void EmployeesWindow::editSelected() {
    if (openDialog(selectedEmployee())) listEmployees();
}

void EmployeesWindow::deleteSelected() {
    const int seq = selectedEmployee();
    if (seq == 0 || !roomList_) return;
    if (!askConfirm(QStringLiteral("선택한 데이터를 삭제 하시겠습니까?"))) return;
    if (!Employees::remove(*roomList_, seq)) showInfo(QStringLiteral("고용인 정보를 삭제하지 못했습니다."));
    listEmployees();
}
