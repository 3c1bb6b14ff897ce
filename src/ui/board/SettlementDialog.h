#pragma once
// "정산": opens a stay by hand or changes the in-type, price, payment type,
// customer and memo of an open one.
#include <QDialog>

class CustomerPicker;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class Room;

class SettlementDialog : public QDialog {
    Q_OBJECT
public:
    // eSeq: 0 for a new stay (statuses 1 to 3), else the open stay.
    SettlementDialog(Room& room, int eSeq, QWidget* parent = nullptr);

    QLabel* roomNumberLabel;
    QButtonGroup* inTypeGroup;
    QSpinBox* nightsSpin;
    QSpinBox* amountSpin;
    QButtonGroup* paymentGroup;
    QComboBox* customerCombo;
    QLineEdit* memoEdit;
    QPushButton *saveButton, *closeButton;

    void inTypeChosen(int inType);
    void nightsChanged(int nights);
    void saveEntry();
    bool ready() const { return ready_; } // false when the stay could not be read (told already)

private:
    bool ready_ = false;
    CustomerPicker* customerPicker_; // customerCombo
    Room& room_;
    int eSeq_;
};
