// The daily stay report's builder against a real database file.
#include "core/reports/DailyStays.h"
#include "core/reports/RoomNumbers.h"
#include "core/db/Database.h"
#include "support/RoomFixture.h"
#include "support/StayRows.h"
#include "support/TestSupport.h"
#include <gtest/gtest.h>

namespace {
using namespace DailyStayColumn;
const DateTime Close = DateTime::fromTime(10, 0);
// A stay's rIndex counts from 1 into this list, so rIndex 2 is room 102.
const QStringList Rooms{QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103")};

DateTime at(int d, int h, int mi = 0, int s = 0) { return DateTime::fromDate(2024, 7, d, h, mi, s); }

// Each test gets its own database file, so the stays of one test cannot turn up in the report of
// another.
class DailyStays : public ::testing::Test {
protected:
    void SetUp() override { db = fresh.open(); }
    // The clock is shared by the whole test program; without the reset a time pinned here would
    // carry over into later tests.
    void TearDown() override { Clock::reset(); }
    DailyStayReport build(DateTime now, DateTime picked, OperatorLevel op = OperatorLevel::Counter, bool byRoom = false) {
        // The clock has to be set before the query is made, because dailyStayQueryFor takes no
        // current time as an argument and yet its range depends on it.
        Clock::set(now);
        return buildDailyStays(*db, Rooms, dailyStayQueryFor(Close, picked, op, byRoom));
    }
    // The numbers keep the order of the rows, so comparing them checks the sorting as well as the
    // selection.
    QList<int> seqs(const DailyStayReport& r) {
        QList<int> out;
        for (const auto& row : r.rows) out << row.seq;
        return out;
    }
    int stay(StaySpec s) { return StayRows::addStay(*db, s); }
    TestSupport::FreshDatabase fresh;
    std::unique_ptr<Database> db;
};
}

TEST_F(DailyStays, BusinessDayRunsFromOneSecondAfterClosingToClosingAndFollowsTheTimeOfDay) {
    const int atClose = stay({.in = at(8, 10, 0, 0)});
    const int afterClose = stay({.in = at(8, 10, 0, 1)});
    const int nextClose = stay({.in = at(9, 10, 0, 0)});
    const int nextAfter = stay({.in = at(9, 10, 0, 1)});
    // The time of day of "now", not its date, decides which business day a picked date means. From
    // 10:00 on it is the day beginning on that date; before, the one ending on it. So the 9th
    // picked on the 12th at 08:00 runs from the 8th to the 9th, and at 14:00 from the 9th to the
    // 10th.
    const struct {
        const char* name;
        DateTime now, picked;
        QList<int> listed;
        const char* range;
    } cases[] = {
        {"picked 8th, after closing", at(8, 11), at(8, 0), {afterClose, nextClose}, "07-08 10:00 ~ 07-09 10:00"},
        {"picked 8th at exactly the closing time", at(8, 10), at(8, 0), {afterClose, nextClose}, "07-08 10:00 ~ 07-09 10:00"},
        {"picked 8th, before closing", at(8, 9, 59), at(8, 0), {atClose}, "07-07 10:00 ~ 07-08 10:00"},
        {"picked 9th, before closing", at(12, 8), at(9, 0), {afterClose, nextClose}, "07-08 10:00 ~ 07-09 10:00"},
        {"picked 9th, after closing", at(12, 14), at(9, 0), {nextAfter}, "07-09 10:00 ~ 07-10 10:00"},
    };
    for (const auto& c : cases) {
        const DailyStayReport r = build(c.now, c.picked);
        EXPECT_EQ(seqs(r), c.listed) << c.name;
        // The text shows the start to the minute, so a range that begins at 10:00:01 still reads
        // 10:00.
        EXPECT_EQ(r.rangeText(), QString::fromUtf8(c.range)) << c.name;
    }
}

TEST_F(DailyStays, RowsTotalsAndPerTypeCountsAndSums) {
    stay({.rIndex = 2, .inType = 1, .in = at(8, 12), .out = at(8, 15), .clean = at(8, 15, 10), .finish = at(8, 15, 40),
          .inMoney = 20000, .addMoney = 5000, .cashType = 1});
    stay({.rIndex = 1, .inType = 2, .in = at(8, 22), .inMoney = 40000, .cashType = 3});
    stay({.rIndex = 3, .inType = 3, .in = at(8, 23), .inMoney = 100000, .cashType = 2});
    stay({.rIndex = 1, .inType = 4, .in = at(9, 1), .finish = at(9, 1, 5), .inMoney = 10000, .addMoney = 2000});
    // Both the type code and the room index are out of range here: the list above has three rooms.
    // The row must still be listed and must not break the sums.
    stay({.rIndex = 9, .inType = 9, .in = at(9, 2), .inMoney = 7000, .addMoney = 1000});
    const DailyStayReport r = build(at(8, 14), at(8, 0));
    // Rows are read by index below, so a wrong count has to stop the test here.
    ASSERT_EQ(r.rows.size(), 5);
    EXPECT_EQ(r.rows[0].cells, (QStringList{"1", "102", "대실", "07-08 12:00", "07-08 15:00", "07-08 15:10",
                                             "07-08 15:40", "20,000", "5,000", "", "선불"}));
    EXPECT_TRUE(r.rows[0].finished);
    EXPECT_FALSE(r.rows[1].finished);
    EXPECT_EQ(r.rows[1].cells[Payment], QStringLiteral("카드"));
    // A cancellation: its charge under "취소요금", no count, drawn black.
    EXPECT_EQ(r.rows[3].cells[Type], QStringLiteral("대실취소"));
    EXPECT_EQ(r.rows[3].cells[Charge], QString());
    EXPECT_EQ(r.rows[3].cells[Cancel], QStringLiteral("10,000"));
    EXPECT_EQ(dailyStayTextColour(r.rows[3].cells[Type], false), 0x000000u);
    EXPECT_EQ(dailyStayTextColour(r.rows[3].cells[Type], true), 0xFFFFFFu);
    // Any other code: no amount and no count, but its extra charges count; a
    // room index beyond the room list shows no number.
    EXPECT_EQ(r.rows[4].cells[Charge] + r.rows[4].cells[Cancel] + r.rows[4].cells[DailyStayColumn::Room], QString());
    // The charges are 20,000 + 40,000 + 100,000; the 10,000 of the cancellation has its own column
    // and the 7,000 of the unknown type is left out. The extra charges of all five rows count:
    // 5,000 + 2,000 + 1,000 = 8,000.
    EXPECT_EQ(r.totals, (QStringList{"합계", "", "", "", "", "", "", "160,000", "8,000", "10,000", ""}));
    // Indexes 0 to 2 stand for day use, overnight and long stays. Their sums leave extra charges
    // out, which is why day use shows 20,000 and not 25,000.
    for (int t = 0; t < 3; ++t) EXPECT_EQ(r.countText(t), QStringLiteral("1")) << t;
    EXPECT_EQ(r.sumText(0), QStringLiteral("₩20,000"));
    EXPECT_EQ(r.sumText(1), QStringLiteral("₩40,000"));
    EXPECT_EQ(r.sumText(2), QStringLiteral("₩100,000"));
    EXPECT_EQ(dailyStayTextColour(QStringLiteral("장기숙박"), false), 0xFF0000u);
    EXPECT_EQ(dailyStayTextColour(QStringLiteral("대실"), false), 0x0000FFu);
    EXPECT_EQ(dailyStayTextColour(QStringLiteral("대실"), true), 0xFFFFFFu); // a mark reads white on navy
}

TEST_F(DailyStays, SortByRoomThenCheckIn) {
    const int a = stay({.rIndex = 3, .in = at(8, 11)});
    const int b = stay({.rIndex = 1, .in = at(8, 13)});
    const int c = stay({.rIndex = 1, .in = at(8, 12)});
    // By time the order is 11:00, 12:00, 13:00. By room, the two stays of room 101 come first,
    // 12:00 before 13:00, and the 11:00 stay of room 103 goes last.
    EXPECT_EQ(seqs(build(at(8, 14), at(8, 0), OperatorLevel::Counter, false)), (QList<int>{a, c, b}));
    const DailyStayReport byRoom = build(at(8, 14), at(8, 0), OperatorLevel::Counter, true);
    EXPECT_EQ(seqs(byRoom), (QList<int>{c, b, a}));
    // The number column counts the rows as sorted, so the earliest stay of the day reads 3 here.
    EXPECT_EQ(byRoom.rows[2].cells[Number], QStringLiteral("3"));
}

TEST_F(DailyStays, HiddenStaysOnlyForOperatorsThreeAndFourMarkedAndCounted) {
    stay({.in = at(8, 11), .inMoney = 20000});
    const int hidden = stay({.inType = 2, .in = at(8, 12), .inMoney = 40000, .hidden = true});
    using enum OperatorLevel;
    for (OperatorLevel op : {None, Manager, Counter, Installer, Owner}) {
        const DailyStayReport r = build(at(8, 14), at(8, 0), op);
        const bool sees = op == Installer || op == Owner;
        ASSERT_EQ(r.rows.size(), sees ? 2 : 1) << storedCode(op);
        // The total must leave out the 40,000 of the hidden stay for operators who cannot see it;
        // otherwise the sum would give the stay away.
        EXPECT_EQ(r.totals[Charge], sees ? QStringLiteral("60,000") : QStringLiteral("20,000")) << storedCode(op);
        if (!sees) continue;
        EXPECT_EQ(r.rows[1].seq, hidden);
        EXPECT_EQ(r.rows[1].cells[Number], QStringLiteral("▶2"));
        EXPECT_EQ(r.countText(1), QStringLiteral("1"));
    }
}

TEST_F(DailyStays, EmptyDayShowsOnlyTheTotalsRowWithEmptySums) {
    const DailyStayReport r = build(at(8, 14), at(8, 0));
    EXPECT_TRUE(r.rows.isEmpty());
    // With no stays the sums are empty texts and not "0", and the sum per type keeps just its
    // currency sign.
    EXPECT_EQ(r.totals, (QStringList{"합계", "", "", "", "", "", "", "", "", "", ""}));
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(r.countText(t), QString());
        EXPECT_EQ(r.sumText(t), QStringLiteral("₩"));
    }
    const ReportPage page = dailyStaysPage(r, QStringLiteral("2024-07-08"));
    EXPECT_EQ(page.bands().size(), 2); // heads and totals
    EXPECT_TRUE(page.landscape);
    EXPECT_EQ(page.bandWidth(), 1047);
}

TEST_F(DailyStays, HideMarksStayChargesAndEventsDeleteRemovesThemOthersMayDoNeither) {
    EXPECT_EQ(stayRemovalFor(OperatorLevel::Manager), StayRemoval::Hide);
    EXPECT_EQ(stayRemovalFor(OperatorLevel::Installer), StayRemoval::Delete);
    EXPECT_EQ(stayRemovalFor(OperatorLevel::Owner), StayRemoval::Delete);
    // An empty optional means that this operator may neither hide nor delete.
    EXPECT_FALSE(stayRemovalFor(OperatorLevel::None));
    EXPECT_FALSE(stayRemovalFor(OperatorLevel::Counter));

    // Both ways of removal run on the same three stays. The third is not in the list passed to
    // removeStays and shows that its neighbours' removal leaves it alone.
    for (StayRemoval how : {StayRemoval::Hide, StayRemoval::Delete}) {
        const int a = stay({.in = at(8, 11), .finish = at(8, 13)});
        const int b = stay({.in = at(8, 12), .finish = at(8, 14)});
        const int kept = stay({.in = at(8, 12, 30), .finish = at(8, 14)});
        for (int s : {a, b, kept}) {
            StayRows::addCharge(*db, s, 1, 3000, at(8, 12));
            StayRows::addEvent(*db, s, 1, 1, at(8, 12));
        }
        ASSERT_TRUE(removeStays(*db, how, {a, b}));
        // Stays are found by Seq, charges and events by ESeq, so one list of numbers serves all
        // three tables. After hiding, two rows per table must carry Net = 1; after deleting, the
        // filter is dropped so that any row left over would be counted.
        const QString in = QStringLiteral(" In (") + QString::number(a) + u',' + QString::number(b) + u')';
        const QString net = how == StayRemoval::Hide ? QStringLiteral(" and Net = 1") : QString();
        EXPECT_EQ(StayRows::count(*db, "Select Count(*) From Enter Where Seq" + in + net), how == StayRemoval::Hide ? 2 : 0);
        EXPECT_EQ(StayRows::count(*db, "Select Count(*) From Cash Where ESeq" + in + net), how == StayRemoval::Hide ? 2 : 0);
        EXPECT_EQ(StayRows::count(*db, "Select Count(*) From Room Where ESeq" + in + net), how == StayRemoval::Hide ? 2 : 0);
        const QString k = QString::number(kept);
        EXPECT_EQ(StayRows::count(*db, "Select Count(*) From Enter Where Net is null and Seq=" + k), 1);
        EXPECT_EQ(StayRows::count(*db, "Select Count(*) From Cash Where Net is null and ESeq=" + k), 1);
        EXPECT_EQ(StayRows::count(*db, "Select Count(*) From Room Where Net is null and ESeq=" + k), 1);
        // The database lasts for the whole test, so the tables are emptied before the second way
        // of removal runs.
        db->writeAll({QStringLiteral("Delete From Enter"), QStringLiteral("Delete From Cash"), QStringLiteral("Delete From Room")});
    }
}

TEST_F(DailyStays, FailedRemovalRollsEverythingBackAndSaysSo) {
    const int a = stay({.in = at(8, 11), .finish = at(8, 13)});
    StayRows::addCharge(*db, a, 1, 3000, at(8, 12));
    StayRows::addEvent(*db, a, 1, 1, at(8, 12));
    // The third statement of the transaction fails.
    db->write(QStringLiteral("Create Exception Room_Locked 'room events are locked'"));
    // The trigger names the exception, so the exception has to be created first. It makes any
    // delete from Room fail while deletes from the other two tables still work, which leaves the
    // transaction something to undo.
    db->write(QStringLiteral("Create Trigger Room_NoDelete For Room Before Delete As Begin Exception Room_Locked; End"));
    QString error;
    EXPECT_FALSE(removeStays(*db, StayRemoval::Delete, {a}, &error));
    // The text comes from the database, which may give the exception's name in capitals or its
    // message; both hold the word, hence the search without regard to case.
    EXPECT_TRUE(error.contains(QStringLiteral("locked"), Qt::CaseInsensitive)) << error.toStdString();
    EXPECT_EQ(StayRows::count(*db, "Select Count(*) From Enter"), 1);
    EXPECT_EQ(StayRows::count(*db, "Select Count(*) From Cash"), 1);
    EXPECT_EQ(StayRows::count(*db, "Select Count(*) From Room"), 1);
}

TEST_F(DailyStays, ReportCommandDayBeginsAtThatDatesClosingTimeWhateverTheClock) {
    // At 03:00, before closing, dailyStayQueryFor would step back to the previous business day.
    // This query must not, and the 17:00 in the date passed to it is ignored too.
    Clock::set(at(20, 3));
    const DailyStayQuery q = businessDayBeginningOn(Close, at(8, 17), false);
    EXPECT_EQ(q.start, at(8, 10, 0, 1));
    EXPECT_EQ(q.end, at(9, 10, 0, 0));
}

TEST(RoomNumbers, ByPositionFromTheBoardOrTheConfigurationWithABoundsCheck) {
    RoomFixture f(3);
    const QStringList numbers{QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103")};
    // The board and the configuration must give the numbers in the same order, because reports
    // look a room up by its position.
    EXPECT_EQ(roomNumbersOf(*f.list), numbers);
    EXPECT_EQ(loadRoomNumbers(f.list->db()), numbers);
    EXPECT_EQ(roomNumberAt(numbers, 3), QStringLiteral("103"));
    // Positions start at 1, so 0 is as much outside as 4 is with three rooms; both give an empty
    // text instead of the nearest room.
    for (int outside : {0, -1, 4, 1000}) EXPECT_EQ(roomNumberAt(numbers, outside), QString()) << outside;
}
