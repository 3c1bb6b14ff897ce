#pragma once
// ExpensesWindow ("지출내역"): the expense book, the entries of one business
// day with their total; ExpenseDialog adds or edits one entry.
#include "core/reports/BusinessDays.h"
#include "core/sales/Expenses.h"
#include "ui/common/RecordListWindow.h"
#include <QDate>
#include <functional>

class QDateEdit;
class QLabel;
class RoomList;

class ExpensesWindow : public RecordListWindow {
    Q_OBJECT
public:
    ExpensesWindow(QWidget* owner, RoomList& list);

    QDateEdit* dayEdit;
    QLabel* dayRangeLabel;

    // Opens the entry dialog for a number (0: new). Tests replace it.
    std::function<void(int seq)> openDialog;

    void fill();
    void dayChanged();
    int selectedEntry() const; // 0 for the totals row or no selection
    void reload() override { fill(); }
    int selectedRecord() const override { return selectedEntry(); }

    const ExpenseList& list() const { return list_; }

protected:
    bool openEntry(int seq) override;
    bool removeRecord(int seq) override;

private:
    QTableWidget* expenseTable; // the last row is the totals row
    RoomList& roomList_;
    BusinessDays days_; // the picked date's range, by the closing time and the operator
    ExpenseList list_;
    QDate filledDate_;
};
