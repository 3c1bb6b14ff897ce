// The monthly ledger's builder against a real database file.
#include "core/sales/MonthLedger.h"
#include "core/base/SqlLiterals.h"
#include "core/db/Database.h"
#include "support/StayRows.h"
#include "support/TestSupport.h"
#include <gtest/gtest.h>

namespace {
// The builder tests pass this closing time, so ledger day d runs from 10:00:01 on d to 10:00:00 on
// d + 1, and a morning stay can belong to the date before.
const DateTime Close = DateTime::fromTime(10, 0);

// GoogleTest makes a new fixture for each test, so no rows carry over. Members are destroyed in
// reverse order, which lets the connection go before the database it came from; keep fresh
// declared ahead of db.
class MonthLedgerTest : public ::testing::Test {
protected:
    void SetUp() override { db = fresh.open(); }
    // Qty is fixed at 1, so the amount a test expects is the price itself.
    void expense(int price, DateTime when) {
        db->write(QStringLiteral("Insert Into Expense(Name, Price, Qty, ATime, Etc, Net) Values('식대', ") +
                  QString::number(price) + QStringLiteral(", 1, ") + sqlDateTime(when) + QStringLiteral(", '', 0)"));
    }
    TestSupport::FreshDatabase fresh;
    std::unique_ptr<Database> db;
};
}

TEST_F(MonthLedgerTest, LeapFebruaryHas29DaysAndTheTotalsSumAllThreeColumns) {
    const auto feb = [](int d, int h) { return DateTime::fromDate(2024, 2, d, h); };
    // The stay's number is kept because the extra charge below is booked on it.
    const int s = StayRows::addStay(*db, {.inType = 1, .in = feb(29, 12), .inMoney = 20000});
    StayRows::addStay(*db, {.inType = 2, .in = feb(1, 22), .inMoney = 45000});
    StayRows::addStay(*db, {.inType = 5, .in = feb(1, 23), .inMoney = 45000}); // cancelled: not a room charge
    StayRows::addStay(*db, {.inType = 1, .in = feb(2, 12), .inMoney = 30000, .hidden = true});
    StayRows::addCharge(*db, s, 11, 4000, feb(29, 13));
    expense(8000, feb(29, 14));
    // Only the totals row shows this one: 8,000 + 5,000 = 13,000.
    expense(5000, feb(3, 14));

    // The last argument decides whether hidden stays count: false gives a room total of 65,000,
    // true adds the hidden 30,000 for 95,000.
    const MonthLedger m = buildMonthLedger(*db, Close, 2024, 2, false);
    ASSERT_EQ(m.days.size(), 29);
    // Two rows stand above the days, so day d is in grid row d + 1: the 29th in row 30, the totals
    // in row 31, 32 rows in all.
    EXPECT_EQ(m.totalsRow(), 31);
    const QVector<QStringList> grid = m.gridRows();
    ASSERT_EQ(grid.size(), 32);
    EXPECT_EQ(grid[1], (QStringList{QStringLiteral("날짜"), QStringLiteral("객실요금"), QStringLiteral("추가요금"),
                                    QStringLiteral("금액")}));
    EXPECT_EQ(grid[2], (QStringList{QStringLiteral("1일"), QStringLiteral("45,000"), QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_EQ(grid[3][1], QStringLiteral("0")); // the hidden stay
    EXPECT_EQ(grid[30], (QStringList{QStringLiteral("29일"), QStringLiteral("20,000"), QStringLiteral("4,000"),
                                     QStringLiteral("8,000")}));
    EXPECT_EQ(grid[31], (QStringList{QStringLiteral("합계"), QStringLiteral("65,000"), QStringLiteral("4,000"),
                                     QStringLiteral("13,000")}));
    // days counts from zero, so this is the 2nd. A day without a counted stay holds no value at
    // all, though the grid prints it as 0.
    EXPECT_FALSE(m.days[1].room.has_value());
    EXPECT_EQ(buildMonthLedger(*db, Close, 2024, 2, true).roomTotal, 95000);
    EXPECT_EQ(buildMonthLedger(*db, Close, 2023, 2, false).days.size(), 28);
}

TEST_F(MonthLedgerTest, ADayRunsFromClosingTimeToClosingTimeWhateverTheClockSays) {
    const auto at = [](int m, int d, int h, int mi = 0, int s = 0) { return DateTime::fromDate(2024, m, d, h, mi, s); };
    // Each amount is double the one before, so a sum tells exactly which stays went into it: 3,000
    // can only be the first two.
    StayRows::addStay(*db, {.inType = 1, .in = at(3, 1, 9), .inMoney = 1000});        // last day of February
    StayRows::addStay(*db, {.inType = 1, .in = at(3, 1, 10, 0, 0), .inMoney = 2000});  // still February
    StayRows::addStay(*db, {.inType = 1, .in = at(3, 1, 10, 0, 1), .inMoney = 4000});  // the 1st
    StayRows::addStay(*db, {.inType = 1, .in = at(4, 1, 10, 0, 0), .inMoney = 8000});  // March 31st
    StayRows::addStay(*db, {.inType = 1, .in = at(4, 1, 10, 0, 1), .inMoney = 16000}); // April
    // One time before closing and one after it: the current time must not move a stay to another
    // day.
    for (DateTime now : {at(3, 15, 8), at(3, 15, 20)}) {
        Clock::set(now);
        const MonthLedger march = buildMonthLedger(*db, Close, 2024, 3, false);
        EXPECT_EQ(march.days[0].room, 4000);
        EXPECT_EQ(march.days[30].room, 8000);
        EXPECT_EQ(march.roomTotal, 12000);
        EXPECT_EQ(buildMonthLedger(*db, Close, 2024, 2, false).days[28].room, 3000);
    }
    Clock::reset();
    // A day starts one second after closing and includes the next closing second, so neighbouring
    // days neither overlap nor leave a gap.
    const LedgerRange first = monthLedgerDayRange(DateTime::fromTime(6, 30), 2024, 3, 1, false);
    EXPECT_EQ(first.start, at(3, 1, 6, 30, 1));
    EXPECT_EQ(first.end, at(3, 2, 6, 30, 0));
}

TEST(MonthLedgerYears, PickersRunFrom2000ToTenYearsAfterNow) {
    EXPECT_EQ(monthLedgerFirstYear(), 2000);
    EXPECT_EQ(monthLedgerLastYear(DateTime::fromDate(2026, 12, 14)), 2036);
}
