#include "core/rooms/RoomEvent.h"
#include "core/rooms/Room.h"
#include "core/rooms/RoomChangeNotice.h"
#include "core/rooms/RoomList.h"
#include <cstdio>

RoomEvent::RoomEvent(TRoom& room) : list_(*room.List), room_(room) {
    auto& open = list_.events_;
    joined_ = !open.empty() && open.back()->room == &room;
    if (joined_) return;
    auto e = std::make_unique<TRoomList::OpenEvent>();
    e->room = &room;
    e->tx = std::make_unique<Transaction>(list_.db(), Transaction::Isolation::ReadCommitted);
    open.push_back(std::move(e));
}

bool RoomEvent::commit() {
    committed_ = true;
    TRoomList::OpenEvent& e = *list_.events_.back();
    if (joined_ || e.failed) return !e.failed;
    try {
        e.tx->commit();
        return true;
    } catch (const DbError& err) {
        LogSilentFailure(QStringLiteral("commit of a room event"), err);
        e.failed = true;
        return false;
    }
}

RoomEvent::~RoomEvent() {
    auto& open = list_.events_;
    if (open.empty()) return;
    TRoomList::OpenEvent& e = *open.back();
    if (!committed_) e.failed = true; // left by an error: the event did not finish
    if (joined_) return;
    std::unique_ptr<TRoomList::OpenEvent> done = std::move(open.back());
    open.pop_back();
    if (!done->failed) {
        for (int rIndex : done->notices) RoomChangeNotice::send(rIndex);
        return;
    }
    done->tx.reset(); // rolled back
    list_.RestoreRoom(room_);
}
