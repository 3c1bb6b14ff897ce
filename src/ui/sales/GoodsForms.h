#pragma once
// The goods catalogue: the lists of sale goods (TForm_GList, "판매상품 조회")
// and expense items (TForm_GEList, "지출 내역") and their entry dialogs
// (TForm_GInsert "판매상품 등록", TForm_GEInsert "지출상품 등록"). The two kinds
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

    QLineEdit* edt_Name;
    QSpinBox* sedt_Out = nullptr; // sale goods only
    QSpinBox* sedt_In;
    QPlainTextEdit* memo_Etc;
    QPushButton *btn_Save, *btn_Close;

    // Saves and closes; a refused or failed save says why and keeps the
    // dialog open with what was typed.
    void btn_SaveClick();

private:
    Database& db_;
    int mode_, seq_;
};

class TForm_GInsert : public GoodsEntryDialog {
    Q_OBJECT
public:
    TForm_GInsert(QWidget* owner, Database& db, int seq);
};

class TForm_GEInsert : public GoodsEntryDialog {
    Q_OBJECT
public:
    TForm_GEInsert(QWidget* owner, Database& db, int seq);
};

class GoodsListForm : public QDialog {
    Q_OBJECT
public:
    GoodsListForm(QWidget* owner, Database& db, int mode);

    QTableWidget* SGrid;
    QPushButton *BitBtn3, *BitBtn1, *BitBtn2, *Btn_Close; // 상품등록, 수정, 삭제, 닫기

    // Opens the entry dialog for a number (0: new). Tests replace it.
    std::function<void(int seq)> openDialog;

    void List();
    int SelectedItem() const; // 0 when no item is selected
    void BitBtn3Click();
    void BitBtn1Click();
    void BitBtn2Click();

private:
    Database& db_;
    int mode_;
};

class TForm_GList : public GoodsListForm {
    Q_OBJECT
public:
    TForm_GList(QWidget* owner, Database& db);
};

class TForm_GEList : public GoodsListForm {
    Q_OBJECT
public:
    TForm_GEList(QWidget* owner, Database& db);
};
