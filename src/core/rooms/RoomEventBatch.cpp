// Room events of one serial delivery in one transaction (see EventBatch).
#include "core/base/MessageBoxes.h"
#include "core/rooms/Room.h"
#include "core/rooms/RoomChangeNotice.h"
#include "core/rooms/RoomList.h"
#include "core/rooms/StoredRooms.h"
#include <algorithm>

RoomList::EventBatch::EventBatch(RoomList& list) : list_(list) {
    if (list_.db().batchTransaction()) return; // inside another batch: that one commits
    owner_ = true;
    list_.beginBatch();
    MessageBoxes::setBeforeMessage([&list = list_] {
        // Between events only: an event still open keeps its writes, as it
        // does without a batch.
        if (!list.batch_ || !list.events_.empty()) return;
        list.commitBatch();
        list.beginBatch();
    });
}

RoomList::EventBatch::~EventBatch() {
    if (!owner_) return;
    MessageBoxes::setBeforeMessage({});
    list_.commitBatch();
}

void RoomList::EventBatch::checkpoint() {
    if (!owner_ || !list_.batch_ || !list_.events_.empty()) return;
    if (!list_.batch_->age.hasExpired(BatchMs)) return;
    list_.commitBatch();
    list_.beginBatch();
}

void RoomList::beginBatch() {
    auto open = std::make_unique<OpenBatch>();
    try {
        open->batch = std::make_unique<WriteBatch>(db());
    } catch (const DbError&) {
        // Without a batch every event starts its own transaction and tells
        // its own failure; a second word per delivery would only flood the log.
        return;
    }
    open->age.start();
    batch_ = std::move(open);
}

void RoomList::commitBatch() {
    if (!batch_) return;
    std::unique_ptr<OpenBatch> done = std::move(batch_);
    try {
        done->batch->commit();
    } catch (const DbError& e) {
        logSilentFailure(QStringLiteral("commit of a batch of room events"), e);
        ++failedWrites_;
        // Nothing of the batch was stored: the rooms show what is, their
        // repeated values are taken again, and the operator hears of each
        // event that was lost.
        std::vector<Room*> rooms = done->rooms;
        std::sort(rooms.begin(), rooms.end());
        rooms.erase(std::unique(rooms.begin(), rooms.end()), rooms.end());
        for (Room* r : rooms) {
            restoreRoom(*r);
            r->lastSignal = 0;
        }
        for (const auto& [room, what] : done->held) observer().eventNotStored(*room, what);
        return;
    }
    ++committedBatches_;
    for (Room* r : done->rooms) stored_->keep(*r);
    stored_->keepCounters(*settingsRecord);
    // A desk that follows the board reads a room's newest state: once is enough.
    std::vector<int> told;
    for (int rIndex : done->notices) {
        if (std::find(told.begin(), told.end(), rIndex) != told.end()) continue;
        told.push_back(rIndex);
        RoomChangeNotice::send(rIndex);
    }
    for (auto& task : done->committed) task();
}

void RoomList::whenCommitted(std::function<void()> task) {
    if (events_.empty()) task();
    else events_.back()->committed.push_back(std::move(task));
}
