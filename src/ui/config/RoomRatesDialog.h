#pragma once
// RoomRatesDialog ("요금설정"): the four rates of every room and the weekend days.
#include <QDialog>

class QCheckBox;
class QPushButton;
class QTableWidget;
class RoomList;

class RoomRatesDialog : public QDialog {
    Q_OBJECT
public:
    RoomRatesDialog(QWidget* owner, RoomList& list);

    QTableWidget* rateTable;
    QCheckBox *fridayCheck, *saturdayCheck;
    QPushButton *saveButton, *closeButton;

    void saveEntry();

private:
    RoomList& list_;
};
