#pragma once
// What the option window's choices change: the tiles' information element,
// the voice and melody switches and the overnight priority of vacant rooms.
class TRoomList;

namespace OptionSwitches {
void SetViewOption(TRoomList& list, int position);
void SetVoice(TRoomList& list, bool on);
void SetMelody(TRoomList& list, bool on);
// On: every vacant room is offered as overnight. Off: every vacant room takes
// its own mode again. Only the rooms in memory change.
void SetOvernightPriority(TRoomList& list, bool on);
}
