// The day counters: occupancy recount, the day's stay counts by action code,
// and a business day of room events against a real database.
#include "core/rooms/DayCounters.h"
#include "core/settings/RunState.h"
#include "support/RoomFixture.h"
#include <functional>
#include <gtest/gtest.h>

namespace {
// The board's part of the observer as far as the counters go.
struct CountingBoard : RecordingObserver {
    // Not owned, and set only once the fixture exists; it has to be set before the first room
    // event, as countAction dereferences it.
    TRoomList* list = nullptr;
    void countAction(int action) override {
        // The base class still records the call; the override only adds the counting.
        RecordingObserver::countAction(action);
        DayCounters::CountAction(*list, action);
    }
};

struct LocalModeOn {
    // Switches the flag on and never back, which is enough because the session belongs to the list
    // of a single test.
    explicit LocalModeOn(TRoomList& list) { list.session().localMode = true; }
};

// Day-use first, then overnight, each as now/total: "◐1/1 ●0/0" is one day-use stay present and
// one counted today.
QString labels(const TGlobal& g) { return DayCounters::RestText(g) + u' ' + DayCounters::SleepText(g); }

// The four counters as stored.
QString stored(RoomFixture& f) {
    // A throwaway record filled from the table, so stored and live counters pass through the same
    // formatting and can be compared as text. The column numbers below follow the order of the
    // Select.
    TGlobal g(nullptr);
    const DbResult r = f.list->db().read(QStringLiteral("Select RestNow, RestCnt, SleepNow, SleepCnt From RGlobal"));
    g.RestNow = r.value(0, 0).toInt();
    g.RestCnt = r.value(0, 1).toInt();
    g.SleepNow = r.value(0, 2).toInt();
    g.SleepCnt = r.value(0, 3).toInt();
    return labels(g);
}
}

TEST(DayCounters, ActionCodesMoveTheDayCounts) {
    struct Case { int action, rest, sleep; };
    // Changes to the day's totals by action code. Codes 9 and 10 move one stay from one total to
    // the other, so their changes cancel out; a code not listed must change nothing.
    const Case moving[] = {{1, 1, 0}, {2, 0, 1}, {3, 0, 1}, {4, -1, 0}, {5, 0, -1}, {6, 0, -1}, {9, 1, -1}, {10, -1, 1}};
    for (int action = 0; action <= 31; ++action) {
        TGlobal g(nullptr);
        // Four different starting values, all above zero, so a decrease is visible and a change to
        // the wrong counter cannot pass. Action 9, for example, must give 5 + 1 = 6 and 7 - 1 = 6.
        g.RestCnt = 5;
        g.SleepCnt = 7;
        g.RestNow = 3;
        g.SleepNow = 4;
        DayCounters::ApplyAction(g, action);
        int rest = 0, sleep = 0;
        for (const Case& c : moving)
            if (c.action == action) { rest = c.rest; sleep = c.sleep; }
        EXPECT_EQ(g.RestCnt, 5 + rest) << "action " << action;
        EXPECT_EQ(g.SleepCnt, 7 + sleep) << "action " << action;
        EXPECT_EQ(g.RestNow, 3) << "the occupancy is counted, never moved";
        EXPECT_EQ(g.SleepNow, 4);
    }
}

TEST(DayCounters, OccupancyCountsStatusesFourToNine) {
    for (int status = 0; status <= 13; ++status)
        for (int inType = 0; inType <= 3; ++inType) {
            // The room has no list behind it: the count is taken from Status and InType alone.
            TRoom room(1, nullptr);
            room.Status = uint8_t(status);
            room.InType = uint8_t(inType);
            const DayCounters::Occupancy o = DayCounters::CountOccupancy(std::vector<const TRoom*>{&room});
            const bool occupied = status >= 4 && status <= 9;
            EXPECT_EQ(o.dayUse, occupied && inType == 1 ? 1 : 0) << status << '/' << inType;
            // Types 2 and 3 both count as overnight, so a long stay appears there. Type 0 counts
            // in neither, even in an occupied status.
            EXPECT_EQ(o.overnight, occupied && (inType == 2 || inType == 3) ? 1 : 0) << status << '/' << inType;
        }
}

TEST(DayCounters, LabelsShowNowAndTheDaysTotal) {
    TGlobal g(nullptr);
    g.RestNow = 2; g.RestCnt = 11; g.SleepNow = 0; g.SleepCnt = 3;
    EXPECT_EQ(DayCounters::RestText(g), QStringLiteral("◐2/11"));
    EXPECT_EQ(DayCounters::SleepText(g), QStringLiteral("●0/3"));
}

TEST(DayCounters, ABusinessDayOfRoomEvents) {
    // Declared before the fixture, so it is destroyed after the list that holds its address.
    CountingBoard board;
    RoomFixture f(4);
    // Without local mode the counters change in memory only, and the checks of the stored values
    // would fail.
    LocalModeOn local(*f.list);
    board.list = f.list.get();
    f.list->setObserver(&board);
    TGlobal& g = *f.list->Global;
    // Action 0 moves no total, so this gives a baseline of zeros before the first event.
    DayCounters::CountAction(*f.list, 0);
    EXPECT_EQ(labels(g), QStringLiteral("◐0/0 ●0/0"));

    struct Step { const char* what; std::function<void()> run; const char* expected; };
    // Each step builds on the state left by those before it, so they cannot be reordered. The
    // number present is recounted, while the total follows the actions. Cancelling 103 during its
    // stay takes it out of both (1/1 to 0/0); cancelling 104 after its check-out lowers only the
    // number present (1/1 to 0/1). Closing time clears the totals but not the guests: 101 and 103
    // are still there, hence 2/0.
    const Step steps[] = {
        {"day-use check-in of 101", [&] { f.room(1).CheckIn(1, commAuto); }, "◐1/1 ●0/0"},
        {"overnight check-in of 102", [&] { f.room(2).CheckIn(2, commManual); }, "◐1/1 ●1/1"},
        {"101 switched to overnight", [&] { f.room(1).SwitchToOvernight(40000); }, "◐0/0 ●2/2"},
        {"101 switched back to day-use", [&] { f.room(1).SwitchToDayUse(20000); }, "◐1/1 ●1/1"},
        {"101 switched to overnight again", [&] { f.room(1).SwitchToOvernight(40000); }, "◐0/0 ●2/2"},
        {"day-use check-in of 103", [&] { f.room(3).CheckIn(1, commAuto); }, "◐1/1 ●2/2"},
        {"103 cancelled", [&] { f.room(3).CancelStay(); }, "◐0/0 ●2/2"},
        {"long stay in 103", [&] { f.room(3).CheckIn(3, commManual); }, "◐0/0 ●3/3"},
        {"102 leaves: still counted until finished", [&] { f.room(2).CheckOut(commAuto); }, "◐0/0 ●3/3"},
        {"102 cleaned", [&] { f.room(2).StartCleaning(commAuto, f.room(2).Status); }, "◐0/0 ●3/3"},
        {"102 finished", [&] { f.room(2).FinishStay(commAuto); }, "◐0/0 ●2/3"},
        {"day-use check-in of 104", [&] { f.room(4).CheckIn(1, commAuto); }, "◐1/1 ●2/3"},
        {"104 leaves", [&] { f.room(4).CheckOut(commAuto); }, "◐1/1 ●2/3"},
        {"104's guest moved to another room", [&] { f.room(4).CancelStay(); }, "◐0/1 ●2/3"},
        {"closing time", [&] { f.list->HandleMinute(TDateTime::fromDate(2024, 7, 11, 10, 0)); }, "◐0/0 ●2/0"},
        {"first check-in of the new day", [&] { f.room(4).CheckIn(1, commAuto); }, "◐1/1 ●2/0"},
    };
    // Live and stored counters are compared after each step, so a failure names the first event at
    // which they part.
    for (const Step& s : steps) {
        s.run();
        EXPECT_EQ(labels(g), QString::fromUtf8(s.expected)) << s.what;
        EXPECT_EQ(stored(f), QString::fromUtf8(s.expected)) << s.what << " (stored)";
    }
    EXPECT_EQ(f.room(4).RAction, 1);
    EXPECT_GE(board.countersRedrawn, 1) << "the closing time has the time window redraw";
}

TEST(DayCounters, ARemoteClientCountsButDoesNotStore) {
    CountingBoard board;
    RoomFixture f(2);
    board.list = f.list.get();
    f.list->setObserver(&board);
    // The test means something only if local mode is off from the start, so it stops here
    // otherwise.
    ASSERT_FALSE(f.list->session().localMode);
    f.room(1).CheckIn(1, commAuto);
    EXPECT_EQ(labels(*f.list->Global), QStringLiteral("◐1/1 ●0/0"));
    // The row keeps its zeros although the same check-in has already changed the counters in
    // memory.
    EXPECT_EQ(stored(f), QStringLiteral("◐0/0 ●0/0"));
}
