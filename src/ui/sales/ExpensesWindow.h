#pragma once
// The expense book: ExpensesWindow ("지출내역"), the entries of one business
// day with their total, and ExpenseDialog ("지출등록"), which adds or
// edits one entry.
#include "core/sales/Expenses.h"
#include "core/sales/Goods.h"
#include <QDate>
#include <QDialog>
#include <functional>
#include "core/reports/BusinessDays.h"

class Database;
class QComboBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class RoomList;

class ExpenseDialog : public QDialog {
    Q_OBJECT
public:
    // seq: the entry to edit, 0 for a new one.
    ExpenseDialog(QWidget* owner, Database& db, int seq);

    QComboBox* nameCombo;
    QSpinBox* quantitySpin;
    QSpinBox* priceSpin;
    QPlainTextEdit* noteEdit;
    QPushButton *saveButton, *closeButton;

    void quantityChanged();
    // Saves and closes; without an item, or when the database refuses, it
    // says why and stays open with what was typed.
    void saveEntry();

private:
    Database& db_;
    int seq_;
    QVector<ExpenseChoice> choices_; // index for index with nameCombo
};

class ExpensesWindow : public QDialog {
    Q_OBJECT
public:
    ExpensesWindow(QWidget* owner, RoomList& list);

    QDateEdit* dayEdit;
    QLabel* dayRangeLabel;
    QTableWidget* expenseTable; // the last row is the totals row
    QPushButton *registerButton, *editButton, *deleteButton, *closeButton; // 지출등록, 수정, 삭제, 닫기

    // Opens the entry dialog for a number (0: new). Tests replace it.
    std::function<void(int seq)> openDialog;

    void fill();
    void dayChanged();
    int selectedEntry() const; // 0 for the totals row or no selection
    void registerNew();
    void editSelected();
    void deleteSelected();

    const ExpenseList& list() const { return list_; }

private:
    RoomList& roomList_;
    BusinessDays days_; // the picked date's range, by the closing time and the operator
    ExpenseList list_;
    QDate filledDate_;
};
