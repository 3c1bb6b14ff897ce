/*
 * Opens the general goods entry dialog in expense mode, adding nothing.
 */
#include "ui/sales/ExpenseItemDialog.h"
#include "core/sales/Goods.h"

ExpenseItemDialog::ExpenseItemDialog(QWidget* owner, Database& db, int seq) : GoodsEntryDialog(owner, db, Goods::expenseMode, seq) {}
