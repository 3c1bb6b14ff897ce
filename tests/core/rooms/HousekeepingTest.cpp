// The minute tick, the purge of old records and the full reset.
#include "core/config/UserOptions.h"
#include "core/board/RoomDisplay.h"
#include "core/rooms/RecordPurge.h"
#include "support/RoomFixture.h"
#include "core/base/SqlLiterals.h"
#include <QTest>
#include <gtest/gtest.h>

namespace {
DateTime at(int y, int m, int d, int h, int mi = 0, int s = 0) { return DateTime::fromDate(y, m, d, h, mi, s); }
}

TEST(MinuteTick, SkippedMinutesAreCaughtUpOnce) {
    RoomFixture f(2, at(2024, 7, 10, 7, 0, 10));
    f.room(1).actionTime = at(2024, 7, 10, 7, 1, 0);
    f.room(2).actionTime = at(2024, 7, 10, 7, 2, 30); // compared as whole minutes
    Clock::set(at(2024, 7, 10, 7, 2, 5));       // the tick came late: 07:01 was skipped
    f.list->minuteTick();
    const std::vector<std::pair<QString, int>> expected = {{QStringLiteral("101"), 27}, {QStringLiteral("102"), 27}};
    EXPECT_EQ(f.observer.announced, expected);
    EXPECT_EQ(f.observer.lines, (QStringList{QStringLiteral("101:27"), QStringLiteral("102:27")}));
    // Ticking again in the same minute handles nothing twice.
    Clock::set(at(2024, 7, 10, 7, 2, 40));
    f.list->minuteTick();
    EXPECT_EQ(f.observer.announced.size(), 2u);
    EXPECT_EQ(f.observer.ticks, 2);
}

TEST(MinuteTick, CounterRestartPurgeAndModeSwitchAreNeverLost) {
    RoomFixture f(1, at(2024, 7, 10, 4, 58, 0));
    SettingsRecord& g = *f.list->settingsRecord;
    g.closingTime = DateTime::fromTime(5, 0);
    g.autoOvernight = 1;
    g.dayUseFrom = DateTime::fromTime(4, 59);
    g.dayUseCount = 4;
    g.overnightCount = 2;
    f.list->settingsStore().setAll({QStringLiteral("RestCnt=4"), QStringLiteral("SleepCnt=2")});
    f.room(1).inTypeCode = StayType::Overnight;
    f.list->db().write(QStringLiteral("Insert Into Room(ESeq, RIndex, RAction, Comm, ATime) Values(0, 1, 1, 2, '2024-07-01 12:00:00')"));
    Clock::set(at(2024, 7, 10, 5, 0, 30)); // 04:59 and 05:00 both in one late tick
    f.list->minuteTick();
    EXPECT_EQ(f.room(1).inTypeCode, StayType::DayUse);
    EXPECT_EQ(g.dayUseCount, 0);
    EXPECT_EQ(g.overnightCount, 0);
    EXPECT_EQ(f.scalar(QStringLiteral("Select RestCnt + SleepCnt From RGlobal")), 0);
    EXPECT_EQ(f.observer.countersRedrawn, 1);
    EXPECT_EQ(f.count(QStringLiteral("Room")), 0); // purged
}

TEST(MinuteTick, DayUseLimitIsAnnouncedOnceWhenReached) {
    RoomFixture f(1, at(2024, 7, 10, 14, 0, 20));
    f.list->settingsRecord->dayUseLimit = 180;
    f.room(1).handleSignal(SignalValue::GuestPresent);
    f.observer.announced.clear();
    for (DateTime t = at(2024, 7, 10, 16, 58, 1); t <= at(2024, 7, 10, 17, 3, 1); t = t.addSecs(60)) {
        Clock::set(t);
        f.list->minuteTick();
    }
    EXPECT_EQ(f.observer.codes(), std::vector<int>{30});
}

TEST(MinuteTick, DayUseLimitIsAnnouncedInTheMinuteTheTileStartsBlinking) {
    for (int second : {0, 20, 59}) {
        RoomFixture f(1, at(2024, 7, 10, 14, 0, second));
        f.list->settingsRecord->dayUseLimit = 180;
        f.room(1).handleSignal(SignalValue::GuestPresent);
        f.observer.announced.clear();
        int announcedAt = -1, blinkingFrom = -1;
        for (int minute = 58; minute <= 63; ++minute) {
            // The tick runs just after the minute starts.
            Clock::set(at(2024, 7, 10, 16, 0, 0).addSecs(60 * minute).addMs(20));
            f.list->minuteTick();
            if (announcedAt < 0 && !f.observer.announced.empty()) announcedAt = minute;
            if (blinkingFrom < 0 && RoomDisplay::elapsedOf(f.room(1), Clock::now(), 180).blinking) blinkingFrom = minute;
        }
        EXPECT_EQ(f.observer.codes(), std::vector<int>{30}) << second;
        EXPECT_EQ(announcedAt, blinkingFrom) << second;
        EXPECT_EQ(announcedAt, second == 0 ? 60 : 61) << second;
    }
}

TEST(Purge, KeepsOpenStaysAndCutsEachTableByItsOwnTime) {
    RoomFixture f(2, at(2024, 7, 8, 3, 0));
    // A long stay checked in on the 8th, still open on the 10th.
    f.room(1).inTypeCode = StayType::LongStay;
    f.room(1).handleSignal(SignalValue::GuestPresent);
    const int open = f.room(1).staySeq;
    // A day-use stay on the 8th, finished.
    f.room(2).handleSignal(SignalValue::GuestPresent);
    const int closed = f.room(2).staySeq;
    f.room(2).cancelStay();
    f.list->db().writeAll({QStringLiteral("Insert Into Cash(ESeq, Cost, Qty, ATime) Values(") + QString::number(open) + QStringLiteral(", 1000, 1, '2024-07-08 04:00:00')"),
                           QStringLiteral("Insert Into Cash(ESeq, Cost, Qty, ATime) Values(") + QString::number(closed) + QStringLiteral(", 1000, 1, '2024-07-08 04:00:00')"),
                           QStringLiteral("Insert Into Cash(ESeq, Cost, Qty, ATime) Values(") + QString::number(closed) + QStringLiteral(", 1000, 1, '2024-07-08 06:00:00')")});
    Clock::set(at(2024, 7, 10, 5, 0)); // SaveDay 2: cut-off 8th 05:00
    RecordPurge::purgeAll(*f.list);
    EXPECT_EQ(f.scalar(QStringLiteral("Select Count(*) From Enter Where Seq=") + QString::number(open)), 1);
    EXPECT_EQ(f.scalar(QStringLiteral("Select Count(*) From Enter Where Seq=") + QString::number(closed)), 0);
    EXPECT_EQ(f.scalar(QStringLiteral("Select Count(*) From Cash Where ESeq=") + QString::number(open)), 1);
    EXPECT_EQ(f.scalar(QStringLiteral("Select Count(*) From Cash Where ESeq=") + QString::number(closed)), 1); // booked after the cut-off
    EXPECT_EQ(f.count(QStringLiteral("Room")), 0);
}

// A big purge (a year of events once the keeping time is shortened) runs in
// steps, one per event-loop turn, so the board's frames and ticks go on
// meanwhile; the daily backup waits for its end.
namespace {
// One closed stay and one room event of each age, in days before `now`.
void addHistory(RoomFixture& f, DateTime now, const QList<int>& ages) {
    for (int age : ages) {
        const QString at = sqlDateTime(now.addDays(-age));
        f.list->db().writeAll({QStringLiteral("Insert Into Enter(RIndex, InType, InTime, FinishTime) Values(1, 4, ") + at +
                                   u',' + at + u')',
                               QStringLiteral("Insert Into Room(ESeq, RIndex, RAction, Comm, ATime) Values(0, 1, 14, 2, ") +
                                   at + u')'});
    }
}
// The ages of the room events left, oldest first; the stays must agree.
QList<int> agesLeft(RoomFixture& f, DateTime now) {
    QList<int> ages;
    for (const DbRow& row : f.list->db().read(QStringLiteral("Select ATime From Room Order By ATime")).rows)
        ages << int((now.ms() - row[0].toDateTime().ms()) / DateTime::MsPerDay);
    EXPECT_EQ(f.count(QStringLiteral("Enter")), ages.size());
    return ages;
}
const QList<int> HistoryAges{40, 10, 3, 1};
}

// The first loading step fails while the database is there (a file made by a
// newer program): the minute tick runs on past the closing time and 05:00
// with a settings record that was never read, and must keep its hands off.
TEST(MinuteTick, NothingIsResetOrPurgedBeforeTheSettingsAreRead) {
    const DateTime evening = at(2024, 7, 9, 23, 58, 30);
    RoomFixture f(1, evening);
    addHistory(f, evening, HistoryAges);
    f.list->settingsStore().setAll({QStringLiteral("RestCnt=5"), QStringLiteral("SleepCnt=3"), QStringLiteral("CloseTime='00:00:00'")});
    f.list->db().write(QStringLiteral("COMMENT ON DATABASE IS 'innboard schema 999'"));
    f.list = std::make_unique<RoomList>(QString(), f.fresh.dir());
    f.list->setObserver(&f.observer);
    EXPECT_THROW(f.list->loadAll(true), LoadError);
    ASSERT_FALSE(f.list->settingsStore().loaded());
    for (DateTime t : {at(2024, 7, 9, 23, 59, 30), at(2024, 7, 10, 0, 0, 20), at(2024, 7, 10, 4, 59, 40),
                        at(2024, 7, 10, 5, 0, 20), at(2024, 7, 10, 5, 1, 20)}) {
        Clock::set(t);
        f.list->minuteTick();
    }
    f.list->handleMinute(at(2024, 7, 10, 0, 0));
    f.list->handleMinute(at(2024, 7, 10, 5, 0));
    QTest::qWait(50); // a purge in steps would go on in the event loop
    EXPECT_EQ(agesLeft(f, evening), HistoryAges);
    EXPECT_EQ(f.scalar(QStringLiteral("Select RestCnt From RGlobal")), 5);
    EXPECT_EQ(f.scalar(QStringLiteral("Select SleepCnt From RGlobal")), 3);
    EXPECT_EQ(f.list->failedWrites(), 0);
    EXPECT_EQ(f.observer.countersRedrawn, 0);
}

// The keeping time as stored decides the purge at 05:00: a missing or
// nonsensical one is the factory period (two days), any other one the
// shortest offered period that holds it, and the options window shows that
// same period. Another desk's longer keeping time, stored after this desk
// read its settings, wins inside the purge's own transaction.
TEST(Purge, TheKeepingTimeIsNeverShorterThanTheOfferedPeriods) {
    const struct {
        const char* stored;    // RGlobal.SaveDay when the settings are read
        const char* laterRow;  // written by another desk afterwards, or null
        int optionItem;        // the item the options window checks
        QList<int> left;       // ages of the records left after 05:00
    } cases[] = {
        {"NULL", nullptr, 0, {1}},        {"0", nullptr, 0, {1}},          {"-3", nullptr, 0, {1}},
        {"1", nullptr, 0, {1}},           {"5", nullptr, 1, {3, 1}},       {"31", nullptr, 2, {10, 3, 1}},
        {"400", nullptr, 3, {40, 10, 3, 1}}, {"2", "31", 0, {10, 3, 1}}, {"7", "NULL", 1, {3, 1}},
    };
    const DateTime five = at(2024, 7, 10, 5, 0, 10);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("SaveDay ") + c.stored + (c.laterRow ? std::string(" then ") + c.laterRow : ""));
        RoomFixture f(1, at(2024, 7, 10, 4, 59, 20));
        addHistory(f, five, HistoryAges);
        f.list->settingsStore().set(QStringLiteral("SaveDay"), QString::fromLatin1(c.stored));
        f.list->settingsStore().load();
        if (c.laterRow) f.list->settingsStore().set(QStringLiteral("SaveDay"), QString::fromLatin1(c.laterRow));
        EXPECT_EQ(readUserOptions(*f.list->settingsRecord).saveDayItem, c.optionItem);
        Clock::set(five);
        f.list->minuteTick();
        EXPECT_EQ(agesLeft(f, five), c.left);
    }
}

TEST(Purge, ABigPurgeRunsInStepsAndTellsWhenItIsDone) {
    RoomFixture f(1, at(2024, 7, 10, 5, 0));
    const int old = RecordPurge::StepRows * 2 + 500;
    f.list->db().write(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < ") + QString::number(old) +
                       QStringLiteral(") DO BEGIN INSERT INTO Room(RIndex, RAction, ATime) VALUES(1, 1, '2024-07-01 12:00:00'); "
                                      "I = I + 1; END END"));
    f.list->db().write(QStringLiteral("INSERT INTO Room(RIndex, RAction, ATime) VALUES(1, 2, '2024-07-09 12:00:00')"));
    bool done = false;
    RecordPurge::purgeInSteps(*f.list, [&] { done = true; });
    EXPECT_FALSE(done);
    EXPECT_EQ(f.count(QStringLiteral("Room")), old + 1 - RecordPurge::StepRows) << "one step at once";
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 30000));
    EXPECT_EQ(f.count(QStringLiteral("Room")), 1) << "the day kept";
}

TEST(Reset, ReinitializeKeepsSeedRowsAndIsAllOrNothing) {
    RoomFixture f(2);
    f.room(1).handleSignal(SignalValue::GuestPresent);
    f.list->settingsStore().setAll({QStringLiteral("RName='모텔'"), QStringLiteral("Sat=2")});
    f.list->db().writeAll({QStringLiteral("Insert Into Emp(Name) Values('직원')"), QStringLiteral("Insert Into Goods(Name) Values('맥주')"),
                           QStringLiteral("Insert Into Member(Name) Values('손님')"), QStringLiteral("Insert Into Schedule(WDate, SMemo) Values('2024-07-10', '메모')"),
                           QStringLiteral("CREATE EXCEPTION Keep 'keep'")});
    f.list->db().write(QStringLiteral("CREATE TRIGGER Schedule_Keep FOR Schedule BEFORE DELETE AS BEGIN EXCEPTION Keep; END"));
    f.list->settingsStore().load();
    EXPECT_FALSE(f.list->reinitializeAll());
    EXPECT_EQ(f.list->count(), 2);
    EXPECT_EQ(f.list->settingsRecord->businessName, QStringLiteral("모텔"));
    EXPECT_EQ(f.count(QStringLiteral("Enter")), 1);
    EXPECT_EQ(f.scalar(QStringLiteral("Select RCount From RGlobal")), 2);

    f.list->db().write(QStringLiteral("DROP TRIGGER Schedule_Keep"));
    EXPECT_TRUE(f.list->reinitializeAll());
    EXPECT_EQ(f.list->count(), 0);
    EXPECT_EQ(f.list->settingsRecord->businessName, QString());
    const struct { const char* table; int rows; } left[] = {
        {"Emp", 4}, {"Goods", 10}, {"Member", 8}, {"RStatus", 1}, {"Enter", 0}, {"Room", 0}, {"Cash", 0},
        {"RConfig", 0}, {"RMoney", 0}, {"Schedule", 0}, {"KReserve", 0}, {"PcTime", 0}, {"EmpWork", 0}, {"Expense", 0},
    };
    for (const auto& l : left) EXPECT_EQ(f.count(QString::fromLatin1(l.table)), l.rows) << l.table;
    f.list->settingsStore().load();
    EXPECT_EQ(f.list->settingsRecord->roomCount, 0);
    EXPECT_EQ(f.list->settingsRecord->saturdayRates, 2); // kept
    f.list->loadRooms(false);          // the empty board loads without rooms
    EXPECT_EQ(f.list->count(), 0);
}
