/*
 * Gives a room its index and list; nothing is loaded here.
 */
#include "board/Room.h"
#include "data/RoomList.h"

TRoom::TRoom(int rIndex, TRoomList* list) : RIndex(rIndex), List(list) {}
TRoom::~TRoom() = default;
