#pragma once
// The expense book: TForm_Expense ("지출내역"), the entries of one business
// day with their total, and TForm_ExpenseInsert ("지출등록"), which adds or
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
class TRoomList;

class TForm_ExpenseInsert : public QDialog {
    Q_OBJECT
public:
    // seq: the entry to edit, 0 for a new one.
    TForm_ExpenseInsert(QWidget* owner, Database& db, int seq);

    QComboBox* cbox_Name;
    QSpinBox* sedt_Qty;
    QSpinBox* sedt_Price;
    QPlainTextEdit* memo_Etc;
    QPushButton *btn_Save, *btn_Close;

    void sedt_QtyChange();
    // Saves and closes; without an item, or when the database refuses, it
    // says why and stays open with what was typed.
    void btn_SaveClick();

private:
    Database& db_;
    int seq_;
    QVector<ExpenseChoice> choices_; // index for index with cbox_Name
};

class TForm_Expense : public QDialog {
    Q_OBJECT
public:
    TForm_Expense(QWidget* owner, TRoomList& list);

    QDateEdit* DP;
    QLabel* Lbl_DateTerm;
    QTableWidget* SGrid; // the last row is the totals row
    QPushButton *BitBtn3, *BitBtn1, *BitBtn2, *Btn_Close; // 지출등록, 수정, 삭제, 닫기

    // Opens the entry dialog for a number (0: new). Tests replace it.
    std::function<void(int seq)> openDialog;

    void Fill();
    void DPChange();
    int SelectedEntry() const; // 0 for the totals row or no selection
    void BitBtn3Click();
    void BitBtn1Click();
    void BitBtn2Click();

    const ExpenseList& list() const { return list_; }

private:
    TRoomList& roomList_;
    BusinessDays days_; // the picked date's range, by the closing time and the operator
    ExpenseList list_;
    QDate filledDate_;
};
