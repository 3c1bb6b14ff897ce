// The room-by-room day sheet and its turnover summary against a real database.
#include "core/reports/DayRooms.h"
#include "core/db/Database.h"
#include "support/StayRows.h"
#include "support/TestSupport.h"
#include <QMap>
#include <gtest/gtest.h>

namespace {
DateTime at(int d, int h, int mi = 0) { return DateTime::fromDate(2024, 7, d, h, mi); }
// The day runs from 10:00:01 on the 8th to 10:00:00 on the 9th, so a stay at the closing second
// belongs to the day that ends. The fixture's build changes a copy of this query.
const DailyStayQuery Day{at(8, 10).addSecs(1), at(9, 10), false, false};

QStringList numbered(int n, const QString& prefix = QString()) {
    QStringList out;
    for (int i = 1; i <= n; ++i) out << prefix + QString::number(100 + i);
    return out;
}

class DayRoomsTest : public ::testing::Test {
protected:
    void SetUp() override { db = fresh.open(); }
    // The current time is an argument here, so no clock needs pinning. It matters for stays
    // without a finish time, which are measured up to it.
    DayRoomSheet build(const QStringList& rooms, DateTime now = at(9, 9), bool withHidden = false) {
        DailyStayQuery q = Day;
        q.withHidden = withHidden;
        return buildDayRooms(*db, rooms, q, now);
    }
    int stay(StaySpec s) { return StayRows::addStay(*db, s); }
    TestSupport::FreshDatabase fresh;
    std::unique_ptr<Database> db;
};
}

TEST_F(DayRoomsTest, ThirtyRoomsMakeThreeBlocksOfTwelveTwelveAndSix) {
    const DayRoomSheet s = build(numbered(30));
    // Twelve rooms fit side by side, so 30 rooms need three blocks; each has one heading row and
    // seven stay rows, 3 * 8 = 24.
    ASSERT_EQ(s.rowCount(), 24);
    // A block starts at every eighth row. Room 113 is the thirteenth and opens the second block at
    // row 8, column 1; room 130 is the sixth of the third block, at row 16, column 6. Column 0
    // numbers the stays anew in each block.
    const struct { int row, column; const char* text; } cells[] = {
        {0, 0, "순번"}, {0, 1, "101"}, {0, 12, "112"}, {1, 0, "1"}, {7, 0, "7"},
        {8, 0, ""},     {8, 1, "113"}, {9, 0, "1"},    {15, 0, "7"}, {16, 1, "125"},
        {16, 6, "130"}, {16, 7, ""},   {23, 0, "7"},   {23, 12, ""},
    };
    for (const auto& c : cells) {
        const DayRoomCell& cell = s.cells[c.row][c.column];
        EXPECT_EQ(cell.text, QString::fromUtf8(c.text)) << c.row << "," << c.column;
        EXPECT_FALSE(cell.isStay()) << c.row << "," << c.column;
    }
    // The last block holds six rooms, yet its rows are as wide as the others, the rest being empty
    // cells.
    for (const auto& row : s.cells) EXPECT_EQ(row.size(), DayRoomShape::Columns);
}

TEST_F(DayRoomsTest, ARoomShowsItsFirstSevenStaysByCheckInTimeWithTheStayNumberKept) {
    // Nine stays written out of time order: the first seven by time show.
    const int hours[] = {20, 11, 23, 13, 12, 22, 14, 21, 15};
    QMap<int, int> seqByHour;
    // The hours below 20 make five day-use stays, the others four overnight stays. Sorted by time,
    // 22:20 and 23:20 come eighth and ninth and find no cell.
    for (int h : hours) seqByHour[h] = stay({.rIndex = 2, .inType = h < 20 ? 1 : 2, .in = at(8, h, 20)});
    const int hidden = stay({.rIndex = 1, .in = at(8, 11), .hidden = true});
    stay({.rIndex = 9, .in = at(8, 12)}); // no such room on the board
    stay({.rIndex = 1, .in = at(9, 10, 1)}); // the next business day

    // The sheet is built without hidden stays, but its summary still counts them: day use is the
    // five of room 102, the hidden one and the one of room index 9, seven in all. The stay after
    // the next closing is not among them.
    const DayRoomSheet s = build(numbered(3));
    const int expectedHours[] = {11, 12, 13, 14, 15, 20, 21};
    for (int r = 1; r <= 7; ++r) {
        const DayRoomCell& cell = s.cells[r][2];
        const int h = expectedHours[r - 1];
        ASSERT_TRUE(cell.isStay()) << r;
        EXPECT_EQ(cell.seq, seqByHour[h]) << r;
        EXPECT_EQ(cell.inTime, QStringLiteral("07-08 %1:20").arg(h)) << r;
        const QString type = h < 20 ? QStringLiteral("대실") : QStringLiteral("숙박");
        // The cell text carries the stay number behind the type and the time, so a cell can be
        // traced back to its stay.
        EXPECT_EQ(cell.text, QStringLiteral("%1|07-08 %2:20|%3").arg(type).arg(h).arg(seqByHour[h]));
    }
    EXPECT_FALSE(s.cells[1][1].isStay()); // hidden from this operator
    EXPECT_EQ(s.cells[1][3].text, QString());

    const DayRoomCell& seen = build(numbered(3), at(9, 9), true).cells[1][1];
    EXPECT_EQ(seen.seq, hidden);
    EXPECT_EQ(seen.typeName, QStringLiteral("▶대실"));
    // The summary counts every stay of the day: hidden ones, and those of a
    // room no longer on the board.
    EXPECT_EQ(s.summary.countTexts(), (QStringList{"7", "4", "0"}));
}

TEST_F(DayRoomsTest, ALongRoomNumberIsAHeadingNeverAStay) {
    const QStringList rooms{QStringLiteral("VIP스위트01"), QStringLiteral("102")};
    stay({.rIndex = 1, .in = at(8, 12)});
    const DayRoomSheet s = build(rooms);
    EXPECT_EQ(s.cells[0][1].text, rooms[0]);
    // A heading is told from a stay by its kind and its zero stay number, not by the length of its
    // text, so a long room name cannot pass for a stay.
    EXPECT_EQ(s.cells[0][1].kind, DayRoomCell::Kind::Heading);
    EXPECT_EQ(s.cells[0][1].seq, 0);
    EXPECT_TRUE(s.cells[1][1].isStay());
}

TEST_F(DayRoomsTest, TurnoverSharesOfTheRoomMinutes) {
    struct Case {
        const char* name;
        int rooms;
        std::vector<StaySpec> stays;
        DateTime now;
        QStringList counts, rates;
    };
    // Eight day-use hours are 480 of the 14,400 minutes that ten rooms have in a day, 3.33%; four
    // overnight hours are 240, 1.67%.
    std::vector<StaySpec> twelve;
    for (int i = 0; i < 8; ++i) twelve.push_back({.rIndex = i + 1, .inType = 1, .in = at(8, 12), .finish = at(8, 13)});
    for (int i = 0; i < 4; ++i) twelve.push_back({.rIndex = i + 1, .inType = 2, .in = at(8, 20), .finish = at(8, 21)});
    // The rates are day use, overnight, cancelled, vacant and turnover. The first four are shares
    // of rooms * 1440 minutes: 16 hours in one room are 960 / 1440 = 66.67%. In the second case
    // 20:00 to 21:12 gives 72 / 2880 = 2.50%, and three long-stay hours 6.25%. Turnover is stays
    // per room without the cancelled ones, so 12 stays in 10 rooms make 120%.
    const Case cases[] = {
        {"one overnight stay of 16 hours in one room", 1,
         {{.inType = 2, .in = at(8, 18), .finish = at(9, 10)}}, at(9, 9),
         {"0", "1", "0"}, {"0.00%", "66.67%", "0.00%", "33.33%", "100.00%"}},
        {"a long stay counts as overnight; a day-use stay in progress counts up to now", 2,
         {{.inType = 3, .in = at(8, 12), .finish = at(8, 15)}, {.rIndex = 2, .inType = 1, .in = at(8, 20)}}, at(8, 21, 12),
         {"1", "1", "0"}, {"2.50%", "6.25%", "0.00%", "91.25%", "100.00%"}},
        {"a cancelled stay without finish time took no minutes", 1,
         {{.inType = 4, .in = at(8, 11)}, {.inType = 5, .in = at(8, 14), .finish = at(8, 15)}}, at(9, 9),
         {"0", "0", "2"}, {"0.00%", "0.00%", "4.17%", "95.83%", "0.00%"}},
        {"10 rooms, 8 day-use and 4 overnight stays", 10, twelve, at(9, 9),
         {"8", "4", "0"}, {"3.33%", "1.67%", "0.00%", "95.00%", "120.00%"}},
        {"a stay past the end of the day can push the vacant share below zero", 1,
         {{.inType = 2, .in = at(8, 11), .finish = at(9, 23)}}, at(9, 23),
         {"0", "1", "0"}, {"0.00%", "150.00%", "0.00%", "-50.00%", "100.00%"}},
        {"no rooms: counts, but no shares", 0,
         {{.inType = 1, .in = at(8, 12), .finish = at(8, 13)}}, at(9, 9),
         {"1", "0", "0"}, {"", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        // The cases share one database, so the stays of the case before have to go first.
        db->write(QStringLiteral("Delete From Enter"));
        for (const StaySpec& s : c.stays) stay(s);
        const DayRoomSheet s = build(numbered(c.rooms), c.now);
        EXPECT_EQ(s.summary.countTexts(), c.counts) << c.name;
        EXPECT_EQ(s.summary.rateTexts(), c.rates) << c.name;
        // Without rooms there are no minutes to divide by, so the rates stay empty. The sheet
        // still has one block of eight rows with its heading.
        if (c.rooms == 0) {
            EXPECT_EQ(s.rowCount(), 8) << c.name;
            EXPECT_EQ(s.cells[0][0].text, QStringLiteral("순번"));
        }
    }
}

TEST_F(DayRoomsTest, PrintedLandscapeEachStayAsItsTypeOverItsTime) {
    // The thirteenth room is the first of the second block, so its heading prints in row 8 and
    // this stay in row 9, column 1.
    stay({.rIndex = 13, .inType = 2, .in = at(8, 22, 5)});
    const DayRoomSheet s = build(numbered(13));
    const ReportPage page = dayRoomsPage(s, QStringLiteral("2024-07-08"));
    EXPECT_TRUE(page.landscape);
    EXPECT_EQ(page.title, QStringLiteral("일일 입실내역(객실별)"));
    ASSERT_EQ(page.columns.size(), 13);
    // The right edge of the last column must stay within the printable width, or the twelfth room
    // of a block would be cut off.
    EXPECT_LE(page.columns.back().left + page.columns.back().width, page.bandWidth());
    ASSERT_EQ(page.rows.size(), 16);
    EXPECT_EQ(page.rows[0][1], QStringLiteral("101"));
    // The heading of the second block starts with a line break, which the first block's does not
    // have.
    EXPECT_EQ(page.rows[8][1], QStringLiteral("\n113"));
    // On paper the type and the time stand on two lines and the stay number is left out, unlike
    // the text of the cell on screen.
    EXPECT_EQ(page.rows[9][1], QStringLiteral("숙박\n07-08 22:05"));
    EXPECT_EQ(page.rows[9][0], QStringLiteral("1"));
    EXPECT_EQ(page.rows[9][2], QString());
}
