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

CustomersWindow::CustomersWindow(QWidget* owner, RoomList& list) : QDialog(owner), list_(list) {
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
    customerTable->horizontalHeader()->setSectionsMovable(true);
    customerTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(customerTable, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    registerButton = new QPushButton(QStringLiteral("고객등록"), this);
    editButton = new QPushButton(QStringLiteral("수정"), this);
    deleteButton = new QPushButton(QStringLiteral("삭제"), this);
    closeButton = new QPushButton(QStringLiteral("닫기"), this);
    for (QPushButton* b : {registerButton, editButton, deleteButton, closeButton}) bottom->addWidget(b);
    layout->addLayout(bottom);

    connect(buttons, &QButtonGroup::idClicked, this, &CustomersWindow::showGroup);
    connect(registerButton, &QPushButton::clicked, this, &CustomersWindow::registerNew);
    connect(editButton, &QPushButton::clicked, this, &CustomersWindow::editSelected);
    connect(deleteButton, &QPushButton::clicked, this, &CustomersWindow::deleteSelected);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(customerTable, &QTableWidget::cellDoubleClicked, this, &CustomersWindow::editSelected);
    openDialog = [this](int seq) {
        CustomerDialog f(this, list_, seq);
        f.exec();
    };
    showGroup(1);
    centreOnScreen(this);
}

void CustomersWindow::showGroup(int tag) {
    group_ = tag;
    if (tag >= 1 && tag <= groupButtons.size()) groupButtons[tag - 1]->setChecked(true);
    QVector<QStringList> rows;
    try {
        rows = Customers::groupRows(list_.db(), tag);
    } catch (const DbError& e) {
        logSilentFailure(Customers::groupCondition(tag), e);
        showInfo(readFailedText(e.text));
    }
    // A several-line memo shows its first line.
    for (QStringList& row : rows) row.last() = row.last().section(QStringLiteral("\r\n"), 0, 0);
    fillReportGrid(customerTable, rows);
    if (customerTable->rowCount() > 0) customerTable->selectRow(0);
}

int CustomersWindow::selectedCustomer() const {
    const int row = customerTable->currentRow();
    const QTableWidgetItem* item = row >= 0 ? customerTable->item(row, 0) : nullptr;
    return item ? item->text().toInt() : 0;
}

void CustomersWindow::registerNew() {
    openDialog(0);
    showGroup(group_);
}

// An empty group has no customer to edit or delete: nothing happens.
void CustomersWindow::editSelected() {
    const int seq = selectedCustomer();
    if (seq == 0) return;
    openDialog(seq);
    showGroup(group_);
}

void CustomersWindow::deleteSelected() {
    const int seq = selectedCustomer();
    if (seq == 0) return;
    if (!askConfirm(QStringLiteral("선택한 고객정보를 삭제 하시겠습니까?"))) return;
    try {
        Customers::remove(list_, seq);
    } catch (const DbError& e) {
        logSilentFailure(QStringLiteral("delete customer"), e);
        showInfo(deleteFailedText());
    }
    showGroup(group_);
}
