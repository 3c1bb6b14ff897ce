#pragma once
// The day counters of the time window: rooms occupied now (RestNow, SleepNow)
// and stays of the business day (RestCnt, SleepCnt), kept in the settings record.
#include "core/rooms/RoomCodes.h"
#include <QString>
#include <vector>

class SettingsRecord;
class Room;
class RoomList;

namespace DayCounters {

struct Occupancy {
    int dayUse = 0;    // statuses 4-9 with in-type 1
    int overnight = 0; // statuses 4-9 with in-type 2 or 3
};
Occupancy countOccupancy(const std::vector<const Room*>& rooms);
Occupancy countOccupancy(const RoomList& list);

// How an action code moves the day's stay counts: check-ins add, cancels take
// back, switches between day-use and overnight move one over. Other codes
// (moves to another room included) leave them alone.
void applyAction(SettingsRecord& g, RoomAction action);

// The whole count after a room action, once the action's room event is
// stored (at once outside an event): recount the occupied rooms, apply the
// action, in local mode store the four values in one write of their own, and
// have the counters redrawn. A rolled-back event counts nothing.
void countAction(RoomList& list, RoomAction action);

QString restText(const SettingsRecord& g);  // "◐RestNow/RestCnt"
QString sleepText(const SettingsRecord& g); // "●SleepNow/SleepCnt"

}
