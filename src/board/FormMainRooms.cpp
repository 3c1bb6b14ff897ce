// The main window's side of the rooms: their tiles and the dialogs their
// menus open.
#include "board/FormAdd.h"
#include "board/FormAmount.h"
#include "board/FormMain.h"
#include "board/Room.h"
#include "board/TileRoom.h"
#include "data/Helpers.h"
#include <QFrame>

// Gives a new room its tile and wires the tile's signals to the form. The tile is a child of
// pnl_Work, and the room reaches it through View.
void TForm_Main::roomCreated(TRoom& room) {
    auto* tile = new TRoomTile(room, *RoomList, pnl_Work);
    room.View = tile;
    room.OwnsView = true;
    connect(tile, &TRoomTile::informationClicked, this, [this](TRoom* r, int viewOpt, QPoint at) {
        if (viewOpt == 2) ShowCarPanel(r, at);
        else if (viewOpt == 3) ShowPersonPanel(r, at);
    });
    connect(tile, &TRoomTile::informationRepainted, this, [this](TRoom*) { HideInputPanels(); });
    connect(tile, &TRoomTile::dialogRequested, this, &TForm_Main::OpenRoomDialog);
    tile->show();
    // A new child is stacked above its siblings, so the status panel is raised again; it may not
    // exist yet.
    if (Panel_Status) Panel_Status->raise();
}

void TForm_Main::OpenRoomDialog(TRoom* room, const QString& itemText) {
    // The scope lasts until the function returns, so it spans the whole modal dialog.
    TRoomList::OperationScope scope(*RoomList);
    // The item text is what follows the room number, hence the leading "호"; a changed menu caption
    // must be changed here too.
    if (itemText == QStringLiteral("호 정산")) {
        // Outside the range stDayUse to stOut the dialog gets 0 instead of the room's ESeq.
        const int eSeq = room->Status >= stDayUse && room->Status <= stOut ? room->ESeq : 0;
        TForm_Amount dlg(*room, eSeq, this);
        dlg.exec();
        // OutMoney is read after the dialog closes, so the blinking follows what was settled in
        // it.
        room->view().setInformationBlinking(room->OutMoney > 0);
    } else if (itemText == QStringLiteral("호 추가요금")) {
        TForm_Add dlg(*room, this);
        dlg.exec();
    } else {
        NotAvailableYet(room->Num + itemText);
    }
}

bool TForm_Main::reserveDialog(TRoom& room, TDateTime, int, TDateTime&) {
    NotAvailableYet(room.Num + QStringLiteral("호 객실예약"));
    return false;
}
