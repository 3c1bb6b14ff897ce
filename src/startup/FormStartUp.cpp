/*
 * Creates the room list for the program's own directory, loads it and shows the loaded name on the
 * main window.
 */
#include "startup/FormStartUp.h"
#include "board/FormMain.h"
#include "data/Globals.h"
#include "data/Helpers.h"
#include "data/RoomList.h"
#include <QCoreApplication>
#include <QLabel>

bool RunLocalStartup(TForm_Main& form) {
    ProgramDir = QCoreApplication::applicationDirPath() + u'/';
    form.RoomList = std::make_unique<TRoomList>(QString(), ProgramDir);
    try {
        form.RoomList->LoadAll(true);
    } catch (const LoadError& e) {
        // The later steps depend on what failed to load: tell and end.
        ShowInfo(e.detail.isEmpty() ? e.message : e.message + QStringLiteral("\n\n") + e.detail);
        // Drops the partly loaded list, so after a false return the form's RoomList is null.
        form.RoomList.reset();
        return false;
    }
    form.lbl_CName->setText(form.RoomList->Global->RName);
    return true;
}
