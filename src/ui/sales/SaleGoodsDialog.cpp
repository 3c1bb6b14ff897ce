/*
 * Fixes the mode to sale goods; GoodsEntryDialog does the rest.
 */
#include "ui/sales/SaleGoodsDialog.h"
#include "core/sales/Goods.h"

SaleGoodsDialog::SaleGoodsDialog(QWidget* owner, Database& db, int seq) : GoodsEntryDialog(owner, db, Goods::SaleMode, seq) {}
