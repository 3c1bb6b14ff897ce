// Every cell of the status x signal value table, against a real database.
#include "support/RoomFixture.h"
#include <gtest/gtest.h>

namespace {
struct Cell {
    int status, value;
    int newStatus, action; // -1: unchanged
    int newStays, newEvents;
};

// In-type the room has in each status for these cases: day-use, except the
// occupied statuses 5 and 6 which imply overnight and long stay.
int inTypeFor(int status) { return status == 5 ? 2 : status == 6 ? 3 : 1; }

std::vector<Cell> table() {
    std::vector<Cell> cells;
    for (int s = 0; s <= 13; ++s) {
        cells.push_back({s, 1, s, 24, 0, 1}); // door opened, any status
        cells.push_back({s, 2, s, 25, 0, 1}); // door closed
        // 3: check-in in 1-3, resume in 7 and 8.
        if (s >= 1 && s <= 3) cells.push_back({s, 3, 4, 1, 1, 1});
        else if (s == 7 || s == 8) cells.push_back({s, 3, 4, 11, 0, 1});
        else cells.push_back({s, 3, s, 0, 0, 0});
        // 4: check-out from 4, 5, 6, 8, 9.
        if ((s >= 4 && s <= 6) || s == 8 || s == 9) cells.push_back({s, 4, 7, 14, 0, 1});
        else cells.push_back({s, 4, s, 0, 0, 0});
        // 5: cleaning from 1 to 8.
        const int cleaning[] = {-1, 10, 13, 12, 9, 9, 9, 9, 11};
        if (s >= 1 && s <= 8) cells.push_back({s, 5, cleaning[s], 16, 0, 1});
        else cells.push_back({s, 5, s, 0, 0, 0});
        // 6: finish.
        switch (s) {
        case 7: case 8: cells.push_back({s, 6, s, 0, 0, 1}); break; // stay closed, status and action kept
        case 9: cells.push_back({s, 6, 1, 17, 0, 1}); break;
        case 10: cells.push_back({s, 6, 1, 31, 0, 1}); break;
        case 11: cells.push_back({s, 6, 8, 15, 0, 1}); break;
        case 12: cells.push_back({s, 6, 3, 31, 0, 1}); break;
        case 13: cells.push_back({s, 6, 2, 31, 0, 1}); break;
        default: cells.push_back({s, 6, s, 0, 0, 0}); break;
        }
    }
    return cells;
}
}

TEST(RoomSignals, EveryStatusAndValue) {
    RoomFixture f(1);
    for (const Cell& c : table()) {
        SCOPED_TRACE(QStringLiteral("status %1 value %2").arg(c.status).arg(c.value).toStdString());
        f.putInStatus(1, c.status, inTypeFor(c.status));
        const int stays = f.count(QStringLiteral("Enter")), events = f.count(QStringLiteral("Room"));
        Room& r = f.room(1);
        r.handleSignalValue(c.value);
        EXPECT_EQ(r.statusCode, c.newStatus);
        EXPECT_EQ(r.actionCode, c.action);
        EXPECT_EQ(f.scalar(QStringLiteral("Select Status From RStatus Where RIndex=1")), c.newStatus);
        EXPECT_EQ(f.count(QStringLiteral("Enter")) - stays, c.newStays);
        EXPECT_EQ(f.count(QStringLiteral("Room")) - events, c.newEvents);
        if (c.newEvents > 0) {
            EXPECT_EQ(f.scalar(QStringLiteral("Select First 1 RAction From Room Order By Seq Desc")), c.action);
            EXPECT_EQ(f.scalar(QStringLiteral("Select First 1 Comm From Room Order By Seq Desc")), 2);
        }
        if (c.value <= 2) EXPECT_EQ(f.scalar(QStringLiteral("Select DoorClose From RStatus Where RIndex=1")), c.value == 1 ? 2 : 1);
        if (c.newStays > 0)
            EXPECT_EQ(f.scalar(QStringLiteral("Select ESeq From RStatus Where RIndex=1")),
                      f.scalar(QStringLiteral("Select Max(Seq) From Enter")));
    }
}

TEST(RoomSignals, CheckInOfAVacantRoomOnAWeekdayAfternoon) {
    RoomFixture f(1);
    Room& r = f.room(1);
    r.handleSignalValue(3);
    EXPECT_EQ(r.statusCode, 4);
    EXPECT_EQ(r.actionCode, 1);
    EXPECT_EQ(r.origin, 2);
    EXPECT_EQ(r.paymentType, 1);
    EXPECT_EQ(r.prepaid, 20000);
    EXPECT_EQ(r.totalAmount, 20000);
    EXPECT_EQ(f.scalar(QStringLiteral("Select InMoney From Enter Where Seq=") + QString::number(r.staySeq)), 20000);
    EXPECT_EQ(f.scalar(QStringLiteral("Select TotalMoney From RStatus Where RIndex=1")), 20000);
    EXPECT_EQ(f.observer.lines, QStringList{QStringLiteral("101:1")});
    EXPECT_EQ(f.observer.counted, std::vector<int>{1});
    EXPECT_EQ(f.observer.codes(), std::vector<int>{1});
}

TEST(RoomSignals, CleaningCycleAfterCheckOutEndsVacantOrReserved) {
    for (bool reserved : {false, true}) {
        RoomFixture f(1);
        if (reserved)
            f.list->db().write(QStringLiteral("Insert Into KReserve(RIndex, SDate, EDate) Values(1, '2024-07-09', '2024-07-11')"));
        Room& r = f.room(1);
        r.handleSignalValue(3);
        const int stay = r.staySeq;
        r.handleSignalValue(4);
        r.handleSignalValue(5);
        EXPECT_EQ(r.statusCode, 9);
        r.handleSignalValue(6);
        EXPECT_EQ(r.statusCode, reserved ? 3 : 1);
        EXPECT_EQ(r.staySeq, 0);
        EXPECT_EQ(r.prepaid, 0);
        const QString where = QStringLiteral(" From Enter Where Seq=") + QString::number(stay);
        EXPECT_EQ(f.scalar(QStringLiteral("Select Count(*)") + where + QStringLiteral(" and CleanTime is not null and FinishTime is not null and OutTime is not null")), 1);
        EXPECT_EQ(f.scalar(QStringLiteral("Select Count(*) From Room Where ESeq=") + QString::number(stay) + QStringLiteral(" and RAction in (16, 17)")), 2);
    }
}

TEST(RoomSignals, LongStayEndsOnItsPlannedDay) {
    // Settled on 1 June 15:00 for 2 days: planned end 3 June 15:00.
    const struct { DateTime now; int status, action; } cases[] = {
        {DateTime::fromDate(2024, 6, 2, 12, 0), 7, 14},
        {DateTime::fromDate(2024, 6, 3, 9, 0), 1, 19},
    };
    for (const auto& c : cases) {
        RoomFixture f(1, c.now);
        f.putInStatus(1, 9, 3);
        f.room(1).statusTime = DateTime::fromDate(2024, 6, 3, 15, 0);
        f.room(1).handleSignalValue(6);
        EXPECT_EQ(f.room(1).statusCode, c.status);
        EXPECT_EQ(f.room(1).actionCode, c.action);
        if (c.status == 7) EXPECT_EQ(f.room(1).statusTime, DateTime::fromDate(2024, 6, 3, 15, 0)); // planned end kept
    }
}

TEST(RoomSignals, CheckOutAnnouncesUnpaidAmountThenCheckOutThenVehicle) {
    const struct { int inType, outMoney; const char* car; std::vector<int> codes; } cases[] = {
        {1, 5000, "12가3456", {28, 14, 29}},
        {1, 0, "12가3456", {14, 29}},
        {1, 5000, "", {28, 14}},
        {3, 5000, "12가3456", {14, 29}}, // a long stay never asks for the unpaid amount
    };
    for (const auto& c : cases) {
        RoomFixture f(1);
        f.putInStatus(1, c.inType + 3, c.inType, c.outMoney);
        f.room(1).carNumber = QString::fromUtf8(c.car);
        f.room(1).handleSignalValue(4);
        EXPECT_EQ(f.observer.codes(), c.codes) << c.inType << c.outMoney << c.car;
    }
}

TEST(RoomSignals, RoomInErrorStatusReactsOnlyToDoors) {
    RoomFixture f(1);
    f.putInStatus(1, 0, 1);
    for (int v : {3, 4, 5, 6, 7, 9}) f.room(1).handleSignalValue(v);
    EXPECT_EQ(f.count(QStringLiteral("Room")), 0);
    f.room(1).handleSignalValue(1);
    EXPECT_EQ(f.room(1).doorClosed, 2);
    EXPECT_EQ(f.observer.codes(), std::vector<int>{24});
}
