#pragma once
// The computer on/off log. While the program runs on the front-desk computer
// it leaves a time stamp ("pctime" in the per-computer settings) every
// minute; at the next start the gap between that stamp and the start becomes
// one off period in PcTime. A crash, a power cut and an orderly exit are
// recorded alike, accurate to the minute.
#include "core/base/DateTime.h"
#include <QStringList>
#include <QVector>

class RoomList;
struct Session;

namespace OffPeriodLog {
// The stamp: the system's date-time value as a decimal number of days since
// 1899-12-30 under [General] pctime.
void writeStamp(DateTime t);
// The stamp, or no date when it is missing or unreadable.
DateTime readStamp(bool* present = nullptr);

// Once a minute from the main window's minute timer; only on the front-desk
// computer (the session's local mode), elsewhere it does nothing.
void heartbeat(const Session& session);

// Whole minutes between the two moments, the absolute difference truncated.
int gapMinutes(DateTime off, DateTime on);

// One off period of the front-desk computer: the last moment the program
// was seen running, the start that ended the gap, the gap in whole minutes.
struct OffPeriod {
    DateTime off, on;
    int minutes = 0;
};
// PcTime rows: a failed write is rolled back and logged, the caller is not told.
void storeOffPeriod(RoomList& list, int minutes, DateTime onTime, DateTime offTime);
QVector<OffPeriod> offPeriods(RoomList& list, DateTime from, DateTime to); // STime in [from, to], database order

// Once at the front-desk start-up, before the timers run: records the gap since
// the last stamp when it is at least a minute. The first start on a computer
// creates the stamp and records nothing. Does nothing in remote client mode.
void recordAtStartup(RoomList& list);

// The log month follows the accounting day: from day 1 of the month at the
// closing time and 1 second to day 1 of the next month at the closing time.
struct Range {
    DateTime from, to;
};
Range monthRange(int year, int month, DateTime closeTime);

// The rows of a month as shown: running number, off time, on time ("mm-dd
// hh:mm"), the gap as hours:minutes:seconds (hours not limited to 24).
QVector<QStringList> monthRows(RoomList& list, int year, int month);
}
