#pragma once
// The room's popup menu: which items a room offers in its status, and what
// each item does. Items that are plain room operations are carried out here;
// the others open a dialog, which the board provides.
#include "core/rooms/RoomCodes.h"
#include <QString>
#include <QStringList>

class Room;

enum class RoomMenuItem {
    None,
    Separator,
    DayUse, Overnight, CheckOut, GoOut, Clean, Finish, FinishLongStay,
    Repair, EndRepair, Reserve, EditReservation, CancelReservation,
    Settle, ExtraCharge, ToOvernight, ToDayUse,
    CancelDayUse, CancelOvernight, CancelLongStay, MoveDayUse, MoveOvernight,
    KeepDayUse, KeepOvernight, StayDetail, MorningCall, SignalHistory,
};

inline const QString MenuSeparator = QStringLiteral("-");

// Item texts in menu order ("-" separates); each is shown after the room number.
// localMode false gives the short menu of a remote workstation.
QStringList roomMenuTexts(RoomStatus status, StayType inType, bool localMode);

RoomMenuItem roomMenuItemOf(const QString& text);
QString roomMenuText(RoomMenuItem item);
bool opensDialog(RoomMenuItem item);
// The item writes the room or its stay (the views and the signal history do not).
bool changesTheRoom(RoomMenuItem item);

// Carries out an item on the room (every change with origin "manual"). A
// record error is shown to the operator. Under a RoomGuard of the room, an
// item chosen on a room that has changed since is refused with a word. Returns false for the items that
// open a dialog instead (and for unknown texts), which are left to the caller.
bool carryOutMenuItem(Room& room, const QString& text);
