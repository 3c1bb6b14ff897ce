/*
 * Opens the general goods list in expense mode, adding nothing else.
 */
#include "ui/sales/ExpenseItemsWindow.h"
#include "core/sales/Goods.h"

ExpenseItemsWindow::ExpenseItemsWindow(QWidget* owner, Database& db) : GoodsListWindow(owner, db, Goods::expenseMode) {}
