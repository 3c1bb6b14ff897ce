#pragma once
// TForm_Money ("요금설정"): the four rates of every room and the weekend days.
#include <QDialog>

class QCheckBox;
class QPushButton;
class QTableWidget;
class TRoomList;

class TForm_Money : public QDialog {
    Q_OBJECT
public:
    TForm_Money(QWidget* owner, TRoomList& list);

    QTableWidget* SGrid;
    QCheckBox *chk_Fri, *chk_Sat;
    QPushButton *btn_Save, *btn_Close;

    void btn_SaveClick();

private:
    TRoomList& list_;
};
