#pragma once
#include "core/rooms/RoomCodes.h"
// What the operator saw of a room, and the check that the room is still so
// when the operator's change is written.
//
// A menu, a dialog or a button of a room takes a RoomGuard while it is open.
// Serial frames and other desks go on changing the room meanwhile; every room
// event of that room started under the guard first locks the room's RStatus
// row in its own transaction and compares the room as stored with what the
// guard saw. When they differ, the event writes nothing, the room is read back
// and the operator is told what changed. One rule for the frames of this desk
// and for the writes of another desk on the same database.
#include "core/base/DateTime.h"
#include "core/db/Database.h"
#include <QString>
#include <cstdint>
#include <stdexcept>

class Room;
class RoomList;

// The part of a room's state that an operator's decision rests on: the
// status, the open stay and its type, times and money. The door, the last
// action, the origin and the morning call are left out: a door that opens
// does not make a settlement wrong. Times count in whole seconds, as stored.
struct RoomState {
    RoomStatus status = RoomStatus::Error;
    int eSeq = 0;       // the open stay; 0 when none
    StayType inType = StayType::None; // of the open stay (a vacant room's mode is the board's, not the guest's)
    int64_t inTime = 0, sTime = 0; // seconds
    int totalMoney = 0, outMoney = 0;

    static RoomState of(const Room& room);
    friend bool operator==(const RoomState&, const RoomState&) = default;
};

// How much of the seen state a guard insists on.
enum class RoomMatch {
    SameState, // everything in RoomState (menus, settlement, buttons)
    SameStay,  // only the same stay still open (extra charges, whose money adds up)
};
bool statesMatch(const RoomState& seen, const RoomState& now, RoomMatch match);

// What the operator is told when a room changed under an open window: what
// happened (when it can be named), then that nothing was stored.
QString roomChangedText(const QString& num, const RoomState& seen, const RoomState& now);
// When another desk holds the room's row right now.
QString roomBusyElsewhereText(const QString& num);

// The engine refused a lock because another transaction holds or changed the row.
bool isLockConflict(const DbError& e);

// A room event refused by the check (already told to nobody: the caller shows it).
class RoomChanged : public std::runtime_error {
public:
    explicit RoomChanged(const QString& message) : std::runtime_error(message.toStdString()), message(message) {}
    QString message;
};

class RoomGuard {
public:
    // Takes the room as it is now (in memory: what the board shows).
    explicit RoomGuard(Room& room, RoomMatch match = RoomMatch::SameState);
    ~RoomGuard();
    RoomGuard(const RoomGuard&) = delete;
    RoomGuard& operator=(const RoomGuard&) = delete;

    const RoomState& seen() const { return seen_; }
    // The room in memory no longer matches what was seen (a frame came, or an
    // event of this desk read it back).
    bool changedInMemory() const;
    // An event under this guard was refused because the room had changed.
    bool refused() const { return refused_; }

    // The innermost guard of a room, or nullptr.
    static RoomGuard* of(const Room& room);

private:
    friend class RoomList;
    friend class Room;
    Room& room_;
    RoomMatch match_;
    RoomState seen_;
    bool refused_ = false;
    RoomGuard* outer_ = nullptr; // of any room, innermost first
};
