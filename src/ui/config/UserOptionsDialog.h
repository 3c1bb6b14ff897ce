#pragma once
// UserOptionsDialog ("사용자 환경설정"): business name, closing time, automatic
// overnight and its start times, the day-use limit and how long records stay.
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimeEdit;
class RoomList;

class UserOptionsDialog : public QDialog {
    Q_OBJECT
public:
    UserOptionsDialog(QWidget* owner, RoomList& list);

    QLineEdit* businessNameEdit;
    QTimeEdit *closingTimeEdit, *overnightTimeEdit, *dayUseTimeEdit;
    QCheckBox* autoOvernightCheck;
    QSpinBox* dayUseLimitSpin;
    QRadioButton* keepingGroup[4];
    QPushButton *saveButton, *closeButton;

    void saveEntry();

private:
    RoomList& list_;
};
