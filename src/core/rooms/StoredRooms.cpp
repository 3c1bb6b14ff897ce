/*
 * Keeps one whole Room copy per room index and the latest four counters, and hands both back
 * together; an unknown index leaves both arguments untouched.
 */
#include "core/rooms/StoredRooms.h"
#include "core/settings/SettingsRecord.h"

void StoredRooms::keep(const Room& room) { rooms_.insert_or_assign(room.roomIndex, room); }

void StoredRooms::keepCounters(const SettingsRecord& counters) {
    restNow_ = counters.dayUseNow;
    restCnt_ = counters.dayUseCount;
    sleepNow_ = counters.overnightNow;
    sleepCnt_ = counters.overnightCount;
}

bool StoredRooms::putBack(Room& room, SettingsRecord& counters) const {
    const auto stored = rooms_.find(room.roomIndex);
    if (stored == rooms_.end()) return false;
    // The assignment below overwrites the view pointer too, so the current one is saved first.
    RoomView* view = room.view_; // the tile stays the room's own
    room = stored->second;
    room.view_ = view;
    counters.dayUseNow = restNow_;
    counters.dayUseCount = restCnt_;
    counters.overnightNow = sleepNow_;
    counters.overnightCount = sleepCnt_;
    return true;
}
