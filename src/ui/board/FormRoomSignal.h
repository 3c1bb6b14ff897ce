#pragma once
// TForm_RoomSignal: one room's events of one business day, from the room's
// menu; the same listing as the signal history report, newest first, door
// events included. A different date reads the day again.
#include "core/reports/SignalHistory.h"
#include <QDate>
#include <QDialog>
#include "core/reports/BusinessDays.h"

class QDateEdit;
class QPushButton;
class QTableWidget;
class TRoom;
class TRoomList;

class TForm_RoomSignal : public QDialog {
    Q_OBJECT
public:
    TForm_RoomSignal(QWidget* owner, TRoomList& list, const TRoom& room);
    ~TForm_RoomSignal() override;

    QTableWidget* SGrid2;
    QDateEdit* DP;
    QPushButton* btn_Close;

    void Fill();
    void DPChange();
    const SignalHistory& history() const { return history_; }
    int fills() const { return fills_; } // how often the day was read

private:
    TRoomList& list_;
    BusinessDays days_; // the picked date's range, by the closing time and the operator
    int rIndex_;
    SignalHistory history_;
    QDate filledDate_;
    int fills_ = 0;
};
