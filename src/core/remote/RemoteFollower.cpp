#include "core/remote/RemoteFollower.h"
#include "core/rooms/Room.h"
#include "core/rooms/RoomList.h"
#include <cstdio>

RemoteFollower::RemoteFollower(RoomList& list, const QString& host, int port)
    : QObject(&list), list_(list), link_(host, port, list.count(), this) {
    connect(&link_, &NoticeLink::notice, this, &RemoteFollower::applyNotice);
    connect(&link_, &NoticeLink::linkLost, this, [this](const QString& reason) {
        fprintf(stderr, "notices: link to the front desk lost (%s); trying again every %d s\n", qPrintable(reason),
                NoticeLink::RetryMs / 1000);
        emit linkLost();
    });
    connect(&link_, &NoticeLink::linkRestored, this, [this] {
        fprintf(stderr, "notices: link to the front desk is back; reading every room again\n");
        reloadAll();
        emit linkRestored();
    });
}

void RemoteFollower::applyNotice(int rIndex) {
    Room* room = list_.roomByIndex(rIndex);
    if (!room) return;
    // While the business database is out of reach, every room is read again
    // once it is back (the room list does so); single notices wait for that.
    if (list_.connection().down()) return;
    RoomAction action = RoomAction::None;
    try {
        // The whole room: status, its stay and guest fields, so that every menu
        // item of the client ("입실정보" …) shows the stay that is open now.
        action = list_.reloadRoom(*room);
        list_.settingsStore().reloadCounters();
    } catch (const std::exception& e) {
        fprintf(stderr, "notices: room %d could not be read: %s\n", rIndex, e.what());
        return;
    }
    switch (action) {
    case RoomAction::DayUse: list_.observer().announce(*room, Announcement::DayUse); break;
    case RoomAction::Overnight: list_.observer().announce(*room, Announcement::Overnight); break;
    case RoomAction::CheckOut: list_.observer().announce(*room, Announcement::CheckOut); break;
    case RoomAction::DoorOpened:
        list_.observer().announce(*room, Announcement::DoorOpened);
        room->view().repaintDoor();
        break;
    case RoomAction::DoorClosed: room->view().repaintDoor(); break;
    default: break;
    }
    room->view().repaintTile();
    list_.observer().statusLine(room->roomNumber, action);
    const int previous = list_.markedRoom;
    if (previous >= 0 && previous < list_.count()) list_.roomAt(previous)->view().setMarked(false);
    list_.markedRoom = rIndex - 1; // a list position, as the board's highlight timer reads it
    room->view().setMarked(true);
    emit roomMarked(rIndex - 1);
}

void RemoteFollower::reloadAll() {
    for (int i = 0; i < list_.count(); ++i) {
        Room& room = *list_.roomAt(i);
        list_.restoreRoom(room); // status, open stay and counters, tile repainted; never throws
        room.view().repaintDoor();
    }
}
