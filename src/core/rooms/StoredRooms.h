#pragma once
// The rooms and the day's counters as the database held them when it last
// answered: after every read of a room and every committed event. A failed
// event is undone by reading the room back; when the database refuses that
// read as well (the server gone, nothing can be written), the room and the
// counters are put back from here, so that a tile never shows what was not
// stored.
#include "core/rooms/Room.h"
#include <map>

class SettingsRecord;

class StoredRooms {
public:
    void keep(const Room& room);
    void keepCounters(const SettingsRecord& counters);
    // Puts back the room as stored, and the counters; false when the room was never seen stored.
    bool putBack(Room& room, SettingsRecord& counters) const;
    void forget() { rooms_.clear(); }

private:
    std::map<int, Room> rooms_; // by RIndex
    int restNow_ = 0, restCnt_ = 0, sleepNow_ = 0, sleepCnt_ = 0;
};
