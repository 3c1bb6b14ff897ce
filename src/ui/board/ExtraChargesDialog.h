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
class Room;

class ExtraChargesDialog : public QDialog {
    Q_OBJECT
public:
    ExtraChargesDialog(Room& room, QWidget* parent = nullptr);
    ~ExtraChargesDialog() override;

    QLabel* roomNumberLabel;
    QComboBox* goodsCombo;
    QSpinBox* quantitySpin;
    QSpinBox* extraCostSpin;
    QButtonGroup* paymentGroup;
    QTableWidget* chargeTable;
    QPushButton *deleteButton, *saveButton, *closeButton;

    void goodsChosen(int index);
    void quantityChanged(int qty);
    void saveEntry();
    void deleteCharge();
    bool refresh(); // false when the charges could not be read (told already)
    bool ready() const { return ready_; }
    void done(int result) override; // stores the stay's sums
    int64_t sum() const { return sum_; }
    int changes() const { return session_.changes(); }

private:
    Room& room_;
    QVector<SaleGoods> goods_;
    QVector<ChargeRow> charges_;
    int64_t sum_ = 0;
    ExtraChargeSession session_;
    bool ready_ = false;
    void fillCharges();
};
