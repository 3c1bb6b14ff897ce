#pragma once
// ExpenseItemDialog ("지출상품 등록"): adds or edits an expense item.
#include "ui/sales/GoodsEntryDialog.h"

class ExpenseItemDialog : public GoodsEntryDialog {
    Q_OBJECT
public:
    ExpenseItemDialog(QWidget* owner, Database& db, int seq);
};
