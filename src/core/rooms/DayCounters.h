#pragma once
// The day counters of the time window: rooms occupied now (RestNow, SleepNow)
// and stays of the business day (RestCnt, SleepCnt), kept in the settings record.
#include <QString>
#include <vector>

class TGlobal;
class TRoom;
class TRoomList;

namespace DayCounters {

struct Occupancy {
    int dayUse = 0;    // statuses 4-9 with in-type 1
    int overnight = 0; // statuses 4-9 with in-type 2 or 3
};
Occupancy CountOccupancy(const std::vector<const TRoom*>& rooms);
Occupancy CountOccupancy(const TRoomList& list);

// How an action code moves the day's stay counts: check-ins add, cancels take
// back, switches between day-use and overnight move one over. Other codes
// (moves to another room included) leave them alone.
void ApplyAction(TGlobal& g, int action);

// The whole count after a room action, once the action's room event is
// stored (at once outside an event): recount the occupied rooms, apply the
// action, in local mode store the four values in one write of their own, and
// have the counters redrawn. A rolled-back event counts nothing.
void CountAction(TRoomList& list, int action);

QString RestText(const TGlobal& g);  // "◐RestNow/RestCnt"
QString SleepText(const TGlobal& g); // "●SleepNow/SleepCnt"

}
