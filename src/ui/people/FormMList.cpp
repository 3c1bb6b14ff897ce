/*
 * Lists the customers of one name group at a time and opens, adds or deletes them. Clicking a
 * group button runs ShowGroup, which remembers the group, reads its rows and refills the grid. The
 * actions take the customer number from column 0 of the current row and end by showing the
 * remembered group again, so the user stays in the same group after a change.
 */
#include "ui/people/FormMList.h"
#include "core/base/MessageBoxes.h"
#include "core/db/Database.h"
#include "core/people/Customers.h"
#include "core/rooms/RoomList.h"
#include "ui/common/EntryHelpers.h"
#include "ui/people/FormMInsert.h"
#include "ui/reports/ReportGrid.h"
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TForm_MList::TForm_MList(QWidget* owner, TRoomList& list) : QDialog(owner), list_(list) {
    setWindowTitle(QStringLiteral("고객조회"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    resize(1000, 700);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* buttons = new QButtonGroup(this);
    // The tag serves as button id and as group number, counting from 1, while groupButtons counts
    // from 0: tag 3 is at index 2.
    for (int tag = 1; tag <= Customers::GroupCount; ++tag) {
        auto* b = new QPushButton(Customers::GroupButtonText(tag), this);
        b->setCheckable(true);
        b->setMinimumWidth(50);
        buttons->addButton(b, tag);
        top->addWidget(b);
        groupButtons << b;
    }
    top->addStretch(1);
    layout->addLayout(top);
    SGrid = MakeReportGrid(this,
                           {QStringLiteral("고객번호"), QStringLiteral("이름"), QStringLiteral("연락처"),
                            QStringLiteral("차량번호"), QStringLiteral("최근입실일"), QStringLiteral("포인트"),
                            QStringLiteral("등록일"), QStringLiteral("메모")},
                           {80, 100, 120, 120, 150, 60, 150, 170});
    // Moving a header changes only what is seen. Items keep their logical column, so the customer
    // number is still found in column 0 after the user has dragged columns about.
    SGrid->horizontalHeader()->setSectionsMovable(true);
    SGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(SGrid, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    BitBtn3 = new QPushButton(QStringLiteral("고객등록"), this);
    BitBtn1 = new QPushButton(QStringLiteral("수정"), this);
    BitBtn2 = new QPushButton(QStringLiteral("삭제"), this);
    Btn_Close = new QPushButton(QStringLiteral("닫기"), this);
    for (QPushButton* b : {BitBtn3, BitBtn1, BitBtn2, Btn_Close}) bottom->addWidget(b);
    layout->addLayout(bottom);

    // idClicked comes from a click and not from setChecked, so ShowGroup can check a button
    // without calling itself again.
    connect(buttons, &QButtonGroup::idClicked, this, &TForm_MList::ShowGroup);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm_MList::BitBtn3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm_MList::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm_MList::BitBtn2Click);
    connect(Btn_Close, &QPushButton::clicked, this, &QDialog::reject);
    connect(SGrid, &QTableWidget::cellDoubleClicked, this, &TForm_MList::BitBtn1Click);
    // The dialog result is not passed on, so the callers read the group again even when the entry
    // was cancelled.
    openDialog = [this](int seq) {
        TForm_MInsert f(this, list_, seq);
        f.exec();
    };
    ShowGroup(1);
    CentreOnScreen(this);
}

// Remembers the group before reading, so a later refresh tries the same one even if this read
// fails.
void TForm_MList::ShowGroup(int tag) {
    group_ = tag;
    // A click has checked the button already; this is for calls from code, such as the first one
    // with 1. The group is exclusive, so the earlier button is released. A tag without a button
    // skips this step.
    if (tag >= 1 && tag <= groupButtons.size()) groupButtons[tag - 1]->setChecked(true);
    QVector<QStringList> rows;
    try {
        // A row must hold at least one text, because the loop below shortens its last one, the
        // memo: "a\r\nb" becomes "a". After an error there are no rows and the loop does nothing.
        rows = Customers::GroupRows(list_.db(), tag);
    } catch (const DbError& e) {
        LogSilentFailure(Customers::GroupCondition(tag), e);
        ShowInfo(ReadFailedText(e.text));
    }
    // A several-line memo shows its first line.
    for (QStringList& row : rows) row.last() = row.last().section(QStringLiteral("\r\n"), 0, 0);
    FillReportGrid(SGrid, rows);
    // Selects the first customer so that edit and delete have a target. After any refresh the
    // selection is therefore back at the top.
    if (SGrid->rowCount() > 0) SGrid->selectRow(0);
}

// Gives 0 when there is no current row or the cell holds no number, and the edit and delete
// handlers stop on that value.
int TForm_MList::SelectedCustomer() const {
    const int row = SGrid->currentRow();
    const QTableWidgetItem* item = row >= 0 ? SGrid->item(row, 0) : nullptr;
    return item ? item->text().toInt() : 0;
}

void TForm_MList::BitBtn3Click() {
    openDialog(0);
    ShowGroup(group_);
}

// An empty group has no customer to edit or delete: nothing happens.
void TForm_MList::BitBtn1Click() {
    const int seq = SelectedCustomer();
    if (seq == 0) return;
    openDialog(seq);
    ShowGroup(group_);
}

// Asks before deleting. A database error is logged and shown, and the group is read again in that
// case too, so the grid shows what is still stored.
void TForm_MList::BitBtn2Click() {
    const int seq = SelectedCustomer();
    if (seq == 0) return;
    if (!AskConfirm(QStringLiteral("선택한 고객정보를 삭제 하시겠습니까?"))) return;
    try {
        Customers::Delete(list_, seq);
    } catch (const DbError& e) {
        LogSilentFailure(QStringLiteral("delete customer"), e);
        ShowInfo(DeleteFailedText());
    }
    ShowGroup(group_);
}
