#pragma once
// What the board's own panels store: the vehicle number and the guest counts
// typed on a tile, the work area's colour, and the newest room events that
// fill the status list at start-up.
#include "core/base/DateTime.h"
#include "core/rooms/RoomCodes.h"
#include <QString>
#include <QVector>

class Room;
class RoomList;

void saveStayCarNumber(Room& room, const QString& carNum); // room's CarNum, then its stay
void saveStayGuests(Room& room, int men, int women);
void saveBoardColour(RoomList& list, int colourNumber);   // the system's colour number (BGR)

struct RoomEventLine {
    int rIndex = 0;
    RoomAction action = RoomAction::None;
    DateTime at;
};
// The newest `count` room events, newest first.
QVector<RoomEventLine> latestRoomEvents(RoomList& list, int count);
