/*
 * Shows the employees in a grid and lets the user add, edit or delete one. Each row carries its
 * employee number in a hidden column, and that number travels from SelectedEmployee to the dialog
 * or to the delete call. Once something may have changed, ListEmployees reads the whole list again
 * instead of patching single rows. Number 0 stands for no employee in the grid and for a new one
 * in the dialog.
 */
#include "ui/people/FormEmp.h"
#include "ui/common/EntryHelpers.h"
#include "ui/people/FormEmpInsert.h"
#include "core/people/Employees.h"
#include "core/base/MessageBoxes.h"
#include "core/db/Database.h"
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

TForm_Emp::TForm_Emp(QWidget* owner, TRoomList* roomList) : QDialog(owner), roomList_(roomList) {
    setWindowTitle(QStringLiteral("고용인 관리"));
    setFixedSize(696, 480);
    SGrid = new QTableWidget(this);
    SGrid->setGeometry(0, 0, 696, 432);
    SGrid->setColumnCount(7);
    SGrid->setHorizontalHeaderLabels({QStringLiteral("순번"), QStringLiteral("이름"), QStringLiteral("핸드폰"),
                                      QStringLiteral("주민등록"), QStringLiteral("입사일"), QStringLiteral("주소"),
                                      QString()});
    const int widths[] = {60, 100, 120, 150, 110, 120};
    for (int c = 0; c < 6; ++c) SGrid->setColumnWidth(c, widths[c]);
    SGrid->setColumnHidden(6, true);
    SGrid->verticalHeader()->hide();
    SGrid->verticalHeader()->setDefaultSectionSize(20);
    SGrid->horizontalHeader()->setFixedHeight(20);
    SGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    SGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    SGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto button = [this](const char* caption, int x) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setGeometry(x, 442, 85, 28);
        return b;
    };
    BitBtn3 = button("등록", 326);
    BitBtn1 = button("수정", 416);
    BitBtn2 = button("삭제", 506);
    Btn_Close = button("닫기", 601);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm_Emp::BitBtn3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm_Emp::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm_Emp::BitBtn2Click);
    connect(Btn_Close, &QPushButton::clicked, this, &QDialog::reject);
    // The signal carries row and column, but the slot takes neither: it works on the current row,
    // which the double click has already set.
    connect(SGrid, &QTableWidget::cellDoubleClicked, this, &TForm_Emp::BitBtn1Click);

    // The dialog lives on the stack for one modal run, so its fields are gone when this returns.
    // Only the accepted result is passed on, and that decides whether the list is read again.
    openDialog = [this](int seq) {
        TForm_EmpInsert f(this, roomList_, seq);
        return f.exec() == QDialog::Accepted;
    };
    ListEmployees();
    CentreOnScreen(this);
}

// Clearing comes before the read, so without a room list or after a DbError the grid stays empty
// and shows no outdated employees.
void TForm_Emp::ListEmployees() {
    SGrid->clearContents();
    SGrid->setRowCount(0);
    if (!roomList_) return;
    QVector<QStringList> rows;
    try {
        rows = Employees::ListRows(*roomList_);
    } catch (const DbError& e) {
        ShowInfo(e.text);
    }
    SGrid->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) {
            // A several-line address shows its first line.
            auto* item = new QTableWidgetItem(rows[r][c].section(QStringLiteral("\r\n"), 0, 0));
            SGrid->setItem(r, c, item);
        }
    // Makes the first row current, so edit and delete have an employee to act on at once. It also
    // means that the previous selection is not kept across a reload.
    if (SGrid->rowCount() > 0) SGrid->selectRow(0);
}

// currentRow is -1 when nothing is current, so the item is looked up only for a real row. Text
// that does not parse also ends as 0.
int TForm_Emp::SelectedEmployee() const {
    const int row = SGrid->currentRow();
    const QTableWidgetItem* item = row >= 0 ? SGrid->item(row, 6) : nullptr;
    return item ? item->text().toInt() : 0;
}

void TForm_Emp::BitBtn3Click() {
    if (openDialog(0)) ListEmployees();
}

// With nothing selected the number is 0, so the dialog opens as it does for a new employee.
void TForm_Emp::BitBtn1Click() {
    if (openDialog(SelectedEmployee())) ListEmployees();
}

// Number 0 stops here, before the question is asked. A refused delete is reported, and the list is
// read again either way, so the grid shows what is stored.
void TForm_Emp::BitBtn2Click() {
    const int seq = SelectedEmployee();
    if (seq == 0 || !roomList_) return;
    if (!AskConfirm(QStringLiteral("선택한 데이터를 삭제 하시겠습니까?"))) return;
    if (!Employees::Delete(*roomList_, seq)) ShowInfo(QStringLiteral("고용인 정보를 삭제하지 못했습니다."));
    ListEmployees();
}
