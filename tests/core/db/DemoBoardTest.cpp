#include "core/db/DemoBoard.h"
#include "support/RoomFixture.h"
#include <gtest/gtest.h>

TEST(DemoBoard, TwentyRoomsLoadAsAWorkingBoard) {
    TestSupport::FreshDatabase fresh;
    {
        auto db = fresh.open();
        WriteDemoBoard(*db);
    }
    TRoomList list(QString(), fresh.dir());
    list.LoadAll(true);
    ASSERT_EQ(list.count(), 20);
    EXPECT_EQ(list.Global->RCount, 20);
    EXPECT_EQ(list.Rooms(0)->Num, QStringLiteral("101"));
    EXPECT_EQ(list.Rooms(19)->Num, QStringLiteral("120"));
    EXPECT_EQ(list.Rooms(19)->Signal, 148);
    EXPECT_EQ(list.Rooms(5)->Top, list.Rooms(0)->Top + 168); // second row
    EXPECT_EQ(list.Rooms(7)->Rest, 20000);
    EXPECT_EQ(list.Rooms(7)->Status, 1);
}
