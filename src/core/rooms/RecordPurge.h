#pragma once
// The early-morning purge: deletes the records older than the keeping time
// (stays still open in some room, and their charges, stay), in steps of at
// most StepRows rows a table, each step its own transaction, so that a big
// purge never holds the database or freezes the board.
#include <functional>

class RoomList;

namespace RecordPurge {
constexpr int StepRows = 1000;
// Every step at once.
void purgeAll(RoomList& list);
// One step now and the rest one per event-loop turn; then `done`.
void purgeInSteps(RoomList& list, std::function<void()> done);
}
