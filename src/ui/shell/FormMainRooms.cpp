// The main window's side of the rooms: their tiles and the dialogs their
// menus open.
#include "ui/board/FormAdd.h"
#include "ui/board/FormAmount.h"
#include "ui/board/FormMoning.h"
#include "ui/board/FormRoomSignal.h"
#include "ui/shell/FormMain.h"
#include "core/rooms/Room.h"
#include "core/rooms/RoomGuard.h"
#include "core/base/MessageBoxes.h"
#include "ui/board/TileRoom.h"
#include "ui/reports/FormInTypeInfo.h"
#include "ui/reservations/FormReserve.h"
#include <QApplication>
#include <QFrame>

void TForm_Main::roomCreated(TRoom& room) {
    auto* tile = new TRoomTile(room, *RoomList, pnl_Work);
    tiles_.push_back(tile); // the tile sets itself as the room's view
    connect(tile, &TRoomTile::informationClicked, this, [this](TRoom* r, int viewOpt, QPoint at) {
        if (viewOpt == 2) ShowCarPanel(r, at);
        else if (viewOpt == 3) ShowPersonPanel(r, at);
    });
    connect(tile, &TRoomTile::informationRepainted, this, [this](TRoom*) { HideInputPanels(); });
    connect(tile, &TRoomTile::dialogRequested, this, &TForm_Main::OpenRoomDialog);
    tile->show();
    if (Panel_Status) Panel_Status->raise();
}

void TForm_Main::OpenRoomDialog(TRoom* room, RoomMenuItem item) {
    // The item was chosen on the room as the menu showed it: when a frame
    // (or another desk) changed the room since, the operator is told instead.
    if (RoomGuard* menu = RoomGuard::of(*room); menu && menu->changedInMemory() && ChangesTheRoom(item)) {
        ShowInfo(RoomChangedText(room->Num, menu->seen(), RoomState::of(*room)));
        return;
    }
    // Frames go on while a dialog is up; its save checks the room against
    // what the dialog showed (extra charges: only that the stay is the same).
    RoomGuard guard(*room, item == RoomMenuItem::ExtraCharge ? RoomMatch::SameStay : RoomMatch::SameState);
    if (item == RoomMenuItem::Settle) {
        const int eSeq = room->Status >= stDayUse && room->Status <= stOut ? room->ESeq : 0;
        TForm_Amount dlg(*room, eSeq, this);
        if (dlg.ready()) dlg.exec();
        room->view().setInformationBlinking(room->OutMoney > 0);
    } else if (item == RoomMenuItem::ExtraCharge) {
        TForm_Add dlg(*room, this);
        if (dlg.ready()) dlg.exec();
    } else if (item == RoomMenuItem::EditReservation) {
        // Today's booking, to look at or to change its money and memo; the room stays as it is.
        TForm_Reserve dlg(this, *room, Clock::now(), TForm_Reserve::Existing);
        if (dlg.ready()) dlg.exec();
    } else if (item == RoomMenuItem::StayDetail) {
        TForm_InTypeInfo::Open(this, *RoomList, room->ESeq);
    } else if (item == RoomMenuItem::MorningCall) {
        TForm_Moning dlg(*room, this); // stores the call itself, and the tile shows it
        dlg.exec();
    } else if (item == RoomMenuItem::SignalHistory) {
        TForm_RoomSignal dlg(this, *RoomList, *room);
        dlg.exec();
    } else {
        NotAvailableYet(room->Num + RoomMenuText(item));
    }
}

void TForm_Main::roomsFreeing() {
    // The board's tiles go before their rooms, so that no room outlives its view
    // pointer and no tile its room.
    for (TRoomTile* tile : tiles_) delete tile;
    tiles_.clear();
}

bool TForm_Main::reserveDialog(TRoom& room, TDateTime date, int mode, TDateTime& arrival) {
    // Over the window that asked: the board's menu or the reservation calendar.
    QWidget* owner = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : this;
    return RunReserveDialog(owner, room, date, mode, arrival);
}
