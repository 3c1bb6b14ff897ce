// The day counters: occupancy recount, the day's stay counts by action code,
// and a business day of room events against a real database.
#include "core/board/DayCounters.h"
#include "support/RoomFixture.h"
#include <functional>
#include <gtest/gtest.h>

namespace {
// The board's part of the observer as far as the counters go.
struct CountingBoard : RecordingObserver {
    // Not owned, and dereferenced without a check, so it must be set before the first room event
    // reaches the observer.
    RoomList* list = nullptr;
    // Keeps the recording of the base class and then moves the list's counters, so the room events
    // in these tests change the counts through the same observer call.
    void countAction(RoomAction action) override {
        RecordingObserver::countAction(action);
        DayCounters::countAction(*list, action);
    }
};

struct LocalModeOn {
    // Switches the list's session to local mode, in which the counters are also written to the
    // database. Nothing switches it back; the list goes away with its fixture.
    explicit LocalModeOn(RoomList& list) { list.session().localMode = true; }
};

QString labels(const SettingsRecord& g) { return DayCounters::restText(g) + u' ' + DayCounters::sleepText(g); }

// The four counters as stored.
QString stored(RoomFixture& f) {
    // A blank record serves only as a carrier, so that the stored numbers pass through the same
    // labels() as the live ones and the two texts can be compared directly.
    SettingsRecord g(nullptr);
    const DbResult r = f.list->db().read(QStringLiteral("Select RestNow, RestCnt, SleepNow, SleepCnt From RGlobal"));
    // Columns are read by position, so the order in the Select must stay in step with these four
    // lines.
    g.dayUseNow = r.value(0, 0).toInt();
    g.dayUseCount = r.value(0, 1).toInt();
    g.overnightNow = r.value(0, 2).toInt();
    g.overnightCount = r.value(0, 3).toInt();
    return labels(g);
}
}

TEST(DayCounters, ActionCodesMoveTheDayCounts) {
    using enum RoomAction;
    struct Case { RoomAction action; int rest, sleep; };
    // Each row gives the change to the day-use and the overnight total. Long stays count as
    // overnight, and a switch takes one from one side and adds it to the other.
    const Case moving[] = {{DayUse, 1, 0},         {Overnight, 0, 1},          {LongStay, 0, 1},
                           {DayUseCancelled, -1, 0}, {OvernightCancelled, 0, -1}, {LongStayCancelled, 0, -1},
                           {ToDayUse, 1, -1},       {ToOvernight, -1, 1}};
    // Walks through every code in the range, not just those in the table, so an action that is not
    // listed must leave both totals alone.
    for (int code = storedCode(None); code <= storedCode(CleaningFinished); ++code) {
        const RoomAction action = RoomAction(code);
        SettingsRecord g(nullptr);
        // Four different start values make a mixed-up field visible: a cancelled day-use must give
        // 4 and 7 and leave 3 and 4 as they are.
        g.dayUseCount = 5;
        g.overnightCount = 7;
        g.dayUseNow = 3;
        g.overnightNow = 4;
        DayCounters::applyAction(g, action);
        int rest = 0, sleep = 0;
        for (const Case& c : moving)
            if (c.action == action) { rest = c.rest; sleep = c.sleep; }
        EXPECT_EQ(g.dayUseCount, 5 + rest) << "action " << code;
        EXPECT_EQ(g.overnightCount, 7 + sleep) << "action " << code;
        EXPECT_EQ(g.dayUseNow, 3) << "the occupancy is counted, never moved";
        EXPECT_EQ(g.overnightNow, 4);
    }
}

TEST(DayCounters, OccupancyCountsStatusesFourToNine) {
    for (int status = storedCode(RoomStatus::Error); status <= storedCode(RoomStatus::CleaningRepair); ++status)
        for (int inType = storedCode(StayType::None); inType <= storedCode(StayType::LongStay); ++inType) {
            Room room(1, nullptr);
            room.statusCode = RoomStatus(status);
            room.inTypeCode = StayType(inType);
            const DayCounters::Occupancy o = DayCounters::countOccupancy(std::vector<const Room*>{&room});
            // A room stays occupied after the guest has left or gone out and while it is being
            // cleaned. The comparison relies on the order of the status codes, so a status
            // inserted between DayUse and Cleaning would count as well.
            const bool occupied = room.statusCode >= RoomStatus::DayUse && room.statusCode <= RoomStatus::Cleaning;
            EXPECT_EQ(o.dayUse, occupied && room.inTypeCode == StayType::DayUse ? 1 : 0) << status << '/' << inType;
            EXPECT_EQ(o.overnight, occupied && (room.inTypeCode == StayType::Overnight || room.inTypeCode == StayType::LongStay) ? 1 : 0) << status << '/' << inType;
        }
}

TEST(DayCounters, LabelsShowNowAndTheDaysTotal) {
    SettingsRecord g(nullptr);
    g.dayUseNow = 2; g.dayUseCount = 11; g.overnightNow = 0; g.overnightCount = 3;
    EXPECT_EQ(DayCounters::restText(g), QStringLiteral("◐2/11"));
    EXPECT_EQ(DayCounters::sleepText(g), QStringLiteral("●0/3"));
}

TEST(DayCounters, ABusinessDayOfRoomEvents) {
    // Declared before the fixture and so destroyed after it: the list holds a pointer to this
    // observer and must not outlive it.
    CountingBoard board;
    RoomFixture f(4);
    LocalModeOn local(*f.list);
    board.list = f.list.get();
    f.list->setObserver(&board);
    SettingsRecord& g = *f.list->settingsRecord;
    // An action that moves no total still recounts the occupancy; with four empty rooms everything
    // starts at zero.
    DayCounters::countAction(*f.list, RoomAction::None);
    EXPECT_EQ(labels(g), QStringLiteral("◐0/0 ●0/0"));

    struct Step { const char* what; std::function<void()> run; const char* expected; };
    // Every step builds on the rooms as the one before left them, so the order matters. Cancelling
    // 103 during the stay lowers both numbers, from 1/1 to 0/0. Cancelling 104 after check-out
    // lowers only the occupancy, giving 0/1. Closing time clears the totals but not the guests
    // still in the house, hence 2/0 for overnight.
    const Step steps[] = {
        {"day-use check-in of 101", [&] { f.room(1).checkIn(StayType::DayUse, EventOrigin::Auto); }, "◐1/1 ●0/0"},
        {"overnight check-in of 102", [&] { f.room(2).checkIn(StayType::Overnight, EventOrigin::Manual); }, "◐1/1 ●1/1"},
        {"101 switched to overnight", [&] { f.room(1).switchToOvernight(40000); }, "◐0/0 ●2/2"},
        {"101 switched back to day-use", [&] { f.room(1).switchToDayUse(20000); }, "◐1/1 ●1/1"},
        {"101 switched to overnight again", [&] { f.room(1).switchToOvernight(40000); }, "◐0/0 ●2/2"},
        {"day-use check-in of 103", [&] { f.room(3).checkIn(StayType::DayUse, EventOrigin::Auto); }, "◐1/1 ●2/2"},
        {"103 cancelled", [&] { f.room(3).cancelStay(); }, "◐0/0 ●2/2"},
        {"long stay in 103", [&] { f.room(3).checkIn(StayType::LongStay, EventOrigin::Manual); }, "◐0/0 ●3/3"},
        {"102 leaves: still counted until finished", [&] { f.room(2).checkOut(EventOrigin::Auto); }, "◐0/0 ●3/3"},
        {"102 cleaned", [&] { f.room(2).startCleaning(EventOrigin::Auto, f.room(2).statusCode); }, "◐0/0 ●3/3"},
        {"102 finished", [&] { f.room(2).finishStay(EventOrigin::Auto); }, "◐0/0 ●2/3"},
        {"day-use check-in of 104", [&] { f.room(4).checkIn(StayType::DayUse, EventOrigin::Auto); }, "◐1/1 ●2/3"},
        {"104 leaves", [&] { f.room(4).checkOut(EventOrigin::Auto); }, "◐1/1 ●2/3"},
        {"104's guest moved to another room", [&] { f.room(4).cancelStay(); }, "◐0/1 ●2/3"},
        {"closing time", [&] { f.list->handleMinute(DateTime::fromDate(2024, 7, 11, 10, 0)); }, "◐0/0 ●2/0"},
        {"first check-in of the new day", [&] { f.room(4).checkIn(StayType::DayUse, EventOrigin::Auto); }, "◐1/1 ●2/0"},
    };
    for (const Step& s : steps) {
        s.run();
        EXPECT_EQ(labels(g), QString::fromUtf8(s.expected)) << s.what;
        // Reading the database after every step shows that each change was stored at once and not
        // only at the end of the day.
        EXPECT_EQ(stored(f), QString::fromUtf8(s.expected)) << s.what << " (stored)";
    }
    EXPECT_EQ(f.room(4).actionCode, RoomAction::DayUse);
    EXPECT_GE(board.countersRedrawn, 1) << "the closing time has the time window redraw";
}

TEST(DayCounters, ARemoteClientCountsButDoesNotStore) {
    CountingBoard board;
    RoomFixture f(2);
    board.list = f.list.get();
    f.list->setObserver(&board);
    // This test depends on the fixture starting outside local mode, so it stops here if that
    // default ever changes.
    ASSERT_FALSE(f.list->session().localMode);
    f.room(1).checkIn(StayType::DayUse, EventOrigin::Auto);
    EXPECT_EQ(labels(*f.list->settingsRecord), QStringLiteral("◐1/1 ●0/0"));
    // The client's own labels follow the check-in while the stored row keeps its zeros.
    EXPECT_EQ(stored(f), QStringLiteral("◐0/0 ●0/0"));
}
