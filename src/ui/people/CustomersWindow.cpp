/*
 * Lists the customers of one name group at a time and opens, edits or deletes the selected one.
 * The group buttons lead to showGroup, which remembers the tag, reads the rows and refills the
 * grid; reload repeats it with the remembered tag. The register, edit, delete and close buttons
 * come from the base class, which reaches this window through the overrides selectedRecord,
 * openEntry, removeRecord and reload.
 */
#include "ui/people/CustomersWindow.h"
#include "core/base/MessageBoxes.h"
#include "core/db/Database.h"
#include "core/people/Customers.h"
#include "core/rooms/RoomList.h"
#include "ui/common/EntryHelpers.h"
#include "ui/people/CustomerDialog.h"
#include "ui/reports/ReportGrid.h"
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

CustomersWindow::CustomersWindow(QWidget* owner, RoomList& list)
    : RecordListWindow(owner, {QStringLiteral("선택한 고객정보를 삭제 하시겠습니까?"), deleteFailedText()}), list_(list) {
    setWindowTitle(QStringLiteral("고객조회"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    resize(1000, 700);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* buttons = new QButtonGroup(this);
    for (int tag = 1; tag <= Customers::GroupCount; ++tag) {
        auto* b = new QPushButton(Customers::groupButtonText(tag), this);
        b->setCheckable(true);
        b->setMinimumWidth(50);
        // The tag doubles as the button's id, so idClicked can pass it straight to showGroup. Tags
        // start at 1, which is why groupButtons is indexed with tag - 1.
        buttons->addButton(b, tag);
        top->addWidget(b);
        groupButtons << b;
    }
    top->addStretch(1);
    layout->addLayout(top);
    customerTable = makeReportGrid(this,
                           {QStringLiteral("고객번호"), QStringLiteral("이름"), QStringLiteral("연락처"),
                            QStringLiteral("차량번호"), QStringLiteral("최근입실일"), QStringLiteral("포인트"),
                            QStringLiteral("등록일"), QStringLiteral("메모")},
                           {80, 100, 120, 120, 150, 60, 150, 170});
    customerTable->setObjectName(QStringLiteral("customerTable"));
    customerTable->horizontalHeader()->setSectionsMovable(true);
    customerTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(customerTable, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    addActions(customerTable, QStringLiteral("고객등록"));
    for (QPushButton* b : {registerButton, editButton, deleteButton, closeButton}) bottom->addWidget(b);
    layout->addLayout(bottom);

    connect(buttons, &QButtonGroup::idClicked, this, &CustomersWindow::showGroup);
    // The dialog runs modally on the stack and its result is not used, since openEntry reports
    // true in either case.
    openDialog = [this](int seq) {
        CustomerDialog f(this, list_, seq);
        f.exec();
    };
    showGroup(1);
    centreOnScreen(this);
}

void CustomersWindow::showGroup(int tag) {
    group_ = tag;
    // Needed when the call does not come from a click, as for the first group. setChecked does not
    // emit idClicked, so this cannot call showGroup again.
    if (tag >= 1 && tag <= groupButtons.size()) groupButtons[tag - 1]->setChecked(true);
    QVector<QStringList> rows;
    try {
        // On a database error rows stays empty, so the grid is refilled with nothing and the
        // previous group's customers do not remain under the new button.
        rows = Customers::groupRows(list_.db(), tag);
    } catch (const DbError& e) {
        logSilentFailure(Customers::groupCondition(tag), e);
        showInfo(readFailedText(e.text));
    }
    // A several-line memo shows its first line.
    for (QStringList& row : rows) row.last() = row.last().section(QStringLiteral("\r\n"), 0, 0);
    fillReportGrid(customerTable, rows);
    // Makes the first customer current, so selectedCustomer has a row to read right after a group
    // is shown.
    if (customerTable->rowCount() > 0) customerTable->selectRow(0);
}

int CustomersWindow::selectedCustomer() const {
    const int row = customerTable->currentRow();
    const QTableWidgetItem* item = row >= 0 ? customerTable->item(row, 0) : nullptr;
    // The number is read back from the text of column 0. No current row, a missing item or a text
    // that is not a number all give 0.
    return item ? item->text().toInt() : 0;
}

// An empty group has no customer to edit or delete: nothing happens.
bool CustomersWindow::openEntry(int seq) {
    openDialog(seq);
    return true; // the group is read again whether saved or not
}

// Shows no message itself: the error is logged and false tells the caller that the customer was
// not removed.
bool CustomersWindow::removeRecord(int seq) {
    try {
        Customers::remove(list_, seq);
        return true;
    } catch (const DbError& e) {
        logSilentFailure(QStringLiteral("delete customer"), e);
        return false;
    }
}
