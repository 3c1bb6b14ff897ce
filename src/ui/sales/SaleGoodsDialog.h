#pragma once
// SaleGoodsDialog ("판매상품 등록"): adds or edits a sale item.
#include "ui/sales/GoodsEntryDialog.h"

class SaleGoodsDialog : public GoodsEntryDialog {
    Q_OBJECT
public:
    SaleGoodsDialog(QWidget* owner, Database& db, int seq);
};
