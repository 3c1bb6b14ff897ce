// Notices from the relay: which texts are room changes and which are not.
#include "core/remote/RoomNotices.h"
#include <gtest/gtest.h>

namespace {
using Rooms = std::vector<int>;
}

TEST(RoomNotices, OnlyPlainNumbersWithinTheRoomsCount) {
    const struct { const char* text; Rooms rooms; } cases[] = {
        {"7", {7}},
        {"7\n", {7}},
        {"0", {}},               // not a room
        {"abc", {}},
        {"99", {}},              // past the last of 20 rooms
        {"20", {20}},
        {"21", {}},
        {"-3", {}},
        {"+3", {}},
        {"3x", {}},
        {"3\n5", {3, 5}},        // two notices in one piece, not room 35
        {"3\r\n5\r\n", {3, 5}},
        {"3 5\t7", {3, 5, 7}},
        {"\n\n4\n\n", {4}},
        {"0004", {4}},
        {"1234567890", {}},      // too long to be a room
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseRoomNotices(c.text, 20), c.rooms) << c.text;
}

TEST(RoomNotices, ABufferWaitsForTheLineBreakOrAFlush) {
    RoomNoticeBuffer buffer(20);
    EXPECT_EQ(buffer.take("1"), Rooms{});        // "1" may be the start of "12"
    EXPECT_EQ(buffer.take("2\n3"), Rooms{12});
    EXPECT_TRUE(buffer.hasPending());
    EXPECT_EQ(buffer.take("\n"), Rooms{3});
    EXPECT_EQ(buffer.take("5"), Rooms{});
    EXPECT_EQ(buffer.flush(), Rooms{5});         // nothing more came: the tail is a notice
    EXPECT_FALSE(buffer.hasPending());
    // A peer that sends without line breaks cannot fill the memory.
    EXPECT_EQ(buffer.take(QByteArray(100, '7')), Rooms{});
    EXPECT_FALSE(buffer.hasPending());
    EXPECT_EQ(buffer.take("4\n"), Rooms{4});
}
