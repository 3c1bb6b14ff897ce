#pragma once
// OffPeriodLogWindow: the periods of one month in which the front-desk computer was
// off ("PC 전원 ON/OFF 내역").
#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class RoomList;

class OffPeriodLogWindow : public QDialog {
    Q_OBJECT
public:
    OffPeriodLogWindow(QWidget* owner, RoomList* roomList);

    // Lists the month shown in the two spins.
    void showMonth();

private:
    // Object names as the members' names.
    QTableWidget* offPeriodTable;
    QLabel* monthLabel;
    QSpinBox* yearSpin;
    QLabel* yearLabel;
    QSpinBox* monthSpin;
    QPushButton* closeButton;
    RoomList* roomList_;
};
