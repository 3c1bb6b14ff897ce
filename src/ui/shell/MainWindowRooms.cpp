// The main window's side of the rooms: their tiles and the dialogs their
// menus open.
#include "ui/board/ExtraChargesDialog.h"
#include "ui/board/SettlementDialog.h"
#include "ui/board/MorningCallDialog.h"
#include "ui/board/RoomSignalsDialog.h"
#include "ui/shell/MainWindow.h"
#include "core/rooms/Room.h"
#include "core/rooms/RoomGuard.h"
#include "core/base/MessageBoxes.h"
#include "ui/board/RoomTile.h"
#include "ui/reports/StayDetailDialog.h"
#include "ui/reservations/ReservationDialog.h"
#include <QApplication>
#include <QFrame>

void MainWindow::roomCreated(Room& room) {
    auto* tile = new RoomTile(room, *roomList_, boardPanel);
    tiles_.push_back(tile); // the tile sets itself as the room's view
    connect(tile, &RoomTile::informationClicked, this, [this](Room* r, int viewOpt, QPoint at) {
        if (viewOpt == 2) showCarPanel(r, at);
        else if (viewOpt == 3) showPersonPanel(r, at);
    });
    connect(tile, &RoomTile::informationRepainted, this, [this](Room*) { hideInputPanels(); });
    connect(tile, &RoomTile::dialogRequested, this, &MainWindow::openRoomDialog);
    tile->show();
    if (statusPanel) statusPanel->raise();
}

void MainWindow::openRoomDialog(Room* room, RoomMenuItem item) {
    // The item was chosen on the room as the menu showed it: when a frame
    // (or another desk) changed the room since, the operator is told instead.
    if (RoomGuard* menu = RoomGuard::of(*room); menu && menu->changedInMemory() && changesTheRoom(item)) {
        showInfo(roomChangedText(room->roomNumber, menu->seen(), RoomState::of(*room)));
        return;
    }
    // Frames go on while a dialog is up; its save checks the room against
    // what the dialog showed (extra charges: only that the stay is the same).
    RoomGuard guard(*room, item == RoomMenuItem::ExtraCharge ? RoomMatch::SameStay : RoomMatch::SameState);
    if (item == RoomMenuItem::Settle) {
        const int eSeq = room->statusCode >= RoomStatus::DayUse && room->statusCode <= RoomStatus::Out ? room->staySeq : 0;
        SettlementDialog dlg(*room, eSeq, this);
        if (dlg.ready()) dlg.exec();
        room->view().setInformationBlinking(room->deferred > 0);
    } else if (item == RoomMenuItem::ExtraCharge) {
        ExtraChargesDialog dlg(*room, this);
        if (dlg.ready()) dlg.exec();
    } else if (item == RoomMenuItem::EditReservation) {
        // Today's booking, to look at or to change its money and memo; the room stays as it is.
        ReservationDialog dlg(this, *room, Clock::now(), ReservationDialog::Existing);
        if (dlg.ready()) dlg.exec();
    } else if (item == RoomMenuItem::StayDetail) {
        StayDetailDialog::showStay(this, *roomList_, room->staySeq);
    } else if (item == RoomMenuItem::MorningCall) {
        MorningCallDialog dlg(*room, this); // stores the call itself, and the tile shows it
        dlg.exec();
    } else if (item == RoomMenuItem::SignalHistory) {
        RoomSignalsDialog dlg(this, *roomList_, *room);
        dlg.exec();
    } else {
        notAvailableYet(room->roomNumber + roomMenuText(item));
    }
}

void MainWindow::roomsFreeing() {
    // The board's tiles go before their rooms, so that no room outlives its view
    // pointer and no tile its room.
    for (RoomTile* tile : tiles_) delete tile;
    tiles_.clear();
}

bool MainWindow::reserveDialog(Room& room, DateTime date, int mode, DateTime& arrival) {
    // Over the window that asked: the board's menu or the reservation calendar.
    QWidget* owner = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : this;
    return runReserveDialog(owner, room, date, mode, arrival);
}
