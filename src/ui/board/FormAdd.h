#pragma once
// "추가요금": books and removes sale goods charged to an open stay.
#include "core/rooms/StayMoney.h"
#include <QDialog>
#include <memory>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TRoom;

class TForm_Add : public QDialog {
    Q_OBJECT
public:
    TForm_Add(TRoom& room, QWidget* parent = nullptr);
    ~TForm_Add() override;

    QLabel* Lbl_RNum;
    QComboBox* cbox_Goods;
    QSpinBox* SEdt_Qty;
    QSpinBox* SEdt_AddCost;
    QButtonGroup* rg_CashType;
    QTableWidget* SGrid;
    QPushButton *btn_Delete, *btn_Save, *btn_Close;

    void cbox_GoodsChange(int index);
    void SEdt_QtyChange(int qty);
    void btn_SaveClick();
    void btn_DeleteClick();
    bool Refresh(); // false when the charges could not be read (told already)
    bool ready() const { return ready_; }
    void done(int result) override; // stores the stay's sums
    int64_t sum() const { return sum_; }
    int changes() const { return session_.changes(); }

private:
    TRoom& room_;
    QVector<SaleGoods> goods_;
    QVector<ChargeRow> charges_;
    int64_t sum_ = 0;
    ExtraChargeSession session_;
    bool ready_ = false;
    void fillCharges();
};
