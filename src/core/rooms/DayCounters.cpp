#include "core/rooms/DayCounters.h"
#include "core/rooms/Room.h"
#include "core/settings/SettingsRecord.h"
#include "core/rooms/RoomList.h"

namespace DayCounters {

Occupancy CountOccupancy(const std::vector<const TRoom*>& rooms) {
    Occupancy o;
    for (const TRoom* r : rooms) {
        // Status 9 still holds the guest's stay: the room is not free yet.
        if (r->Status < stDayUse || r->Status > stCleaning) continue;
        if (r->InType == itDayUse) ++o.dayUse;
        else if (r->InType == itOvernight || r->InType == itLongStay) ++o.overnight;
    }
    return o;
}

Occupancy CountOccupancy(const TRoomList& list) {
    std::vector<const TRoom*> rooms;
    rooms.reserve(size_t(list.count()));
    for (int i = 0; i < list.count(); ++i) rooms.push_back(list.Rooms(i));
    return CountOccupancy(rooms);
}

void ApplyAction(TGlobal& g, int action) {
    switch (action) {
    case 1: ++g.RestCnt; break;
    case 2: case 3: ++g.SleepCnt; break;
    case 4: --g.RestCnt; break;
    case 5: case 6: --g.SleepCnt; break;
    case 9: --g.SleepCnt; ++g.RestCnt; break;
    case 10: ++g.SleepCnt; --g.RestCnt; break;
    default: break;
    }
}

namespace {
// The four counters, apart from any room event: a conflict with another
// desk's write of the settings row (every copy restarts the counters at the
// closing time) costs at most this write, never the stay it counts. Tried
// twice; a failure leaves the values in memory, and the next count writes them.
void storeCounters(TRoomList& list) {
    const TGlobal& g = *list.Global;
    const QString sql = QStringLiteral("Update RGlobal Set RestNow=%1, RestCnt=%2, SleepNow=%3, SleepCnt=%4")
                            .arg(g.RestNow).arg(g.RestCnt).arg(g.SleepNow).arg(g.SleepCnt);
    for (int attempt = 1;; ++attempt) {
        try {
            Transaction tx(list.db(), Transaction::Isolation::ReadCommitted);
            tx.exec(sql);
            tx.commit();
            return;
        } catch (const DbError& e) {
            if (attempt < 2) continue;
            LogSilentFailure(sql, e);
            return;
        }
    }
}
}

void CountAction(TRoomList& list, int action) {
    // Counted once the event that did it is stored: a rolled-back check-in
    // counts nothing.
    list.whenCommitted([&list, action] {
        TGlobal& g = *list.Global;
        const Occupancy o = CountOccupancy(list);
        g.RestNow = o.dayUse;
        g.SleepNow = o.overnight;
        ApplyAction(g, action);
        // A remote client only shows the counts; the front desk keeps them.
        if (list.session().localMode) storeCounters(list);
        list.observer().countersChanged();
    });
}

QString RestText(const TGlobal& g) {
    return QStringLiteral("◐%1/%2").arg(g.RestNow).arg(g.RestCnt);
}

QString SleepText(const TGlobal& g) {
    return QStringLiteral("●%1/%2").arg(g.SleepNow).arg(g.SleepCnt);
}

}
