/*
 * Fixes the mode to sale goods; GoodsListWindow does the rest.
 */
#include "ui/sales/SaleGoodsWindow.h"
#include "core/sales/Goods.h"

SaleGoodsWindow::SaleGoodsWindow(QWidget* owner, Database& db) : GoodsListWindow(owner, db, Goods::SaleMode) {}
