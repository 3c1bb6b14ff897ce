#include "core/rooms/StoredRooms.h"
#include "core/settings/SettingsRecord.h"

void StoredRooms::keep(const TRoom& room) { rooms_.insert_or_assign(room.RIndex, room); }

void StoredRooms::keepCounters(const TGlobal& counters) {
    restNow_ = counters.RestNow;
    restCnt_ = counters.RestCnt;
    sleepNow_ = counters.SleepNow;
    sleepCnt_ = counters.SleepCnt;
}

bool StoredRooms::putBack(TRoom& room, TGlobal& counters) const {
    const auto stored = rooms_.find(room.RIndex);
    if (stored == rooms_.end()) return false;
    RoomView* view = room.View; // the tile stays the room's own
    room = stored->second;
    room.View = view;
    counters.RestNow = restNow_;
    counters.RestCnt = restCnt_;
    counters.SleepNow = sleepNow_;
    counters.SleepCnt = sleepCnt_;
    return true;
}
