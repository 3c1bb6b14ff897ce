#pragma once
// ExpenseItemsWindow ("지출 내역"): the expense items of the catalogue.
#include "ui/sales/GoodsListWindow.h"

class ExpenseItemsWindow : public GoodsListWindow {
    Q_OBJECT
public:
    ExpenseItemsWindow(QWidget* owner, Database& db);
};
