#pragma once
// TForm_UserConfig ("사용자 환경설정"): business name, closing time, automatic
// overnight and its start times, the day-use limit and how long records stay.
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimeEdit;
class TRoomList;

class TForm_UserConfig : public QDialog {
    Q_OBJECT
public:
    TForm_UserConfig(QWidget* owner, TRoomList& list);

    QLineEdit* edt_CompName;
    QTimeEdit *tp_CloseTime, *tp_SleepTime, *tp_RestTime;
    QCheckBox* chk_AutoSleep;
    QSpinBox* SEdt_RestOut;
    QRadioButton* rg_SaveDay[4];
    QPushButton *btn_Save, *btn_Close;

    void btn_SaveClick();

private:
    TRoomList& list_;
};
