#pragma once
// TForm_RoomSignal: one room's events of one business day, from the room's
// menu; the same listing as the signal history report, newest first, door
// events included. A different date reads the day again.
#include "core/reports/SignalHistory.h"
#include "ui/common/DayReportWindow.h"

class QPushButton;
class QTableWidget;
class TRoom;
class TRoomList;

class TForm_RoomSignal : public DayReportWindow {
    Q_OBJECT
public:
    TForm_RoomSignal(QWidget* owner, TRoomList& list, const TRoom& room);
    ~TForm_RoomSignal() override;

    void Fill() { refill(); }
    const SignalHistory& history() const { return history_; }
    int fills() const { return fills_; } // how often the day was read

private:
    void fillDay(const DailyStayQuery& day) override;
    TRoomList& list_;
    QTableWidget* SGrid2; // "signalTable"
    QDateEdit* DP;
    QPushButton* btn_Close;
    int rIndex_;
    SignalHistory history_;
    int fills_ = 0;
};
