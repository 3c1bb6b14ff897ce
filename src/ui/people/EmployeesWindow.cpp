/*
 * Shows the employees in a fixed-size grid and plugs this list into RecordListWindow. The
 * constructor builds the grid, hands it to the base window and sets openDialog, then reads the
 * first list. The base window reaches the data through the overrides: reload fills the grid again,
 * selectedRecord takes the number from the hidden column, openEntry runs the dialog and
 * removeRecord deletes.
 */
#include "ui/people/EmployeesWindow.h"
#include "ui/common/EntryHelpers.h"
#include "ui/people/EmployeeDialog.h"
#include "core/people/Employees.h"
#include "core/base/MessageBoxes.h"
#include "core/db/Database.h"
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

EmployeesWindow::EmployeesWindow(QWidget* owner, RoomList* roomList)
    : RecordListWindow(owner, {QStringLiteral("선택한 데이터를 삭제 하시겠습니까?"), QStringLiteral("고용인 정보를 삭제하지 못했습니다.")}),
      roomList_(roomList) {
    setWindowTitle(QStringLiteral("고용인 관리"));
    setFixedSize(696, 480);
    employeeTable = new QTableWidget(this);
    employeeTable->setObjectName(QStringLiteral("employeeTable"));
    employeeTable->setGeometry(0, 0, 696, 432);
    employeeTable->setColumnCount(7);
    employeeTable->setHorizontalHeaderLabels({QStringLiteral("순번"), QStringLiteral("이름"), QStringLiteral("핸드폰"),
                                      QStringLiteral("주민등록"), QStringLiteral("입사일"), QStringLiteral("주소"),
                                      QString()});
    // Six widths for seven columns: the loop stops before column 6, which is hidden and needs
    // none. They add up to 660 of the 696 pixels.
    const int widths[] = {60, 100, 120, 150, 110, 120};
    for (int c = 0; c < 6; ++c) employeeTable->setColumnWidth(c, widths[c]);
    employeeTable->setColumnHidden(6, true);
    employeeTable->verticalHeader()->hide();
    employeeTable->verticalHeader()->setDefaultSectionSize(20);
    employeeTable->horizontalHeader()->setFixedHeight(20);
    employeeTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    employeeTable->setSelectionMode(QAbstractItemView::SingleSelection);
    employeeTable->setEditTriggers(QAbstractItemView::NoEditTriggers);

    addActions(employeeTable, QStringLiteral("등록"));
    setEditWithoutSelectionAddsNew(true); // as the register always did
    const int x[] = {326, 416, 506, 601};
    int i = 0;
    for (QPushButton* b : {registerButton, editButton, deleteButton, closeButton}) b->setGeometry(x[i++], 442, 85, 28);

    openDialog = [this](int seq) {
        EmployeeDialog f(this, roomList_, seq);
        return f.exec() == QDialog::Accepted;
    };
    listEmployees();
    centreOnScreen(this);
}

// The grid is emptied first, so a missing room list or a failed read leaves no old rows behind.
// After a DbError rows is still empty and the row count becomes 0.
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

// The number comes from hidden column 6, not from the visible row number. No current row, a
// missing item or text that is no number all give 0, the value openDialog takes as a new employee.
int EmployeesWindow::selectedEmployee() const {
    const int row = employeeTable->currentRow();
    const QTableWidgetItem* item = row >= 0 ? employeeTable->item(row, 6) : nullptr;
    return item ? item->text().toInt() : 0;
}

bool EmployeesWindow::removeRecord(int seq) { return roomList_ && Employees::remove(*roomList_, seq); }
