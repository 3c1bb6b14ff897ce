#include "core/board/DayCounters.h"
#include "core/rooms/Room.h"
#include "core/settings/SettingsRecord.h"
#include "core/rooms/RoomList.h"

namespace DayCounters {

Occupancy countOccupancy(const std::vector<const Room*>& rooms) {
    Occupancy o;
    for (const Room* r : rooms) {
        // Status 9 still holds the guest's stay: the room is not free yet.
        if (r->statusCode < RoomStatus::DayUse || r->statusCode > RoomStatus::Cleaning) continue;
        if (r->inTypeCode == StayType::DayUse) ++o.dayUse;
        else if (r->inTypeCode == StayType::Overnight || r->inTypeCode == StayType::LongStay) ++o.overnight;
    }
    return o;
}

Occupancy countOccupancy(const RoomList& list) {
    std::vector<const Room*> rooms;
    rooms.reserve(size_t(list.count()));
    for (int i = 0; i < list.count(); ++i) rooms.push_back(list.roomAt(i));
    return countOccupancy(rooms);
}

void applyAction(SettingsRecord& g, RoomAction action) {
    using enum RoomAction;
    switch (action) {
    case DayUse: ++g.dayUseCount; break;
    case Overnight: case LongStay: ++g.overnightCount; break;
    case DayUseCancelled: --g.dayUseCount; break;
    case OvernightCancelled: case LongStayCancelled: --g.overnightCount; break;
    case ToDayUse: --g.overnightCount; ++g.dayUseCount; break;
    case ToOvernight: ++g.overnightCount; --g.dayUseCount; break;
    default: break;
    }
}

namespace {
// The four counters, apart from any room event: a conflict with another
// desk's write of the settings row (every copy restarts the counters at the
// closing time) costs at most this write, never the stay it counts. Tried
// twice; a failure leaves the values in memory, and the next count writes them.
void storeCounters(RoomList& list) {
    const SettingsRecord& g = *list.settingsRecord;
    const QString sql = QStringLiteral("Update RGlobal Set RestNow=%1, RestCnt=%2, SleepNow=%3, SleepCnt=%4")
                            .arg(g.dayUseNow).arg(g.dayUseCount).arg(g.overnightNow).arg(g.overnightCount);
    for (int attempt = 1;; ++attempt) {
        try {
            Transaction tx(list.db(), Transaction::Isolation::ReadCommitted);
            tx.exec(sql);
            tx.commit();
            return;
        } catch (const DbError& e) {
            if (attempt < 2) continue;
            logSilentFailure(sql, e);
            return;
        }
    }
}
}

void countAction(RoomList& list, RoomAction action) {
    // Counted once the event that did it is stored: a rolled-back check-in
    // counts nothing.
    list.whenCommitted([&list, action] {
        SettingsRecord& g = *list.settingsRecord;
        const Occupancy o = countOccupancy(list);
        g.dayUseNow = o.dayUse;
        g.overnightNow = o.overnight;
        applyAction(g, action);
        // A remote client only shows the counts; the front desk keeps them.
        if (list.session().localMode) storeCounters(list);
        list.observer().countersChanged();
    });
}

QString restText(const SettingsRecord& g) {
    return QStringLiteral("◐%1/%2").arg(g.dayUseNow).arg(g.dayUseCount);
}

QString sleepText(const SettingsRecord& g) {
    return QStringLiteral("●%1/%2").arg(g.overnightNow).arg(g.overnightCount);
}

}
