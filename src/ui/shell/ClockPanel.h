#pragma once
// The time window "시간": date, clock and the day counters. It floats above the
// board, or lies as a bar along the bottom of the screen when docked (TimeHeight).
#include "core/base/DateTime.h"
#include "core/rooms/RoomCodes.h"
#include <QWidget>

class QLabel;
class QTimer;
class RoomList;

class ClockPanel : public QWidget {
    Q_OBJECT
public:
    ClockPanel(RoomList& list, QWidget* owner);

    QLabel* dateLabel;  // "yyyy/mm/dd ddd"
    QLabel* timeLabel;   // "hh:nn:ss"
    QWidget* countersPanel;
    QLabel* dayUseCountLabel;
    QLabel* overnightCountLabel;
    QTimer* clockTimer;

    // After a room action: recount, move the day counts by the action, store, show.
    void countAction(RoomAction code);
    // Writes the two counter labels from the settings record.
    void showCounters();
    // Places the window by the docking flag TimeHeight.
    void layOut();
    bool docked() const;
    // Sets both clocks from the program's clock.
    void showTime();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    RoomList& list_;
};

// The date text of the time window: "yyyy/mm/dd" and the short Korean day name.
QString dateWithDayName(const DateTime& t);
