/*
 * Writes the demo board into a fresh database file, then loads it through a RoomList and
 * spot-checks rooms by index.
 */
#include "core/db/DemoBoard.h"
#include "support/RoomFixture.h"
#include <gtest/gtest.h>

TEST(DemoBoard, TwentyRoomsLoadAsAWorkingBoard) {
    TestSupport::FreshDatabase fresh;
    {
        auto db = fresh.open();
        writeDemoBoard(*db);
    }
    // The list opens the file by itself, after the block above has let go of the writing
    // connection.
    RoomList list(QString(), fresh.dir());
    list.loadAll(true);
    ASSERT_EQ(list.count(), 20);
    EXPECT_EQ(list.settingsRecord->roomCount, 20);
    EXPECT_EQ(list.roomAt(0)->roomNumber, QStringLiteral("101"));
    EXPECT_EQ(list.roomAt(19)->roomNumber, QStringLiteral("120"));
    EXPECT_EQ(list.roomAt(19)->signalCode, 148);
    EXPECT_EQ(list.roomAt(5)->tileTop, list.roomAt(0)->tileTop + 168); // second row
    EXPECT_EQ(list.roomAt(7)->dayUseWeekdayRate, 20000);
    EXPECT_EQ(list.roomAt(7)->statusCode, RoomStatus::Vacant);
}
