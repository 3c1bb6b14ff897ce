// The signal history's listing against a real database file: order, the
// elapsed column, the automatic-signal counts and their shares, filters.
#include "core/reports/SignalHistory.h"
#include "core/db/Database.h"
#include "support/StayRows.h"
#include "support/TestSupport.h"
#include <gtest/gtest.h>

namespace {
using namespace SignalColumn;
const QStringList Rooms{QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103")};
constexpr int Auto = 2, Manual = 1;

DateTime at(int h, int mi, int s = 0) { return DateTime::fromDate(2024, 7, 8, h, mi, s); }

class SignalHistoryTest : public ::testing::Test {
protected:
    void SetUp() override { db = fresh.open(); }
    SignalHistory list(SignalQuery q = {}, DateTime now = at(11, 0)) {
        if (!q.start.isSet()) {
            q.start = at(0, 0);
            q.end = at(23, 59, 59);
        }
        return listRoomSignals(*db, Rooms, q, now);
    }
    int event(int rIndex, int action, DateTime when, int comm = Auto, bool hidden = false) {
        return StayRows::addEvent(*db, 7, rIndex, action, when, comm, hidden);
    }
    static QStringList column(const SignalHistory& h, int c) {
        QStringList out;
        for (const SignalRow& r : h.rows) out << r.cells[c];
        return out;
    }
    TestSupport::FreshDatabase fresh;
    std::unique_ptr<Database> db;
};
}

TEST_F(SignalHistoryTest, ElapsedTimeNewestFirstCountsFromNowAndByRoomToTheNextRow) {
    event(1, 1, at(10, 30));
    event(2, 16, at(10, 35, 30));
    event(1, 24, at(10, 41));
    event(2, 14, at(10, 50), Manual);

    const SignalHistory newest = list();
    EXPECT_EQ(column(newest, Room), (QStringList{"102", "101", "102", "101"}));
    EXPECT_EQ(column(newest, Time), (QStringList{"07-08 10:50:00", "07-08 10:41:00", "07-08 10:35:30", "07-08 10:30:00"}));
    // The top row: the time since its event until now; below it, the time
    // until the newer event above.
    EXPECT_EQ(column(newest, Elapsed), (QStringList{"00:10:00", "00:09:00", "00:05:30", "00:05:30"}));

    const SignalHistory byRoom = list({.byRoom = true});
    EXPECT_EQ(column(byRoom, Room), (QStringList{"101", "101", "102", "102"}));
    // Every row: the time until the following row, across rooms too; the last 0.
    EXPECT_EQ(column(byRoom, Elapsed), (QStringList{"00:11:00", "00:05:30", "00:14:30", "00:00:00"}));
    EXPECT_EQ(byRoom.rows[0].cells, (QStringList{"1", "101", "대실", "07-08 10:30:00", "00:11:00", "자동"}));
    EXPECT_EQ(byRoom.rows[3].cells[Origin], QStringLiteral("수동"));

    // A past day seen later: the top row counts up to now, over a day if need be.
    EXPECT_EQ(list({}, at(10, 50).addDays(1)).rows[0].cells[Elapsed], QStringLiteral("24:00:00"));
}

TEST_F(SignalHistoryTest, CountsOnlyAutomaticKeysAndDoorsWithTheirShares) {
    event(1, 1, at(10, 0));           // day-use by key
    event(1, 11, at(10, 5));          // back by key
    event(2, 2, at(10, 6), Manual);   // an operator's check-in counts nowhere
    event(2, 16, at(10, 7));          // cleaning key
    event(3, 24, at(10, 8));          // door sensor
    event(3, 25, at(10, 9), Manual);  // a manual door event counts nowhere
    event(3, 14, at(10, 10));         // an automatic check-out is no key count
    const struct {
        bool withoutDoors;
        int rows;
        std::array<int, 3> counts;
        QStringList rates;
    } cases[] = {
        {false, 7, {2, 1, 1}, {"50.0%", "25.0%", "25.0%"}},
        {true, 5, {2, 1, 0}, {"66.7%", "33.3%", ""}},
    };
    for (const auto& c : cases) {
        const SignalHistory h = list({.withoutDoors = c.withoutDoors});
        EXPECT_EQ(h.rows.size(), c.rows) << c.withoutDoors;
        EXPECT_EQ(h.counts, c.counts) << c.withoutDoors;
        const QStringList rates{h.rateText(0), h.rateText(1), h.rateText(2)};
        EXPECT_EQ(rates, c.rates) << c.withoutDoors;
        if (c.withoutDoors) EXPECT_FALSE(column(h, Action).contains(QStringLiteral("문열림")));
    }
    EXPECT_EQ(list({.start = at(12, 0), .end = at(13, 0)}).rateText(0), QString()); // nothing: no shares
}

TEST_F(SignalHistoryTest, OneRoomTheDayRangeAndHiddenEvents) {
    event(1, 1, at(9, 59, 59));
    event(1, 17, at(10, 0, 0));
    event(2, 2, at(10, 30));
    event(1, 15, at(11, 0), Auto, true);
    event(1, 14, at(12, 0, 1));
    const SignalQuery day{.start = at(10, 0), .end = at(12, 0)};

    SignalQuery one = day;
    one.rIndex = 1;
    EXPECT_EQ(column(list(one), Action), (QStringList{"대실완료"}));
    EXPECT_EQ(column(list(day), Room), (QStringList{"102", "101"}));

    one.withHidden = true;
    const SignalHistory seen = list(one);
    EXPECT_EQ(column(seen, Number), (QStringList{"▶1", "2"}));
    EXPECT_TRUE(seen.rows[0].hidden);
    EXPECT_EQ(seen.rows[0].eSeq, 7);
    EXPECT_EQ(seen.rangeText(), QStringLiteral("07-08 10:00 ~ 07-08 12:00"));
}

TEST_F(SignalHistoryTest, PrintedPageRunsTheVisibleColumnsWithinHalfAPortraitPage) {
    event(1, 1, at(10, 0));
    const ReportPage page = signalHistoryPage(list(), QStringLiteral("2024-07-08"));
    EXPECT_FALSE(page.landscape);
    EXPECT_EQ(page.form, ReportPage::Form::DayInOut);
    EXPECT_EQ(page.newspaperColumns, 2);
    EXPECT_EQ(page.title, QStringLiteral("전체객실 신호내역"));
    EXPECT_EQ(page.heads, signalHeads());
    ASSERT_EQ(page.columns.size(), Count);
    const ReportColumn& last = page.columns.back();
    EXPECT_EQ(last.left, 320);
    EXPECT_LE(last.left + last.width, ReportPage::PortraitBandWidth / 2);
    EXPECT_EQ(page.rows.size(), 1);
    EXPECT_TRUE(page.totals.isEmpty());
}
