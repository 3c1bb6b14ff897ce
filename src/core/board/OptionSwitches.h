#pragma once
// What the option window's choices change: the tiles' information element,
// the voice and melody switches and the overnight priority of vacant rooms.
class RoomList;

namespace OptionSwitches {
void setViewOption(RoomList& list, int position);
void setVoice(RoomList& list, bool on);
void setMelody(RoomList& list, bool on);
// On: every vacant room is offered as overnight. Off: every vacant room takes
// its own mode again. Only the rooms in memory change.
void setOvernightPriority(RoomList& list, bool on);
}
