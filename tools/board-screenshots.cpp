// innboard-board-screenshots [OUTDIR]: draws a board with one room in every
// status (0 to 13) at tile sizes 160, 120 and 65, offscreen on a scratch
// database, and saves OUTDIR/board-<size>.png (OUTDIR: docs/ of the sources).
// Pictures for people to look at; the tests check the tiles themselves.
#include "core/rooms/Room.h"
#include "ui/board/RoomTile.h"
#include "core/settings/LocalSettings.h"
#include "core/rooms/RoomList.h"
#include "core/db/Schema.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>

namespace {
constexpr int Rooms = 14, Columns = 7, Gap = 4;

// Connects the room list to the widgets: for each room the list reports, a tile is made on the
// work widget. Both pointers must be set before the list reports its first room.
struct Board : RoomListObserver {
    QWidget* work = nullptr;
    RoomList* list = nullptr;
    // The new tile's pointer is not kept here; shoot() reaches the tile through the room's view_.
    void roomCreated(Room& room) override { new RoomTile(room, *list, work); }
};

// Room i + 1 in status i, with a stay, money, guests and a car where the status has them.
void putInStatus(Room& r, int status, DateTime now) {
    using S = RoomStatus;
    const S s = S(status);
    r.statusCode = s;
    // Statuses not named here, Vacant among them, fall through to DayUse.
    r.inTypeCode = s == S::LongStay || s == S::CleaningOut ? StayType::LongStay
                   : s == S::Overnight || s == S::Reserved || s == S::Out || s == S::CleaningVacant ? StayType::Overnight
                                                                                                  : StayType::DayUse;
    // A range test on the enum's order: a status inserted between DayUse and Cleaning would count
    // as a stay and get a car, money and a check-in time.
    const bool stay = s >= S::DayUse && s <= S::Cleaning;
    r.checkInTime = stay || s == S::CleaningOut ? now.addSecs(-125 * 60) : DateTime();
    // Minutes back from now. With now at 14:00, Vacant gives 10:40, DayUse 10:55 and the others
    // 11:55. The next two lines replace this value for some statuses, so they must come after it.
    r.statusTime = now.addSecs(-(s == S::Vacant ? 200 : s == S::DayUse ? 185 : 125) * 60);
    if (s == S::Reserved) r.statusTime = now.addSecs(4 * 3600);
    // Covers CleaningOut as well as LongStay, since both were given the long-stay type above. The
    // time lies three days ahead.
    if (r.inTypeCode == StayType::LongStay) r.statusTime = now.addDays(3);
    r.origin = status % 3 == 0 ? EventOrigin::Manual : EventOrigin::Auto; // a mix of both number colours
    // Together with the origin, statuses 0 to 3 already show all four pairs: manual closed, auto
    // open, auto closed, manual open.
    r.doorClosed = storedCode(status % 2 == 0 ? DoorState::Closed : DoorState::Open);
    // For Overnight this is 06:00 on the next day when now is 14:00.
    r.actionTime = s == S::Overnight ? now.addSecs(16 * 3600) : DateTime();
    r.carNumber = stay ? QStringLiteral("12-3456") : QString();
    r.totalAmount = stay ? 40000 + 5000 * status : 0;
    r.deferred = s == S::Out ? 15000 : 0;
    r.maleGuests = stay ? 2 : 1;
    r.femaleGuests = stay ? 1 : 1;
    r.tileCaption = s == S::Overnight ? QStringLiteral("창가 전망 특실") : s == S::Cleaning ? QStringLiteral("VIP") : QString();
}

// Lays all tiles out in a grid for one size and grabs the work widget. It can be called again for
// another size, because sizes and positions are set anew each time.
QImage shoot(RoomList& list, QWidget& work, int size, int viewOpt) {
    list.loadDoorImages(size);
    list.settingsRecord->tileHeightSetting = size;
    list.settingsRecord->viewOption = viewOpt;
    int width = 0;
    for (int i = 0; i < list.count(); ++i) {
        Room& r = *list.roomAt(i);
        // The column position needs the tile's width, which is known only after a layout at this
        // size. The second layOut below applies the position worked out from it.
        r.view_->layOut(size); // once for the width of this size
        // Needs view_ to be a RoomTile, as Board makes them. The last room's width also sizes the
        // whole picture below, so the tiles of one size must be equally wide.
        width = dynamic_cast<RoomTile*>(r.view_)->width();
        r.tileLeft = Gap + (i % Columns) * (width + Gap);
        // Index 8 at size 120 is in row 1, column 1: its top is 4 + 1 * 124 = 128.
        r.tileTop = Gap + (i / Columns) * (size + Gap);
        r.view_->layOut(size);
        // Marks just the fifth tile, so each picture shows one marked tile among unmarked ones.
        r.view_->setMarked(i == 4);
    }
    // Rounds up so that a partly filled last row gets its space: 14 rooms give (14 + 6) / 7 = 2
    // rows, 15 would give 3.
    const int rows = (list.count() + Columns - 1) / Columns;
    work.resize(Gap + Columns * (width + Gap), Gap + rows * (size + Gap));
    return work.grab().toImage();
}
}

int main(int argc, char** argv) {
    // Has to precede QApplication, which picks its platform plugin when constructed. A platform
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(INNBOARD_SOURCE_DIR "/docs");
    QDir().mkpath(out);

    // Declared outside the try block, so the folder is removed only after the room list using it
    // has been destroyed.
    QTemporaryDir dir;
    const QString programDir = dir.path() + u'/';
    QDir(dir.path()).mkpath(QStringLiteral("data"));
    QDir(dir.path()).mkpath(QStringLiteral("images"));
    const QDir images(QStringLiteral(INNBOARD_SOURCE_DIR "/assets/images"));
    for (const QString& f : images.entryList(QDir::Files)) QFile::copy(images.filePath(f), programDir + "images/" + f);

    const DateTime now = DateTime::fromDate(2024, 7, 10, 14, 0);
    // The program's clock gets the same instant that putInStatus counts from, so times shown
    // relative to it don't depend on the day the tool is run.
    Clock::set(now);
    try {
        createInstallation(programDir + "data/innboard.gdb", LocalSettings::databaseUser(),
                           LocalSettings::databasePassword(), false);
        QWidget work;
        work.setAutoFillBackground(true);
        work.setStyleSheet(QStringLiteral("background:#A5DAD9;")); // as the main window's work area
        RoomList list(QString(), programDir);
        list.session().localMode = true; // the front desk's menus
        Board board;
        board.work = &work;
        board.list = &list;
        // Must come before loadAll: rooms created without the observer would get no tile from
        // Board, and shoot() needs one for each room.
        list.setObserver(&board);
        list.settingsStore().set(QStringLiteral("RCount"), QString::number(Rooms));
        for (int i = 1; i <= Rooms; ++i) {
            // Rooms 101 to 114 with signals 129 to 142. The zero positions don't matter, since
            // shoot() places every tile itself.
            list.insertRoomConfig({QStringLiteral("Num=") + QString::number(100 + i), QStringLiteral("RIndex=") + QString::number(i),
                                   QStringLiteral("Signal=") + QString::number(128 + i), QStringLiteral("RLeft=0"),
                                   QStringLiteral("Top=0"), QStringLiteral("RType=1")});
            list.insertRoomStatus(i);
            list.insertRoomRates(i);
            list.updateRoomRates(i, 20000, 25000, 40000, 50000);
        }
        list.loadAll(true);
        // The index doubles as the status number, so the room count must stay within the statuses.
        // This follows loadAll because it overwrites the loaded rooms in memory.
        for (int i = 0; i < list.count(); ++i) putInStatus(*list.roomAt(i), i, now);
        work.show();
        const struct { int size, viewOpt; } shots[] = {{160, 1}, {120, 4}, {65, 1}};
        for (const auto& s : shots) {
            const QString file = out + QStringLiteral("/board-%1.png").arg(s.size);
            if (!shoot(list, work, s.size, s.viewOpt).save(file)) {
                fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return 1;
            }
            printf("wrote %s\n", qPrintable(file));
        }
        // board is declared after list and so is destroyed first; detaching it keeps the list from
        // holding a pointer to a destroyed observer.
        list.setObserver(nullptr);
    } catch (const std::exception& e) {
        fprintf(stderr, "innboard-board-screenshots: %s\n", e.what());
        return 1;
    }
    return 0;
}
