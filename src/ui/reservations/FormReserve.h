#pragma once
// TForm_Reserve ("객실 예약"): one booking of one room. Mode 1 books from the
// room's menu (the date may be changed), mode 2 from an empty calendar cell
// (the date is fixed), mode 3 shows the booking that covers the given day
// and changes only its charge, deposit and memo. It closes with OK only
// when the booking was written.
#include "core/base/DateTime.h"
#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimeEdit;
class TRoom;

class TForm_Reserve : public QDialog {
    Q_OBJECT
public:
    enum Mode { NewFromMenu = 1, NewForDay = 2, Existing = 3 };
    TForm_Reserve(QWidget* owner, TRoom& room, TDateTime date, int mode);

    QLabel* Lbl_RNum;
    QDateEdit* DP;
    QTimeEdit* TP;
    QSpinBox* SEdt_DayTerm;
    QComboBox* cbox_Member;
    QLineEdit* edt_Tel;
    QSpinBox *SEdt_Cost, *SEdt_ConCost;
    QLineEdit* edt_Memo;
    QPushButton *btn_Save, *btn_Close;

    // False when a mode 3 dialog found no booking to show (told already).
    bool ready() const { return ready_; }
    // The first night with the arrival time, as chosen.
    TDateTime arrival() const;
    int bookingSeq() const { return bookingSeq_; }

    void cbox_MemberSelect(int index);
    void SEdt_DayTermChange(int nights);
    void btn_SaveClick();

private:
    void loadExisting(const QDate& day);
    int chosenMember() const; // 0 when the box holds a typed name
    TRoom& room_;
    int mode_;
    bool ready_ = true;
    int bookingSeq_ = 0;
    int bookingMember_ = 0;
    int chosenIndex_ = -1; // the list entry picked, until the operator types
};

// Opens the dialog for a room and reports how it closed: the board's
// reservation dialog (RoomListObserver::reserveDialog).
bool RunReserveDialog(QWidget* owner, TRoom& room, TDateTime date, int mode, TDateTime& arrival);
