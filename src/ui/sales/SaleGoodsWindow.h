#pragma once
// SaleGoodsWindow ("판매상품 조회"): the sale goods of the catalogue.
#include "ui/sales/GoodsListWindow.h"

class SaleGoodsWindow : public GoodsListWindow {
    Q_OBJECT
public:
    SaleGoodsWindow(QWidget* owner, Database& db);
};
