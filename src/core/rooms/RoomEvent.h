#pragma once
// One room operation written all or nothing: the stay row, the status row,
// the event row and the day counters go into one transaction, so that a
// crash, a power cut or a kill leaves the whole event or none of it. An
// operation that runs inside another one of the same room (a settlement that
// checks the guest in, a cleaning end that sends the guest out again) joins
// it. When the event fails, everything is rolled back and the room in memory
// is read back from the database, so the board shows what is stored.
#include <QString>
#include <stdexcept>

class Room;
class RoomList;

class RoomEvent {
public:
    // `what` names what the event stores when the room's action code does
    // not (an extra charge); told to the operator if the event is lost.
    explicit RoomEvent(Room& room, const QString& what = QString()); // DbError when no transaction can be started
    ~RoomEvent();
    RoomEvent(const RoomEvent&) = delete;
    RoomEvent& operator=(const RoomEvent&) = delete;

    // Commits the event (a joined one only reports). False when a write of
    // the event failed or the commit did; the destructor then rolls back.
    bool commit();
    bool joined() const { return joined_; }

private:
    RoomList& list_;
    Room& room_;
    bool joined_ = false;
    bool committed_ = false;
};

// A write inside a room event failed (already logged): the rest of the event
// is skipped and the whole event rolled back.
class EventAborted : public std::runtime_error {
public:
    EventAborted() : std::runtime_error("room event aborted by a failed write") {}
};
