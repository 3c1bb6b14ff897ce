// The monthly stay statistics against a real database: days bounded by the
// closing time, counts and sums by type, the card sum, totals.
#include "core/reports/MonthStays.h"
#include "core/db/Database.h"
#include "support/StayRows.h"
#include "support/TestSupport.h"
#include <gtest/gtest.h>

namespace {
using namespace MonthStayColumn;
// The expected days all hang on this time of day: with 10:00, a stay at 09:00 still belongs to the
// business day before.
const DateTime Close = DateTime::fromTime(10, 0);
// The year is fixed at 2024, a leap year, which the February test needs for its 29 rows.
DateTime at(int m, int d, int h, int mi = 0, int s = 0) { return DateTime::fromDate(2024, m, d, h, mi, s); }

// Each test gets its own database. Members are destroyed in reverse order, so the connection goes
// before the object that opened it.
class MonthStaysTest : public ::testing::Test {
protected:
    void SetUp() override { db = fresh.open(); }
    int stay(StaySpec s) { return StayRows::addStay(*db, s); }
    TestSupport::FreshDatabase fresh;
    std::unique_ptr<Database> db;
};
}

TEST_F(MonthStaysTest, FebruaryOfALeapYearRunsFromClosingTimeToClosingTime) {
    stay({.inType = 1, .in = at(2, 1, 10, 0, 0)});  // January's last business day
    stay({.inType = 1, .in = at(2, 1, 10, 0, 1)});  // day 1
    stay({.inType = 2, .in = at(2, 2, 10, 0, 0)});  // still day 1
    stay({.inType = 2, .in = at(2, 29, 9, 0)});     // day 28
    stay({.inType = 3, .in = at(3, 1, 10, 0, 0)});  // day 29
    stay({.inType = 1, .in = at(3, 1, 10, 0, 1)});  // March
    // Of the six stays the first and the last fall outside the month, which leaves the 1, 2 and 1
    // of the totals row.
    const MonthStaySheet s = buildMonthStays(*db, Close, 2024, 2, false);
    ASSERT_EQ(s.days.size(), 29);
    // The text shows minutes only, so the start at 10:00:01 reads as 10:00.
    EXPECT_EQ(s.rangeText(), QStringLiteral("02-01 10:00 ~ 03-01 10:00"));
    EXPECT_EQ(s.monthText(), QStringLiteral("2024년 2월"));
    EXPECT_EQ(s.days[0].cells().mid(0, 4), (QStringList{"1일", "1", "1", "0"}));
    EXPECT_EQ(s.days[27].value(Overnight), 1);
    EXPECT_EQ(s.days[28].cells().mid(0, 4), (QStringList{"29일", "0", "0", "1"}));
    EXPECT_EQ(s.totals.cells().mid(0, 4), (QStringList{"합계", "1", "2", "1"}));

    // A day starts one second after closing time and includes the next closing second.
    // Neighbouring days therefore share no second and leave none out, even where the last day ends
    // in March.
    const MonthDayRange d29 = monthDay(Close, 2024, 2, 29);
    EXPECT_EQ(d29.start, at(2, 29, 10, 0, 1));
    EXPECT_EQ(d29.end, at(3, 1, 10, 0, 0));
    // Days without a stay still get a row, so an empty February of 2023 has 28.
    EXPECT_EQ(buildMonthStays(*db, Close, 2023, 2, false).days.size(), 28);
}

TEST_F(MonthStaysTest, CountsAndMoneyByTypeCardSumAndTotals) {
    stay({.inType = 1, .in = at(7, 3, 12), .inMoney = 20000, .addMoney = 3000, .cashType = 1});
    stay({.inType = 2, .in = at(7, 3, 22), .inMoney = 40000, .addMoney = 0, .cashType = 3});
    // Paid by card, then cancelled: its charge in "카드", its money in "취소요금".
    stay({.inType = 5, .in = at(7, 3, 23), .inMoney = 45000, .addMoney = 5000, .cashType = 3});
    // Type 8 is counted with type 5 in the fourth count, and its 10000 goes to the cancelled
    // money, not to the stay money.
    stay({.inType = 8, .in = at(7, 31, 12), .inMoney = 10000, .addMoney = 0});
    stay({.inType = 9, .in = at(7, 31, 13), .inMoney = 99000, .addMoney = 1000, .cashType = 3}); // no type: card only
    stay({.inType = 1, .in = at(7, 31, 14), .inMoney = 20000, .hidden = true});
    const MonthStaySheet s = buildMonthStays(*db, Close, 2024, 7, false);
    ASSERT_EQ(s.days.size(), 31);
    // Stay money is 20000 + 40000, with 3000 extra makes 63000. The cancelled stay gives 45000 +
    // 5000 = 50000. The card sum takes only the basic charges, 40000 + 45000 = 85000, so it
    // overlaps the other sums.
    EXPECT_EQ(s.days[2].cells(), (QStringList{"3일", "1", "1", "0", "1", "60000", "3000", "63000", "50000", "85000"}));
    // The hidden stay is left out here, so day-use shows 0, and the 1000 extra of type 9 appears
    // nowhere.
    EXPECT_EQ(s.days[30].cells(), (QStringList{"31일", "0", "0", "0", "1", "0", "0", "0", "10000", "99000"}));
    EXPECT_EQ(s.totals.cells(), (QStringList{"합계", "1", "1", "0", "2", "60000", "3000", "63000", "60000", "184000"}));
    // Operators 3 and 4 see the hidden stay.
    EXPECT_EQ(buildMonthStays(*db, Close, 2024, 7, true).totals.value(DayUse), 2);

    const ReportPage page = monthStaysPage(s);
    EXPECT_TRUE(page.landscape);
    EXPECT_EQ(page.title, QStringLiteral("월별 입실내역"));
    EXPECT_EQ(page.dateText, QStringLiteral("2024년 7월"));
    EXPECT_EQ(page.rows.size(), 31);
    EXPECT_EQ(page.totals[Card], QStringLiteral("184000")); // printed as stored
    // The right edge of the last column must stay inside the printable band.
    EXPECT_LE(page.columns.back().left + page.columns.back().width, page.bandWidth());
}

TEST(MonthStayTexts, ScreenGroupsDigitsAndPickerRunsTenYearsAhead) {
    // Text that is not wholly a number, empty or "12x", is shown as 0.
    const struct { const char* cell; const char* shown; } cells[] = {
        {"184000", "184,000"}, {"1234567", "1,234,567"}, {"0", "0"}, {"", "0"}, {"12x", "0"}, {"999", "999"}};
    for (const auto& c : cells) EXPECT_EQ(monthStayShown(QString::fromUtf8(c.cell)), QString::fromUtf8(c.shown)) << c.cell;
    EXPECT_EQ(monthPickerFirstYear(), 2000);
    // The last year moves with the date passed in, 2026 + 10, while the first is fixed.
    EXPECT_EQ(monthPickerLastYear(DateTime::fromDate(2026, 12, 14)), 2036);
}
