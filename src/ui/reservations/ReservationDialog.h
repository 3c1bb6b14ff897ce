#pragma once
// ReservationDialog ("객실 예약"): one booking of one room. Mode 1 books from the
// room's menu (the date may be changed), mode 2 from an empty calendar cell
// (the date is fixed), mode 3 shows the booking that covers the given day
// and changes only its charge, deposit and memo. It closes with OK only
// when the booking was written.
#include "core/base/DateTime.h"
#include <QDialog>

class CustomerPicker;

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimeEdit;
class Room;

class ReservationDialog : public QDialog {
    Q_OBJECT
public:
    enum Mode { NewFromMenu = 1, NewForDay = 2, Existing = 3 };
    ReservationDialog(QWidget* owner, Room& room, DateTime date, int mode);

    QLabel* roomNumberLabel;
    QDateEdit* dayEdit;
    QTimeEdit* timePicker;
    QSpinBox* nightsSpin;
    QComboBox* customerCombo;
    QLineEdit* phoneEdit;
    QSpinBox *amountSpin, *depositSpin;
    QLineEdit* memoEdit;
    QPushButton *saveButton, *closeButton;

    // False when a mode 3 dialog found no booking to show (told already).
    bool ready() const { return ready_; }
    // The first night with the arrival time, as chosen.
    DateTime arrival() const;
    int bookingSeq() const { return bookingSeq_; }

    void customerChosen(int index);
    void nightsChanged(int nights);
    void saveEntry();

private:
    CustomerPicker* customerPicker_; // customerCombo
    void loadExisting(const QDate& day);
    int chosenMember() const; // 0 when the box holds a typed name
    Room& room_;
    int mode_;
    bool ready_ = true;
    int bookingSeq_ = 0;
    int bookingMember_ = 0;
    int chosenIndex_ = -1; // the list entry picked, until the operator types
};

// Opens the dialog for a room and reports how it closed: the board's
// reservation dialog (RoomListObserver::reserveDialog).
bool runReserveDialog(QWidget* owner, Room& room, DateTime date, int mode, DateTime& arrival);
