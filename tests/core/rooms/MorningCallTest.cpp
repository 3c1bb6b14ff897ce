// A room's morning call: what the dialog starts with, storing and removing
// it in the status row, the reminder in its minute, and a refused write.
#include "core/rooms/MorningCall.h"
#include "support/RoomFixture.h"
#include <gtest/gtest.h>

namespace {
TDateTime at(int d, int h, int mi = 0) { return TDateTime::fromDate(2024, 7, d, h, mi); }

struct CountingView : RoomView {
    int refreshed = 0;
    void refreshTimes() override { ++refreshed; }
};

struct MorningCallTest : ::testing::Test {
    MorningCallTest() : f(1, at(10, 14, 37)) { f.room(1).View = &view; }
    ~MorningCallTest() override { f.room(1).View = nullptr; }
    TDateTime stored() {
        const DbResult r = f.list->db().read(QStringLiteral("Select ATime From RStatus Where RIndex = 1"));
        return r.value(0, 0).toDateTime();
    }
    RoomFixture f;
    CountingView view;
};
}

TEST_F(MorningCallTest, WithoutACallTheDialogStartsTodayAtTheWholeHour) {
    const MorningCallChoice c = MorningCallOf(f.room(1), Clock::now());
    EXPECT_EQ(c.date, QDate(2024, 7, 10));
    EXPECT_EQ(c.time, QTime(14, 0, 0));
    EXPECT_FALSE(c.isSet);
}

TEST_F(MorningCallTest, SetRemindsOnceInItsMinuteAndClearStoresNone) {
    TRoom& r = f.room(1);
    const TDateTime call = MorningCallAt(QDate(2024, 7, 11), QTime(7, 30));
    ASSERT_TRUE(StoreMorningCall(r, call));
    EXPECT_EQ(stored(), at(11, 7, 30));
    EXPECT_EQ(r.ATime, at(11, 7, 30));
    EXPECT_EQ(view.refreshed, 1);
    const MorningCallChoice c = MorningCallOf(r, Clock::now());
    EXPECT_EQ(c.date, QDate(2024, 7, 11));
    EXPECT_EQ(c.time, QTime(7, 30));
    EXPECT_TRUE(c.isSet);

    for (int mi : {29, 30, 31}) f.list->HandleMinute(at(11, 7, mi));
    EXPECT_EQ(f.observer.codes(), std::vector<int>{27});
    EXPECT_EQ(f.observer.lines, QStringList{QStringLiteral("101:27")});

    // A restart reads it back.
    f.reload();
    EXPECT_EQ(f.room(1).ATime, at(11, 7, 30));

    ASSERT_TRUE(StoreMorningCall(f.room(1), TDateTime()));
    EXPECT_FALSE(stored().isSet());
    EXPECT_FALSE(f.room(1).ATime.isSet());
    EXPECT_FALSE(MorningCallOf(f.room(1), Clock::now()).isSet);
}

TEST_F(MorningCallTest, ARefusedWriteLeavesTheRoomAndItsTileAsTheyWere) {
    TRoom& r = f.room(1);
    ASSERT_TRUE(StoreMorningCall(r, at(11, 7, 30)));
    view.refreshed = 0;
    f.list->db().write(QStringLiteral("CREATE EXCEPTION NoCall 'no morning call'"));
    f.list->db().write(QStringLiteral("CREATE TRIGGER RStatus_NoCall FOR RStatus BEFORE UPDATE AS BEGIN EXCEPTION NoCall; END"));
    for (TDateTime attempt : {at(12, 6, 0), TDateTime()}) {
        EXPECT_FALSE(StoreMorningCall(r, attempt));
        EXPECT_EQ(r.ATime, at(11, 7, 30));
        EXPECT_EQ(stored(), at(11, 7, 30));
    }
    EXPECT_EQ(view.refreshed, 0);
}
