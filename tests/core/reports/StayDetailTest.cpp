// The stay detail view's builder against a real database file.
#include "core/reports/StayDetail.h"
#include "core/db/Database.h"
#include "support/StayRows.h"
#include "support/TestSupport.h"
#include <gtest/gtest.h>

namespace {
// A stay's room index counts from 1 into this list, so index 2 gives "102".
const QStringList Rooms{QStringLiteral("101"), QStringLiteral("102")};
// The customer numbers 3 and 7 differ from the list positions, so a lookup by position instead of
// by number would fail.
const QList<CustomerRecord> Customers{{3, QStringLiteral("김철수"), {}}, {7, QStringLiteral("이영희"), {}}};
DateTime at(int d, int h, int mi = 0, int s = 0) { return DateTime::fromDate(2024, 7, d, h, mi, s); }

// The connection is declared last and so is destroyed first, before the object that opened it.
class StayDetailTest : public ::testing::Test {
protected:
    void SetUp() override { db = fresh.open(); }
    TestSupport::FreshDatabase fresh;
    std::unique_ptr<Database> db;
};

// Picks one cell from each row, so that a test can compare a whole column in a single check.
QStringList column(const QVector<QStringList>& rows, int c) {
    QStringList out;
    for (const auto& r : rows) out << r[c];
    return out;
}
}

TEST_F(StayDetailTest, UpperPanelTimesAndGuests) {
    const int seq = StayRows::addStay(*db, {.rIndex = 2, .inType = 2, .in = at(8, 22), .out = at(9, 9, 30),
                                            .inMoney = 1234567, .cashType = 3, .member = 7, .man = 2, .woman = 1,
                                            .carNum = QStringLiteral("12가3456"), .memo = QStringLiteral("조용한 방")});
    // The room number and the customer name are resolved from the two lists passed in, which is
    // why the builder takes them beside the database.
    const auto d = loadStayDetail(*db, Rooms, Customers, seq);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->roomNum, QStringLiteral("102"));
    EXPECT_EQ(d->inType, StayType::Overnight);
    EXPECT_EQ(d->cashType, PaymentType::Card);
    EXPECT_EQ(d->inMoney, QStringLiteral("1,234,567"));
    EXPECT_EQ(d->member, QStringLiteral("이영희"));
    EXPECT_EQ(d->person, QStringLiteral("남2 여1"));
    EXPECT_EQ(d->carNum, QStringLiteral("12가3456"));
    EXPECT_EQ(d->memo, QStringLiteral("조용한 방"));
    // There are always four time slots here. The stay has only an arrival and a departure, and the
    // other two stay empty texts instead of being dropped.
    EXPECT_EQ(d->times, (QStringList{"07-08 22:00", "07-09 09:30", "", ""}));
    EXPECT_TRUE(d->charges.isEmpty());
    EXPECT_TRUE(d->events.isEmpty());
}

TEST_F(StayDetailTest, EventsInTimeOrderWithTheTimeToTheNextOne) {
    const int seq = StayRows::addStay(*db, {.in = at(8, 10)});
    // Written out of time order: the list follows the times, not the rows.
    StayRows::addEvent(*db, seq, 1, 16, at(8, 12, 0, 7), 1);
    StayRows::addEvent(*db, seq, 1, 1, at(8, 10, 0, 0), 2);
    StayRows::addEvent(*db, seq, 1, 24, at(8, 10, 0, 7), 2);
    StayRows::addEvent(*db, seq, 1, 31, at(13, 12, 0, 7), 2); // 120 hours later
    const auto d = loadStayDetail(*db, Rooms, Customers, seq);
    ASSERT_TRUE(d);
    // The numbers follow the sorted order, so the cleaning event that was written first becomes
    // number 3.
    EXPECT_EQ(column(d->events, 0), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(column(d->events, 1), (QStringList{"대실", "문열림", "청소", "청소완료"}));
    EXPECT_EQ(column(d->events, 2), (QStringList{"07-08 10:00:00", "07-08 10:00:07", "07-08 12:00:07", "07-13 12:00:07"}));
    // Each row holds the next event's time minus its own: 10:00:00 to 10:00:07 is 7 seconds. Hours
    // run past 24 instead of turning into days, so five days give 120:00:00. The last event has no
    // successor and shows zero.
    EXPECT_EQ(column(d->events, 3), (QStringList{"00:00:07", "02:00:00", "120:00:00", "00:00:00"}));
    // The signal code passed to addEvent decides the text: 2 gives "자동" and 1 gives "수동".
    EXPECT_EQ(column(d->events, 4), (QStringList{"자동", "자동", "수동", "자동"}));
}

TEST_F(StayDetailTest, ChargesInTimeOrderAndAGoneGoodsRowLeavesTheNameEmpty) {
    const int seq = StayRows::addStay(*db, {.in = at(8, 10)});
    // The goods row is inserted by hand because a charge stores only the goods number, and its
    // name has to be found through that number.
    db->write(QStringLiteral("Insert Into Goods(Seq, Name, InPrice, OutPrice, Mode, Etc) Values(50, '맥주', 0, 3000, 2, '')"));
    StayRows::addCharge(*db, seq, 50, 3000, at(8, 11, 30), 2);
    // No goods row has the number 999. The charge must still be listed, since dropping it would
    // hide money, and being the earlier one it comes first.
    StayRows::addCharge(*db, seq, 999, 1500, at(8, 10, 45), 3);
    const auto d = loadStayDetail(*db, Rooms, Customers, seq);
    ASSERT_TRUE(d);
    ASSERT_EQ(d->charges.size(), 2);
    EXPECT_EQ(d->charges[0], (QStringList{"1", "", "07-08 10:45", "1,500", "카드"}));
    EXPECT_EQ(d->charges[1], (QStringList{"2", "맥주", "07-08 11:30", "3,000", "후불"}));
}

TEST_F(StayDetailTest, HiddenStayOpensWithEverythingAndAGoneStayGivesNothing) {
    // Room index 7 lies beyond the two-room list, and no customer is set, so both lookups have to
    // end in an empty text and not in a failure.
    const int seq = StayRows::addStay(*db, {.rIndex = 7, .inType = 5, .in = at(8, 10), .hidden = true});
    StayRows::addCharge(*db, seq, 1, 1000, at(8, 11), 1, true);
    StayRows::addEvent(*db, seq, 7, 5, at(8, 11), 1, true);
    const auto d = loadStayDetail(*db, Rooms, Customers, seq);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->charges.size(), 1);
    EXPECT_EQ(d->events.size(), 1);
    EXPECT_EQ(d->roomNum, QString()); // beyond the room list
    EXPECT_EQ(d->member, QString());
    EXPECT_EQ(d->person, QStringLiteral("남0 여0"));
    // A number without a stay row gives an empty optional, which the caller must test before
    // reading any field.
    EXPECT_FALSE(loadStayDetail(*db, Rooms, Customers, seq + 100));
    EXPECT_EQ(stayGoneText(), QStringLiteral("입실정보가 시간경과로 인해 삭제 되었습니다"));
}

TEST(StayDetailColours, FirstMatchingPartOfTheActionNameWins) {
    // The order of the tests matters: "대실완료" contains both "대실" and "완료", yet takes the colour of
    // "대실", unlike "청소완료". "후불" matches nothing and gives no colour at all, which is not the same
    // as the 0x000000 of "공사중".
    const struct { const char* name; std::optional<quint32> colour; } cases[] = {
        {"대실완료", 0x0000FF}, {"숙박", 0xFF0000},   {"장기숙박", 0xFF0000}, {"퇴실", 0x808000},
        {"외출", 0x808000},     {"청소완료", 0x008000}, {"공사완료", 0x008000}, {"예약취소", 0x344972},
        {"문열림", 0x800080},   {"정산", 0x808080},   {"공사중", 0x000000},   {"모닝콜", 0x000000},
        {"후불", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(signalTextColour(QString::fromUtf8(c.name)), c.colour) << c.name;
}
