// innboard-main-screenshots [OUTDIR]: starts the main window offscreen on a
// scratch copy of the sample board with some rooms in use, and saves the
// window alone and with each top-bar menu open (OUTDIR: docs/ of the sources).
// Pictures for people to look at; the tests check the window itself.
#include "screenshots/Shots.h"
#include "app/DeskApplication.h"
#include "ui/shell/MainWindow.h"
#include "core/rooms/Room.h"
#include "core/db/DemoBoard.h"
#include "core/settings/Session.h"
#include "core/settings/LocalSettings.h"
#include "core/rooms/RoomList.h"
#include "core/db/Schema.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>

namespace {
// Joins two pictures, because a popup menu is a window of its own and does not appear in the main
// window's grab. Both pointers must be non-null.
QImage withMenu(MainWindow& w, QPushButton* button, QMenu* menu) {
    QImage shot = w.grab().toImage();
    // The button's lower left corner in window coordinates, used both to open the menu and to
    // paint it in the same place.
    const QPoint at = button->mapTo(&w, QPoint(0, button->height()));
    menu->popup(w.mapToGlobal(at));
    // Lets the menu be shown and laid out before it is grabbed.
    QApplication::processEvents();
    QPainter p(&shot);
    p.drawPixmap(at, menu->grab());
    // Hidden again so that the next picture starts with no menu open.
    menu->hide();
    return shot;
}
}

int main(int argc, char** argv) {
    QTemporaryDir dir;
    // Runs before QApplication is built, because Qt reads its platform choice from the environment
    // at that moment.
    Shots::prepareEnvironment(dir);
    QApplication app(argc, argv);
    const QString out = Shots::outputFolder(argc, argv);
    LocalSettings::setValue(QStringLiteral("system/lockdown"), false);
    LocalSettings::setValue(QStringLiteral("serial/COM1"), QStringLiteral("/nonexistent"));
    const QString file = Shots::prepareProgramFolder(dir, Shots::Images | Shots::Sounds);
    {
        // The list lives only in this block, so it is gone before the desk application starts on
        // the same program folder.
        RoomList list(QString(), Shots::ProgramFolder);
        // The board is written before loadAll, so that the list has its rooms when roomAt is
        // called below.
        writeDemoBoard(list.db());
        list.loadAll(true);
        using V = SignalValue;
        // Positions are indexes into the list, not room numbers. Entries for one room run in
        // order: position 12 gets a guest, then the guest gone, then cleaning.
        const struct { int position; V value; } events[] = {
            {0, V::GuestPresent},  {1, V::GuestPresent},  {1, V::GuestGone},       {3, V::GuestPresent},
            {6, V::CleaningStarted}, {8, V::GuestPresent}, {8, V::DoorOpened},     {11, V::GuestPresent},
            {12, V::GuestPresent}, {12, V::GuestGone},    {12, V::CleaningStarted}, {15, V::GuestPresent}};
        for (const auto& e : events) list.roomAt(e.position)->handleSignal(e.value);
        list.roomAt(4)->setRepair();
        list.roomAt(3)->inTypeCode = StayType::Overnight;
        list.roomAt(17)->applySettlement(0, StayType::Overnight, 1, 40000, PaymentType::Deferred, 0, QString());
    }
    DeskApplication desk(Session{true, Shots::ProgramFolder});
    MainWindow& w = desk.mainWindow();
    desk.startLocal();
    w.resize(1280, 800);
    w.show();
    // This program never enters app.exec(), so pending show and layout events have to be handled
    // by hand before the grab.
    QApplication::processEvents();
    // Saving a picture does not create folders, so the output path is made first.
    QDir().mkpath(out);
    w.grab().save(out + QStringLiteral("/main-window.png"));
    // These lookups go by object name and give null for an unknown one, which withMenu would then
    // use; renaming a button or menu in the window means changing the names here too.
    auto button = [&w](const char* name) { return w.findChild<QPushButton*>(QLatin1String(name)); };
    auto menu = [&w](const char* name) { return w.findChild<QMenu*>(QLatin1String(name)); };
    // Picture names differ from the menu names: reportsMenu becomes main-menu-account, ledgersMenu
    // main-menu-inout.
    withMenu(w, button("reportsButton"), menu("reportsMenu")).save(out + QStringLiteral("/main-menu-account.png"));
    withMenu(w, button("ledgersButton"), menu("ledgersMenu")).save(out + QStringLiteral("/main-menu-inout.png"));
    withMenu(w, button("extrasButton"), menu("extrasMenu")).save(out + QStringLiteral("/main-menu-add.png"));
    withMenu(w, button("settingsButton"), menu("settingsMenu")).save(out + QStringLiteral("/main-menu-config.png"));
    printf("saved main-window.png and four menu pictures in %s\n", qPrintable(out));
    return 0;
}
