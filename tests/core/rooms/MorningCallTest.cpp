// A room's morning call: what the dialog starts with, storing and removing
// it in the status row, the reminder in its minute, and a refused write.
#include "core/rooms/MorningCall.h"
#include "support/RoomFixture.h"
#include <gtest/gtest.h>

namespace {
// Every date in these cases falls in July 2024, so a case names just day, hour and minute: at(11,
// 7, 30) is 11 July, 07:30.
DateTime at(int d, int h, int mi = 0) { return DateTime::fromDate(2024, 7, d, h, mi); }

struct CountingView : RoomView {
    int refreshed = 0;
    void refreshTimes() override { ++refreshed; }
};

// The clock starts at 14:37, off the whole hour, so that a default of 14:00 shows the minutes
// being dropped. The view is declared after the fixture and therefore destroyed before it; the
// destructor detaches it first, or the room would hold a dangling pointer while the fixture is
// torn down.
struct MorningCallTest : ::testing::Test {
    MorningCallTest() : f(1, at(10, 14, 37)) { f.room(1).view_ = &view; }
    ~MorningCallTest() override { f.room(1).view_ = nullptr; }
    // Reads the database row, not the Room, so a test can tell the stored call from the one in
    // memory.
    DateTime stored() {
        const DbResult r = f.list->db().read(QStringLiteral("Select ATime From RStatus Where RIndex = 1"));
        return r.value(0, 0).toDateTime();
    }
    RoomFixture f;
    CountingView view;
};
}

TEST_F(MorningCallTest, WithoutACallTheDialogStartsTodayAtTheWholeHour) {
    const MorningCallChoice c = morningCallOf(f.room(1), Clock::now());
    EXPECT_EQ(c.date, QDate(2024, 7, 10));
    EXPECT_EQ(c.time, QTime(14, 0, 0));
    EXPECT_FALSE(c.isSet);
}

TEST_F(MorningCallTest, SetRemindsOnceInItsMinuteAndClearStoresNone) {
    Room& r = f.room(1);
    const DateTime call = morningCallAt(QDate(2024, 7, 11), QTime(7, 30));
    ASSERT_TRUE(storeMorningCall(r, call));
    EXPECT_EQ(stored(), at(11, 7, 30));
    EXPECT_EQ(r.actionTime, at(11, 7, 30));
    EXPECT_EQ(view.refreshed, 1);
    const MorningCallChoice c = morningCallOf(r, Clock::now());
    EXPECT_EQ(c.date, QDate(2024, 7, 11));
    EXPECT_EQ(c.time, QTime(7, 30));
    EXPECT_TRUE(c.isSet);

    // The minutes before, at and after the call are all handled, yet one code 27 is expected:
    // 07:29 is too early and 07:31 must not repeat it.
    for (int mi : {29, 30, 31}) f.list->handleMinute(at(11, 7, mi));
    EXPECT_EQ(f.observer.codes(), std::vector<int>{27});
    EXPECT_EQ(f.observer.lines, QStringList{QStringLiteral("101:27")});

    // A restart reads it back.
    f.reload();
    EXPECT_EQ(f.room(1).actionTime, at(11, 7, 30));

    ASSERT_TRUE(storeMorningCall(f.room(1), DateTime()));
    EXPECT_FALSE(stored().isSet());
    EXPECT_FALSE(f.room(1).actionTime.isSet());
    EXPECT_FALSE(morningCallOf(f.room(1), Clock::now()).isSet);
}

TEST_F(MorningCallTest, ARefusedWriteLeavesTheRoomAndItsTileAsTheyWere) {
    Room& r = f.room(1);
    ASSERT_TRUE(storeMorningCall(r, at(11, 7, 30)));
    // The accepted store above has already refreshed the tile once, so the count restarts here and
    // any later refresh comes from a refused write.
    view.refreshed = 0;
    f.list->db().write(QStringLiteral("CREATE EXCEPTION NoCall 'no morning call'"));
    f.list->db().write(QStringLiteral("CREATE TRIGGER RStatus_NoCall FOR RStatus BEFORE UPDATE AS BEGIN EXCEPTION NoCall; END"));
    // Both kinds of change are refused: moving the call to another time, and removing it with an
    // unset DateTime.
    for (DateTime attempt : {at(12, 6, 0), DateTime()}) {
        EXPECT_FALSE(storeMorningCall(r, attempt));
        EXPECT_EQ(r.actionTime, at(11, 7, 30));
        EXPECT_EQ(stored(), at(11, 7, 30));
    }
    EXPECT_EQ(view.refreshed, 0);
}
