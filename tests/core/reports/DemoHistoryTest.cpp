// The sample history: plausible volumes and rows that agree with each other.
#include "core/reports/DemoHistory.h"
#include "core/db/Database.h"
#include "core/db/DemoBoard.h"
#include "core/board/BoardWrites.h"
#include "core/rooms/Room.h"
#include "core/rooms/RoomList.h"
#include "support/StayRows.h"
#include "support/TestSupport.h"
#include <QSet>
#include <gtest/gtest.h>

TEST(DemoHistory, StaysChargesAndEventsAgreeAndNothingLiesInTheFuture) {
    TestSupport::FreshDatabase fresh;
    auto db = fresh.open();
    writeDemoBoard(*db, 5);
    const DateTime now = DateTime::fromDate(2024, 7, 10, 15, 0);
    int reported = 0;
    const DemoHistoryCounts c = writeDemoHistory(*db, 5, 4, now, [&](int done, int days) {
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

namespace {
// What the last event of a room may be for the status its tile shows.
bool lastActionFits(RoomStatus status, int storedAction) {
    using A = RoomAction;
    const A action = A(storedAction);
    switch (status) {
    case RoomStatus::Vacant: return action == A::CleaningFinished || (action >= A::DayUseCancelled && action <= A::OvernightSwapped);
    case RoomStatus::DayUse: case RoomStatus::Overnight: case RoomStatus::LongStay:
        return (action >= A::DayUse && action <= A::LongStay && occupiedStatus(StayType(storedCode(action))) == status) || action == A::DoorOpened || action == A::DoorClosed || action == A::Settlement;
    case RoomStatus::Out: return action == A::GoOut || action == A::Settlement;
    case RoomStatus::Left: return action == A::CheckOut;
    case RoomStatus::Cleaning: return action == A::Cleaning || (action >= A::DayUseFinished && action <= A::LongStayFinished);
    default: return false;
    }
}
}

TEST(DemoHistory, TheBoardShowsEveryOpenStayAndNoOtherAndTheEventsAgree) {
    // An afternoon in the middle of the business day and a night before its end.
    for (const DateTime now : {DateTime::fromDate(2024, 7, 10, 15, 0), DateTime::fromDate(2024, 7, 11, 3, 40)}) {
        SCOPED_TRACE(now.format(QStringLiteral("yyyy-mm-dd hh:nn")).toStdString());
        TestSupport::FreshDatabase fresh;
        const int rooms = 12;
        {
            auto db = fresh.open();
            writeDemoBoard(*db, rooms);
            writeDemoHistory(*db, rooms, 3, now);
        }
        RoomList list(QString(), fresh.dir());
        list.loadAll(true);
        ASSERT_EQ(list.count(), rooms);
        auto n = [&](const QString& sql) { return StayRows::count(list.db(), sql); };
        int openTiles = 0;
        for (int i = 0; i < rooms; ++i) {
            const Room& r = *list.roomAt(i);
            const QString room = QString::number(r.roomIndex);
            SCOPED_TRACE(r.roomNumber.toStdString());
            const int openStays = n("Select Count(*) From Enter Where FinishTime is null and RIndex = " + room);
            ASSERT_LE(openStays, 1);
            if (openStays == 1) {
                ++openTiles;
                EXPECT_EQ(r.staySeq, n("Select Seq From Enter Where FinishTime is null and RIndex = " + room));
                EXPECT_EQ(storedCode(r.inTypeCode), n("Select InType From Enter Where Seq = " + QString::number(r.staySeq)));
                EXPECT_TRUE(r.statusCode == occupiedStatus(r.inTypeCode) || r.statusCode == RoomStatus::Out || r.statusCode == RoomStatus::Left || r.statusCode == RoomStatus::Cleaning)
                    << int(r.statusCode);
            } else {
                EXPECT_EQ(r.staySeq, 0);
                EXPECT_EQ(r.statusCode, RoomStatus::Vacant);
            }
            // The room's last event, by number as the signal history reads it, fits the tile.
            const int last = n("Select First 1 RAction From Room Where RIndex = " + room + " Order By Seq Desc");
            EXPECT_TRUE(lastActionFits(r.statusCode, last)) << "status " << int(r.statusCode) << ", last event " << last;
            EXPECT_EQ(n("Select RAction From RStatus Where RIndex = " + room), last);
        }
        EXPECT_GT(openTiles, 0);
        // The status list's newest lines come from many rooms, newest first.
        const QVector<RoomEventLine> latest = latestRoomEvents(list, 30);
        ASSERT_EQ(latest.size(), 30);
        QSet<int> roomsSeen;
        for (int i = 0; i < latest.size(); ++i) {
            roomsSeen.insert(latest[i].rIndex);
            if (i > 0) EXPECT_LE(latest[i].at, latest[i - 1].at) << i;
        }
        EXPECT_GE(roomsSeen.size(), 5);
        // Customers with ordinary names, and the bookings and stays are theirs.
        EXPECT_GE(n("Select Count(*) From Member Where Seq > 8"), 5);
        EXPECT_EQ(n("Select Count(*) From Member Where Seq > 8 and Name Like '예비%'"), 0);
        EXPECT_GT(n("Select Count(*) From KReserve"), 0);
        EXPECT_EQ(n("Select Count(*) From KReserve k Where Not Exists (Select 1 From Member m Where m.Seq = k.Member and m.Seq > 8)"), 0);
        EXPECT_GT(n("Select Count(*) From Enter Where Member > 0"), 0);
        EXPECT_EQ(n("Select Count(*) From Enter Where Member between 1 and 8"), 0);
    }
}
