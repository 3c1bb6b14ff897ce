#pragma once
// ExpenseDialog ("지출등록"): adds or edits one entry of the expense book.
#include "core/sales/Goods.h"
#include <QDialog>
#include <QVector>

class Database;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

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
