// Frames that come while a room's menu or dialog is open: the main window on
// a real database, its serial line on a pseudo-terminal. A frame changes the
// room (and its tile) at once, at the time it came; the dialog's save then
// finds the room changed and stores nothing stale.
#include "app/DeskApplication.h"
#include "core/rooms/Room.h"
#include "core/board/RoomDisplay.h"
#include "core/board/RoomMenu.h"
#include "core/settings/LocalSettings.h"
#include "platform/ProgramExit.h"
#include "support/Pty.h"
#include "support/RoomFixture.h"
#include "support/TestSupport.h"
#include "ui/board/SettlementDialog.h"
#include "ui/board/TileLabel.h"
#include "ui/board/RoomTile.h"
#include "ui/shell/MainWindow.h"
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
const QString NothingStored = QStringLiteral("\n입력하신 내용은 저장하지 않았습니다. 객실의 지금 상태를 확인해 주십시오.");
const DateTime FridayBeforeClosing = DateTime::fromDate(2024, 7, 12, 9, 59, 30, 500);

// Rooms 101 and 102 vacant, 103 left by its day-use guest; the Friday flag on,
// closing at 10:00; the front desk's serial line on a pseudo-terminal.
struct Desk {
    Desk() : rooms(3, FridayBeforeClosing) {
        rooms.list->settingsStore().setAll({QStringLiteral("Sun=1"), QStringLiteral("CloseTime='10:00:00'")});
        rooms.putInStatus(3, RoomStatus::Left, StayType::DayUse);
        rooms.list.reset(); // the window opens the database itself
        LocalSettings::setValue(QStringLiteral("system/lockdown"), false);
        LocalSettings::setValue(QStringLiteral("serial/COM1"), line.slavePath());
        desk = std::make_unique<DeskApplication>(Session{true, rooms.fresh.dir()});
        window = &desk->mainWindow();
        desk->startLocal();
        messages = std::make_unique<MessageRecorder>(); // after the start-up's own
    }
    ~Desk() {
        messages.reset();
        desk.reset();
        ProgramExit::clearRestartRequest();
    }
    Room& room(int rIndex) { return *window->roomList()->roomAt(rIndex - 1); }
    RoomTile& tile(int rIndex) { return *dynamic_cast<RoomTile*>(room(rIndex).view_); }
    bool dayUseColours(int rIndex) { return tile(rIndex).topBandColour() == QColor::fromRgb(RoomDisplay::Colour::blue); }
    DbRow stay(int rIndex) {
        const DbResult r = window->roomList()->db().read(
            QStringLiteral("Select InTime, InMoney, InType, OutTime, FinishTime From Enter Where RIndex=") +
            QString::number(rIndex));
        return r.isEmpty() ? DbRow() : r.rows.first();
    }
    int stays(int rIndex) {
        return window->roomList()->db().read(QStringLiteral("Select Count(*) From Enter Where RIndex=") + QString::number(rIndex)).value(0, 0).toInt();
    }

    RoomFixture rooms;
    Pty line;
    std::unique_ptr<DeskApplication> desk;
    MainWindow* window = nullptr;
    std::unique_ptr<MessageRecorder> messages;
};
}

// The key of vacant 101 goes in at 09:59:30 while its settlement dialog is
// open; the dialog is saved at 10:03. The stay is the frame's: its arrival
// time, the weekday rate, the business day that ends at 10:00; the tile
// turned at once; the dialog stores nothing and says why.
TEST(RoomChangedUnderDialog, AKeyDuringASettlementIsACheckInAtItsOwnTime) {
    Desk d;
    ASSERT_TRUE(d.window->startedOk());
    bool tileTurned = false;
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<SettlementDialog*>(QApplication::activeModalWidget());
        if (!dlg) return;
        d.line.write(bytes({0x81, 0x03}));
        QTest::qWaitFor([&] { return d.room(1).statusCode == RoomStatus::DayUse; }, 3000);
        tileTurned = d.dayUseColours(1);
        Clock::set(DateTime::fromDate(2024, 7, 12, 10, 3, 0)); // the operator takes a while
        dlg->saveEntry();
    });
    d.window->openRoomDialog(&d.room(1), RoomMenuItem::Settle);
    EXPECT_TRUE(tileTurned);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr); // the dialog closed
    EXPECT_EQ(d.messages->infos, QStringList{QStringLiteral("101호에 손님이 입실했습니다.") + NothingStored});
    ASSERT_EQ(d.stays(1), 1);
    const DbRow stay = d.stay(1);
    EXPECT_EQ(stay[0].toDateTime(), DateTime::fromDate(2024, 7, 12, 9, 59, 30));
    EXPECT_EQ(stay[1].toInt(), 20000); // the weekday day-use rate, not the weekend's 25000
    EXPECT_EQ(d.room(1).statusCode, RoomStatus::DayUse);
    EXPECT_EQ(d.room(1).checkInTime.format(QStringLiteral("hh:nn:ss")), QStringLiteral("09:59:30"));
    const DateTime roomRow = d.window->roomList()->db().read(QStringLiteral("Select ATime From Room Where RIndex=1")).value(0, 0).toDateTime();
    EXPECT_EQ(roomRow, DateTime::fromDate(2024, 7, 12, 9, 59, 30));
}

// A "guest gone" value for a vacant room changes nothing; it is not kept to
// check out the stay the settlement then opens.
TEST(RoomChangedUnderDialog, AGuestGoneFrameDuringAVacantRoomsSettlementIsNotAppliedAfterIt) {
    Desk d;
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<SettlementDialog*>(QApplication::activeModalWidget());
        if (!dlg) return;
        d.line.write(bytes({0x82, 0x04}));
        QTest::qWaitFor([&] { return d.room(2).lastSignal == 4; }, 3000);
        dlg->inTypeGroup->button(storedCode(StayType::Overnight))->click();
        dlg->saveEntry();
    });
    d.window->openRoomDialog(&d.room(2), RoomMenuItem::Settle);
    EXPECT_EQ(d.room(2).lastSignal, 4);
    QTest::qWait(200); // nothing is waiting to be applied
    EXPECT_TRUE(d.messages->infos.isEmpty()) << qPrintable(d.messages->infos.join(u'|'));
    EXPECT_EQ(d.room(2).statusCode, RoomStatus::Overnight);
    ASSERT_EQ(d.stays(2), 1);
    EXPECT_TRUE(d.stay(2)[3].isNull()); // no check-out
    EXPECT_TRUE(d.stay(2)[4].isNull());
}

// 103's menu is opened on a guest who left; the key goes in while it is up
// (the stay resumes, the tile shows it), then "대실 객실교체" is chosen from
// the old menu: nothing is moved, and the operator is told.
TEST(RoomChangedUnderDialog, AGuestPresentFrameDuringARoomChangeStopsTheChange) {
    Desk d;
    RoomTile& t = d.tile(3);
    bool tileTurned = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) menu = t.findChild<QMenu*>();
        if (!menu) return;
        d.line.write(bytes({0x83, 0x03}));
        QTest::qWaitFor([&] { return d.room(3).statusCode == RoomStatus::DayUse; }, 3000);
        tileTurned = d.dayUseColours(3);
        for (QAction* a : menu->actions())
            if (a->data().toString() == QStringLiteral("호 대실 객실교체")) menu->setActiveAction(a);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::mouseClick(t.numberLabel, Qt::LeftButton);
    EXPECT_TRUE(tileTurned);
    EXPECT_EQ(d.messages->infos, QStringList{QStringLiteral("103호에 손님이 입실했습니다.") + NothingStored});
    EXPECT_EQ(d.room(3).statusCode, RoomStatus::DayUse);
    ASSERT_EQ(d.stays(3), 1);
    EXPECT_EQ(d.stay(3)[2].toInt(), storedCode(StayType::DayUse)); // not closed as moved
    EXPECT_TRUE(d.stay(3)[4].isNull());
    EXPECT_EQ(d.window->roomList()->db().read(QStringLiteral("Select Status From RStatus Where RIndex=3")).value(0, 0).toInt(),
              storedCode(RoomStatus::DayUse));
}
