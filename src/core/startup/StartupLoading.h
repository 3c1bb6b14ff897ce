#pragma once
// The loading sequence of start-up: the room list's own steps (settings, door
// pictures, rooms), then the lists the screens pick names from (employees,
// operator accounts, customers), each step with its progress text and its
// failure message. It sits above the features whose queries it runs.
#include "core/rooms/RoomList.h"

// Throws LoadError with the failed step's message; the lookups of a failed
// run are left as they were.
void loadForStartup(RoomList& list, bool createRooms, const RoomList::Progress& progress = {});
