#pragma once
// The time window "시간": date, clock and the day counters. It floats above the
// board, or lies as a bar along the bottom of the screen when docked (TimeHeight).
#include "core/base/DateTime.h"
#include <QWidget>

class QLabel;
class QTimer;
class TRoomList;

class TTool_Time : public QWidget {
    Q_OBJECT
public:
    TTool_Time(TRoomList& list, QWidget* owner);

    QLabel* cMonth;  // "yyyy/mm/dd ddd"
    QLabel* cTime;   // "hh:nn:ss"
    QWidget* pnl_Cnt;
    QLabel* Lbl_Rest;
    QLabel* Lbl_Sleep;
    QTimer* ClockTimer;

    // After a room action: recount, move the day counts by the action, store, show.
    void CountAction(int code);
    // Writes the two counter labels from the settings record.
    void ShowCounters();
    // Places the window by the docking flag TimeHeight.
    void LayOut();
    bool docked() const;
    // Sets both clocks from the program's clock.
    void ClockTimerTimer();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TRoomList& list_;
};

// The date text of the time window: "yyyy/mm/dd" and the short Korean day name.
QString DateWithDayName(const TDateTime& t);
