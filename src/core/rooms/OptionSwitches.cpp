/*
 * Applies the option window's choices to the running program. Each on/off switch is turned into a
 * flag value in the settings record, and that same number is then passed on as the setting's text.
 * The view option skips the record here and goes directly to the room list.
 */
#include "core/rooms/OptionSwitches.h"
#include "core/settings/SettingsRecord.h"
#include "core/base/BusinessDay.h"
#include "core/rooms/RoomList.h"

namespace OptionSwitches {

void SetViewOption(TRoomList& list, int position) {
    list.SetViewOption(position);
}

void SetVoice(TRoomList& list, bool on) {
    list.Global->Voice = FlagValue(on);
    list.SetSetting(QStringLiteral("Voice"), QString::number(list.Global->Voice));
}

void SetMelody(TRoomList& list, bool on) {
    list.Global->Melody = FlagValue(on);
    list.SetSetting(QStringLiteral("Melody"), QString::number(list.Global->Melody));
}

void SetOvernightPriority(TRoomList& list, bool on) {
    // The record first: a restored room asks the setting for its mode.
    list.Global->SPriority = FlagValue(on);
    list.SetSetting(QStringLiteral("Spriority"), QString::number(list.Global->SPriority));
    if (on) list.SetVacantRoomsOvernight();
    else list.RestoreVacantRooms();
}

}
