#pragma once
// "정산": opens a stay by hand or changes the in-type, price, payment type,
// customer and memo of an open one.
#include <QDialog>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TRoom;

class TForm_Amount : public QDialog {
    Q_OBJECT
public:
    // eSeq: 0 for a new stay (statuses 1 to 3), else the open stay.
    TForm_Amount(TRoom& room, int eSeq, QWidget* parent = nullptr);

    QLabel* Lbl_RNum;
    QButtonGroup* rg_InType;
    QSpinBox* SEdt_DayTerm;
    QSpinBox* SEdt_Cost;
    QButtonGroup* rg_CashType;
    QComboBox* cbox_Member;
    QLineEdit* edt_Memo;
    QPushButton *btn_Save, *btn_Close;

    void rg_InTypeClick(int inType);
    void SEdt_DayTermChange(int nights);
    void btn_SaveClick();
    bool ready() const { return ready_; } // false when the stay could not be read (told already)

private:
    bool ready_ = false;
    TRoom& room_;
    int eSeq_;
};
