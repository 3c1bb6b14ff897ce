#include "core/rooms/RoomEvent.h"
#include "core/rooms/Room.h"
#include "core/rooms/RoomChangeNotice.h"
#include "core/rooms/RoomList.h"
#include "core/rooms/StoredRooms.h"
#include <cstdio>

RoomEvent::RoomEvent(Room& room, const QString& what) : list_(*room.roomList), room_(room) {
    auto& open = list_.events_;
    joined_ = !open.empty() && open.back()->room == &room;
    if (joined_) return;
    auto e = std::make_unique<RoomList::OpenEvent>();
    e->room = &room;
    e->what = what;
    if (list_.batch_) {
        // One savepoint of the delivery's transaction, named by its depth.
        e->savepoint = QStringLiteral("ROOM_EVENT_") + QString::number(open.size());
        list_.batch_->batch->mark(e->savepoint);
        e->tx = &list_.batch_->batch->transaction();
    } else {
        e->ownTx = std::make_unique<Transaction>(list_.db(), Transaction::Isolation::ReadCommitted);
        e->tx = e->ownTx.get();
    }
    open.push_back(std::move(e));
}

bool RoomEvent::commit() {
    committed_ = true;
    RoomList::OpenEvent& e = *list_.events_.back();
    if (joined_ || e.failed) return !e.failed;
    try {
        if (e.ownTx) e.ownTx->commit();
        else list_.batch_->batch->release(e.savepoint);
        return true;
    } catch (const DbError& err) {
        logSilentFailure(QStringLiteral("commit of a room event"), err);
        e.failed = true;
        return false;
    }
}

RoomEvent::~RoomEvent() {
    auto& open = list_.events_;
    if (open.empty()) return;
    RoomList::OpenEvent& e = *open.back();
    if (!committed_) e.failed = true; // left by an error: the event did not finish
    if (joined_) return;
    std::unique_ptr<RoomList::OpenEvent> done = std::move(open.back());
    open.pop_back();
    // What the event stores, in the operator's words.
    const auto whatOf = [](const RoomList::OpenEvent& event, const Room& room) {
        if (!event.what.isEmpty()) return event.what;
        const QString label = actionLabel(room.actionCode);
        return label.isEmpty() ? QStringLiteral("변경") : label;
    };
    if (!done->failed) {
        if (done->ownTx) {
            list_.stored_->keep(room_);
            list_.stored_->keepCounters(*list_.settingsRecord);
            for (int rIndex : done->notices) RoomChangeNotice::send(rIndex);
            for (auto& task : done->committed) task();
        } else {
            // Told and kept once the batch is committed.
            auto& b = *list_.batch_;
            b.notices.insert(b.notices.end(), done->notices.begin(), done->notices.end());
            b.rooms.push_back(&room_);
            b.held.emplace_back(&room_, whatOf(*done, room_));
            for (auto& task : done->committed) b.committed.push_back(std::move(task));
        }
        return;
    }
    const QString lost = whatOf(*done, room_); // before the room is read back
    if (done->ownTx) {
        done->ownTx.reset(); // rolled back
    } else {
        try {
            list_.batch_->batch->undoTo(done->savepoint);
            list_.batch_->batch->release(done->savepoint);
        } catch (const DbError& err) {
            // The transaction itself is gone: its commit fails and every room of the batch is read back.
            logSilentFailure(QStringLiteral("rollback of a room event"), err);
            list_.batch_->rooms.push_back(&room_);
        }
    }
    list_.restoreRoom(room_);
    // The controller's repeat of the value that led here must be taken again.
    room_.lastSignal = 0;
    list_.observer().eventNotStored(room_, lost);
}
