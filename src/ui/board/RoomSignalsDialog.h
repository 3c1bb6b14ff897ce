#pragma once
// RoomSignalsDialog: one room's events of one business day, from the room's
// menu; the same listing as the signal history report, newest first, door
// events included. A different date reads the day again.
#include "core/reports/SignalHistory.h"
#include "ui/common/DayReportWindow.h"

class QPushButton;
class QTableWidget;
class Room;
class RoomList;

class RoomSignalsDialog : public DayReportWindow {
    Q_OBJECT
public:
    RoomSignalsDialog(QWidget* owner, RoomList& list, const Room& room);
    ~RoomSignalsDialog() override;

    void fill() { refill(); }
    const SignalHistory& history() const { return history_; }
    int fills() const { return fills_; } // how often the day was read

private:
    void fillDay(const DailyStayQuery& day) override;
    RoomList& list_;
    QTableWidget* signalTable; // "signalTable"
    QDateEdit* dayEdit;
    QPushButton* closeButton;
    int rIndex_;
    SignalHistory history_;
    int fills_ = 0;
};
