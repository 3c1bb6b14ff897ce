#pragma once
// The signal history ("전체객실 신호내역"): the room events of one business
// day, for every room or one, newest first or by room, with the time between
// events and the counts of the automatic key and door signals. The same
// listing fills a room's own signal history from its menu.
#include "core/base/DateTime.h"
#include "core/reports/ReportPage.h"
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

class Database;

namespace SignalColumn {
enum : int { Number, Room, Action, Time, Elapsed, Origin, Count };
}

// The automatic signals the summary counts.
namespace SignalCount {
enum : int { CheckInKey, CleaningKey, DoorSensor, Count };
}

struct SignalRow {
    QStringList cells; // SignalColumn::Count visible cells
    int eSeq = 0;      // the stay the event belongs to, 0 when none
    int action = 0;
    bool hidden = false; // Net set: listed for operators 3 and 4 only
};

struct SignalHistory {
    DateTime start, end;
    QVector<SignalRow> rows;
    std::array<int, SignalCount::Count> counts{};

    QString rangeText() const; // "mm-dd hh:mm ~ mm-dd hh:mm"
    // Each count's share of their sum as "#0.0%"; empty for a count of 0.
    QString rateText(int kind) const;
};

struct SignalQuery {
    DateTime start, end;  // both ends included
    int rIndex = 0;        // one room, or 0 for every room
    bool byRoom = false;   // by room, then time ascending; else newest first
    bool withoutDoors = false; // leave out "문열림" and "문닫힘"
    bool withHidden = false;
};

QString signalHistorySql(const SignalQuery& q);
// Elapsed times count from `now` down the newest-first list.
SignalHistory listRoomSignals(Database& db, const QStringList& roomNumbers, const SignalQuery& q, DateTime now);

// The report's grid and summary.
QStringList signalHeads();
QVector<int> signalWidths();
QStringList signalCountHeads(); // "입실키", "청소키", "문센서"
QStringList signalSummaryRowHeads(); // "발생건수", "발생율"
QVector<int> signalSummaryWidths();
// A room's own history titles the origin column "자동/수동".
QStringList roomSignalHeads();
QVector<int> roomSignalWidths();

// The printout: portrait, run down two newspaper columns by the print report.
ReportPage signalHistoryPage(const SignalHistory& history, const QString& dateText);
