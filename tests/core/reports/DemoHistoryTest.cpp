// The sample history: plausible volumes and rows that agree with each other.
#include "core/reports/DemoHistory.h"
#include "core/db/Database.h"
#include "core/db/DemoBoard.h"
#include "support/StayRows.h"
#include "support/TestSupport.h"
#include <gtest/gtest.h>

TEST(DemoHistory, StaysChargesAndEventsAgreeAndNothingLiesInTheFuture) {
    TestSupport::FreshDatabase fresh;
    auto db = fresh.open();
    WriteDemoBoard(*db, 5);
    const TDateTime now = TDateTime::fromDate(2024, 7, 10, 15, 0);
    int reported = 0;
    const DemoHistoryCounts c = WriteDemoHistory(*db, 5, 4, now, [&](int done, int days) {
        EXPECT_EQ(days, 4);
        reported = done;
    });
    EXPECT_EQ(reported, 4);
    auto n = [&](const QString& sql) { return StayRows::count(*db, sql); };
    // Three full days and five hours of the fourth, ten stays per room and day.
    EXPECT_EQ(c.stays, n("Select Count(*) From Enter"));
    EXPECT_GE(c.stays, 5 * 10 * 3);
    EXPECT_LE(c.stays, 5 * 10 * 4);
    EXPECT_EQ(c.events, n("Select Count(*) From Room"));
    EXPECT_EQ(c.charges, n("Select Count(*) From Cash"));
    EXPECT_GE(double(c.events) / double(c.stays), 4.0);
    EXPECT_LE(double(c.events) / double(c.stays), 8.0);
    EXPECT_GT(c.expenses, 0);
    EXPECT_EQ(n("Select Count(*) From Enter Where InTime < '2024-07-07 10:00:00'"), 0);
    const QString future = "'2024-07-10 15:00:00'";
    EXPECT_EQ(n("Select Count(*) From Enter Where InTime > " + future + " or FinishTime > " + future), 0);
    EXPECT_EQ(n("Select Count(*) From Room Where ATime > " + future), 0);
    EXPECT_GT(n("Select Count(*) From Enter Where FinishTime is null"), 0); // today's stays in progress
    // The stays' extra charges are the sums of their charges; hidden stays hide theirs.
    EXPECT_EQ(n("Select Count(*) From Enter e Where e.AddMoney <> "
                "(Select Coalesce(Sum(c.Cost), 0) From Cash c Where c.ESeq = e.Seq)"),
              0);
    EXPECT_EQ(n("Select Count(*) From Room r Join Enter e On e.Seq = r.ESeq Where e.Net = 1 and r.Net is null"), 0);
    EXPECT_EQ(n("Select Count(*) From Room Where RIndex < 1 or RIndex > 5"), 0);
    for (int type = 1; type <= 4; ++type)
        EXPECT_GT(n("Select Count(*) From Enter Where InType = " + QString::number(type)), 0) << type;
    // Charges are of sale goods, expenses of expense items: the ledgers name them.
    EXPECT_EQ(n("Select Count(*) From Cash c Where Not Exists "
                "(Select 1 From Goods g Where g.Seq = c.GSeq and g.Mode = 1 and g.Seq > 10)"),
              0);
    EXPECT_EQ(n("Select Count(*) From Expense x Where Not Exists "
                "(Select 1 From Goods g Where g.Name = x.Name and g.Mode = 2 and g.Seq > 10)"),
              0);
}
