#pragma once
// GoodsListWindow: the list of the goods catalogue, sale goods
// (SaleGoodsWindow) or expense items (ExpenseItemsWindow), which differ only
// in their mode and columns.
#include "ui/common/RecordListWindow.h"
#include <functional>

class Database;

class GoodsListWindow : public RecordListWindow {
    Q_OBJECT
public:
    GoodsListWindow(QWidget* owner, Database& db, int mode);


    // Opens the entry dialog for a number (0: new). Tests replace it.
    std::function<void(int seq)> openDialog;

    void listItems();
    int selectedItem() const; // 0 when no item is selected
    void reload() override { listItems(); }
    int selectedRecord() const override { return selectedItem(); }

protected:
    bool openEntry(int seq) override;
    bool removeRecord(int seq) override;

private:
    QTableWidget* goodsTable;
    Database& db_;
    int mode_;
};
