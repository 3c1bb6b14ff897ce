#pragma once
// TForm_Pctime: the periods of one month in which the front-desk computer was
// off ("PC 전원 ON/OFF 내역").
#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TRoomList;

class TForm_Pctime : public QDialog {
    Q_OBJECT
public:
    TForm_Pctime(QWidget* owner, TRoomList* roomList);

    QTableWidget* SGrid;
    QLabel* lbl_Month;
    QSpinBox* sedt_Y;
    QLabel* lbl_Year;
    QSpinBox* sedt_M;
    QPushButton* btn_Close;

    // Lists the month shown in the two spins.
    void ShowMonth();

private:
    TRoomList* roomList_;
};
