#pragma once
// The goods catalogue: the lists of sale goods (SaleGoodsWindow, "판매상품 조회")
// and expense items (ExpenseItemsWindow, "지출 내역") and their entry dialogs
// (SaleGoodsDialog "판매상품 등록", ExpenseItemDialog "지출상품 등록"). The two kinds
// differ only in their mode, columns and the sale price.
#include <QDialog>
#include <functional>

class Database;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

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

class SaleGoodsDialog : public GoodsEntryDialog {
    Q_OBJECT
public:
    SaleGoodsDialog(QWidget* owner, Database& db, int seq);
};

class ExpenseItemDialog : public GoodsEntryDialog {
    Q_OBJECT
public:
    ExpenseItemDialog(QWidget* owner, Database& db, int seq);
};

class GoodsListWindow : public QDialog {
    Q_OBJECT
public:
    GoodsListWindow(QWidget* owner, Database& db, int mode);

    QTableWidget* goodsTable;
    QPushButton *registerButton, *editButton, *deleteButton, *closeButton; // 상품등록, 수정, 삭제, 닫기

    // Opens the entry dialog for a number (0: new). Tests replace it.
    std::function<void(int seq)> openDialog;

    void listItems();
    int selectedItem() const; // 0 when no item is selected
    void registerNew();
    void editSelected();
    void deleteSelected();

private:
    Database& db_;
    int mode_;
};

class SaleGoodsWindow : public GoodsListWindow {
    Q_OBJECT
public:
    SaleGoodsWindow(QWidget* owner, Database& db);
};

class ExpenseItemsWindow : public GoodsListWindow {
    Q_OBJECT
public:
    ExpenseItemsWindow(QWidget* owner, Database& db);
};
