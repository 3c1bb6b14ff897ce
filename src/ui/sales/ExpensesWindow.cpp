/*
 * Lists the expenses of one business day with a totals row, and lets the operator add, edit or
 * delete them. fill turns the picked date into a time range, reads list_ and rebuilds the grid
 * from it. The base class supplies the buttons and reaches the entries through selectedRecord,
 * openEntry and removeRecord, which rely on grid rows and list_.seqs sharing the same index.
 */
#include "ui/sales/ExpensesWindow.h"
#include "core/base/DisplayTexts.h"
#include "core/base/MessageBoxes.h"
#include "core/db/Database.h"
#include "core/reports/DailyStays.h"
#include "core/rooms/RoomList.h"
#include "core/sales/Goods.h"
#include "ui/common/EntryHelpers.h"
#include "ui/reports/ReportGrid.h"
#include "ui/sales/ExpenseDialog.h"
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

ExpensesWindow::ExpensesWindow(QWidget* owner, RoomList& list)
    : RecordListWindow(owner, {Goods::deleteQuestion(), deleteFailedText()}), roomList_(list), days_(list) {
    setWindowTitle(QStringLiteral("지출내역"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    dayEdit = makeDayPicker(this);
    dayRangeLabel = new QLabel(this);
    top->addWidget(new QLabel(QStringLiteral("기준날짜"), this));
    top->addWidget(dayEdit);
    top->addWidget(dayRangeLabel);
    top->addStretch(1);
    layout->addLayout(top);
    expenseTable = makeReportGrid(this, Expenses::heads(), Expenses::widths());
    expenseTable->setObjectName(QStringLiteral("expenseTable"));
    expenseTable->verticalHeader()->setDefaultSectionSize(19);
    layout->addWidget(expenseTable, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    addActions(expenseTable, QStringLiteral("지출등록"));
    for (QPushButton* b : {registerButton, editButton, deleteButton, closeButton}) bottom->addWidget(b);
    layout->addLayout(bottom);
    int width = 50;
    for (int w : Expenses::widths()) width += w;
    resize(width, 520);

    connect(dayEdit, &QDateEdit::dateChanged, this, &ExpensesWindow::dayChanged);
    // exec blocks until the dialog is closed, so a read that follows this call sees what was
    // saved.
    openDialog = [this](int seq) {
        ExpenseDialog f(this, roomList_.db(), seq);
        f.exec();
    };
    // Without the blocker, setting today's date would fill the list through dayChanged and the
    // call to fill would read it a second time.
    const QSignalBlocker block(dayEdit);
    dayEdit->setDate(Clock::now().date());
    fill();
}

void ExpensesWindow::fill() {
    // Set before the read, so it names the day on screen even when the read fails, and dayChanged
    // compares against it.
    filledDate_ = dayEdit->date();
    const DailyStayQuery q =
        days_.dayOf(filledDate_);
    dayRangeLabel->setText(shortDateTimeText(q.start) + QStringLiteral(" ~ ") + shortDateTimeText(q.end));
    try {
        list_ = Expenses::entriesIn(roomList_.db(), {q.start, q.end, true});
    } catch (const DbError& e) {
        logSilentFailure(QStringLiteral("list expenses"), e);
        // Drops the previous day's entries too, so none of them can be edited or deleted under the
        // new date.
        list_ = ExpenseList{};
        showInfo(readFailedText(e.text));
    }
    QVector<QStringList> rows = list_.rows;
    // The totals go in after the entries and have no number in seqs: with 3 entries they stand on
    // row 3.
    rows << list_.totals();
    fillReportGrid(expenseTable, rows);
    for (int r = 0; r < expenseTable->rowCount(); ++r) {
        expenseTable->item(r, 0)->setBackground(expenseTable->palette().button());
        for (int c : {0, 2, 3}) expenseTable->item(r, c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

void ExpensesWindow::dayChanged() {
    if (dayEdit->date() != filledDate_) fill();
}

// With 3 entries, row 2 gives seqs[2], while the totals on row 3 and the -1 of an empty selection
// both give 0.
int ExpensesWindow::selectedEntry() const {
    const int row = expenseTable->currentRow();
    return row >= 0 && row < list_.seqs.size() ? list_.seqs[row] : 0;
}

bool ExpensesWindow::openEntry(int seq) {
    openDialog(seq);
    return true; // read again whether saved or not
}

// Only logs and returns false on failure; the text for the operator was handed to the base class
// in the constructor.
bool ExpensesWindow::removeRecord(int seq) {
    try {
        Expenses::remove(roomList_.db(), seq);
        return true;
    } catch (const DbError& e) {
        logSilentFailure(QStringLiteral("delete expense"), e);
        return false;
    }
}
