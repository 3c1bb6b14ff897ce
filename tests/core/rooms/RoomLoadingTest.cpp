// Loading the rooms, door pictures and the operations on all rooms.
#include "support/RoomFixture.h"
#include <gtest/gtest.h>

namespace {
// Takes the place of a room's tile: it keeps the last value given to setShown and counts the two
// kinds of repaint, so a test can check how often the board was told to redraw, not only what the
// room holds.
struct ShownView : RoomView {
    bool shown = true;
    int modes = 0, infos = 0;
    void setShown(bool on) override { shown = on; }
    void repaintMode() override { ++modes; }
    void repaintInformation() override { ++infos; }
};
}

TEST(RoomLoading, DoorPicturesBySize) {
    RoomFixture f(1);
    // One room list runs through all the rows, so their order counts. Height 95 expects the 65
    // picture only because the row before it loaded 65; placed right after 90 it would have to
    // expect 80.
    const struct { int height; const char* expected; } cases[] = {
        {160, "160"}, {120, "160"}, {100, "160"}, {90, "80"}, {65, "65"}, {95, "65"}, // 95 keeps the last
    };
    for (const auto& c : cases) {
        f.list->loadDoorImages(c.height);
        EXPECT_TRUE(f.list->doorOpenImage.endsWith(QStringLiteral("images/DoorOpen") + QString::fromLatin1(c.expected) + QStringLiteral(".bmp"))) << c.height;
        EXPECT_TRUE(f.list->doorCloseImage.endsWith(QStringLiteral("images/DoorClose") + QString::fromLatin1(c.expected) + QStringLiteral(".bmp"))) << c.height;
    }
    // Height 90 loaded well in the loop above, so the exception can only come from the picture
    // that is now gone.
    QFile::remove(f.fresh.dir() + QStringLiteral("images/DoorOpen80.bmp"));
    EXPECT_THROW(f.list->loadDoorImages(90), std::exception);
}

TEST(RoomLoading, RoomsInIndexOrderWithConfigurationStatusAndRates) {
    RoomFixture f(3);
    // The value goes in with its SQL quotes and is read back below as 스파 without them.
    f.list->setRoomConfigField(QStringLiteral("Caption"), QStringLiteral("'스파'"), 2);
    f.list->updateRoomConfig({QStringLiteral("Num='201호'"), QStringLiteral("RIndex=3"), QStringLiteral("Signal=150")});
    f.list->db().write(QStringLiteral("Update Enter Set Man=3"));
    // Dropping the rooms and loading them again makes the checks below read what the database
    // holds, not what the old objects still had in memory.
    f.list->freeRooms();
    f.list->loadRooms(true);
    ASSERT_EQ(f.list->count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(f.list->roomAt(i)->roomIndex, i + 1);
    EXPECT_EQ(f.room(2).tileCaption, QStringLiteral("스파"));
    EXPECT_EQ(f.room(3).roomNumber, QStringLiteral("201호"));
    EXPECT_EQ(f.room(3).signalCode, 150);
    EXPECT_EQ(f.room(1).dayUseWeekdayRate, 20000);
    EXPECT_EQ(f.room(1).overnightWeekendRate, 50000);
    EXPECT_EQ(f.room(1).statusCode, RoomStatus::Vacant);
    EXPECT_EQ(f.room(1).maleGuests, 1);
    // An index without a room gives a null pointer and no exception, so callers have to check it.
    EXPECT_EQ(f.list->roomByIndex(4), nullptr);
}

TEST(RoomLoading, EmptyConfigurationGivesAnEmptyBoard) {
    RoomFixture f(0);
    EXPECT_EQ(f.list->count(), 0);
}

TEST(RoomsAtOnce, FilterViewOptionAndVacantModes) {
    RoomFixture f(6);
    ShownView views[6];
    const int statuses[] = {1, 4, 5, 6, 7, 9};
    for (int i = 0; i < 6; ++i) {
        // The stay type has to fit the status: 5 goes with overnight (2), 6 with long stay (3),
        // the others here with day use (1).
        f.putInStatus(i + 1, statuses[i], statuses[i] == 5 ? 2 : statuses[i] == 6 ? 3 : 1);
        // The view is attached after the status is set, so its repaint counts start at zero for
        // the operations under test.
        f.room(i + 1).view_ = &views[i];
    }
    // A kind is not a status code: 5 shows statuses 5 and 6 together, 6 shows status 7, and 8
    // shows status 9. The unknown kind 3 comes last, so it must leave the result of kind 8
    // standing.
    const struct { int kind; std::vector<bool> shown; } cases[] = {
        {5, {false, false, true, true, false, false}}, {0, {true, true, true, true, true, true}},
        {1, {true, false, false, false, false, false}}, {4, {false, true, false, false, false, false}},
        {6, {false, false, false, false, true, false}}, {8, {false, false, false, false, false, true}},
        {3, {false, false, false, false, false, true}}, // unknown kind: nothing changes
    };
    for (const auto& c : cases) {
        f.list->filterRooms(c.kind);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(views[i].shown, c.shown[size_t(i)]) << c.kind << " room " << i + 1;
    }
    f.list->setViewOption(4);
    EXPECT_EQ(f.scalar(QStringLiteral("Select ViewOpt From RGlobal")), 4);
    EXPECT_EQ(views[3].infos, 1);
    f.list->setVacantRoomsOvernight();
    EXPECT_EQ(f.room(1).inTypeCode, StayType::Overnight);
    EXPECT_EQ(f.room(2).inTypeCode, StayType::DayUse); // occupied rooms keep theirs
    f.list->restoreVacantRooms();
    EXPECT_EQ(f.room(1).inTypeCode, StayType::DayUse);
    // One repaint for the change to overnight and one for the way back; the seven filter calls
    // added none.
    EXPECT_EQ(views[0].modes, 2);
}
