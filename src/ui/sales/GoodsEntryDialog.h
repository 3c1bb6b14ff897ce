#pragma once
// GoodsEntryDialog: the entry dialog of the goods catalogue, which adds or
// edits one item ("판매상품 등록" for sale goods, "지출상품 등록" for expense
// items). The two kinds differ only in their mode and the sale price.
#include <QDialog>

class Database;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

class GoodsEntryDialog : public QDialog {
    Q_OBJECT
public:
    // seq: the item to edit, 0 for a new one.
    GoodsEntryDialog(QWidget* owner, Database& db, int mode, int seq);

    QLineEdit* nameEdit;
    QSpinBox* salePriceSpin = nullptr; // sale goods only
    QSpinBox* purchasePriceSpin;
    QPlainTextEdit* noteEdit;
    QPushButton *saveButton, *closeButton;

    // Saves and closes; a refused or failed save says why and keeps the
    // dialog open with what was typed.
    void saveEntry();

private:
    Database& db_;
    int mode_, seq_;
};
