#pragma once
// The operator options: business name, closing time, automatic overnight,
// overnight and day-use start times, day-use limit and retention days.
#include "core/base/DateTime.h"
#include <QString>

class SettingsRecord;
class RoomList;

// RGlobal.RName in CP949 bytes.
constexpr int BusinessNameBytes = 60;

struct UserOptions {
    QString name;
    DateTime closeTime, sleepTime, restTime; // times of day
    bool autoSleep = false;
    int restOutHours = 0;  // day-use limit in whole hours
    int saveDayItem = 0;   // 0 "48시", 1 "일주일", 2 "한달", 3 "일년"
};

// Retention days of each item, and the item of a number of days (0 for any
// value not in the list).
int saveDayOfItem(int item);
int saveDayItemOf(int days);

UserOptions readUserOptions(const SettingsRecord& g);

// One settings write; the settings record follows only once it is committed.
// False when the write failed (rolled back, nothing changed).
bool saveUserOptions(RoomList& list, const UserOptions& o);

// The installer's serial port and the docking flags of the two tool windows
// (stored as TimeWidth and TimeHeight), with one settings write; the record
// follows only once the row is committed. False when the write failed.
bool savePortAndDocking(RoomList& list, const QString& port, bool optionDocked, bool timeDocked);
