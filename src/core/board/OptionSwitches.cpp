/*
 * Applies the option window's choices to the settings record, the settings store and the rooms.
 * The three switches change the record first and store the value read back from it, so both hold
 * the same number.
 */
#include "core/board/OptionSwitches.h"
#include "core/settings/SettingsRecord.h"
#include "core/base/BusinessDay.h"
#include "core/rooms/RoomList.h"

namespace OptionSwitches {

void setViewOption(RoomList& list, int position) {
    list.setViewOption(position);
}

void setVoice(RoomList& list, bool on) {
    list.settingsRecord->voiceSwitch = flagValue(on);
    list.settingsStore().set(QStringLiteral("Voice"), QString::number(list.settingsRecord->voiceSwitch));
}

void setMelody(RoomList& list, bool on) {
    list.settingsRecord->melodySwitch = flagValue(on);
    list.settingsStore().set(QStringLiteral("Melody"), QString::number(list.settingsRecord->melodySwitch));
}

void setOvernightPriority(RoomList& list, bool on) {
    // The record first: a restored room asks the setting for its mode.
    list.settingsRecord->overnightPriority = flagValue(on);
    list.settingsStore().set(QStringLiteral("Spriority"), QString::number(list.settingsRecord->overnightPriority));
    // The two calls are opposites: one offers vacant rooms as overnight, the other gives them back
    // their own mode.
    if (on) list.setVacantRoomsOvernight();
    else list.restoreVacantRooms();
}

}
