// Settlement and the in-type switches.
#include "support/RoomFixture.h"
#include <gtest/gtest.h>

TEST(RoomSwitches, StatusActionAndCountByOperation) {
    using Op = void (Room::*)(int);
    const struct { const char* name; Op op; int status, inType, newStatus, action; bool counted; } cases[] = {
        {"day-use", &Room::switchToDayUse, 5, 2, 4, 9, true},
        {"overnight", &Room::switchToOvernight, 4, 1, 5, 10, true},
        {"day-use to long", &Room::dayUseToLongStay, 4, 1, 6, 10, true},
        {"overnight to long", &Room::overnightToLongStay, 5, 2, 6, 3, false},
        {"long to day-use", &Room::longStayToDayUse, 6, 3, 4, 9, true},
        {"long to overnight", &Room::longStayToOvernight, 6, 3, 5, 10, false},
        {"in 7", &Room::switchToOvernight, 7, 1, 7, 10, true},
        {"in 8", &Room::switchToDayUse, 8, 2, 8, 9, true},
    };
    for (const auto& c : cases) {
        RoomFixture f(1);
        f.putInStatus(1, c.status, c.inType);
        Room& r = f.room(1);
        (r.*c.op)(33000);
        EXPECT_EQ(r.statusCode, c.newStatus) << c.name;
        EXPECT_EQ(r.actionCode, c.action) << c.name;
        EXPECT_EQ(f.scalar(QStringLiteral("Select InMoney From Enter Where Seq=") + QString::number(r.staySeq)), 33000) << c.name;
        EXPECT_EQ(f.scalar(QStringLiteral("Select InType From RStatus Where RIndex=1")), r.inTypeCode) << c.name;
        EXPECT_EQ(f.scalar(QStringLiteral("Select First 1 RAction From Room Order By Seq Desc")), c.action) << c.name;
        EXPECT_EQ(f.observer.counted.size(), c.counted ? 1u : 0u) << c.name;
    }
}

TEST(RoomSwitches, ModeButtonOfAVacantRoomWritesStatusOnly) {
    RoomFixture f(1);
    Room& r = f.room(1);
    r.inTypeCode = 1;
    r.toggleMode();
    EXPECT_EQ(r.inTypeCode, 2);
    EXPECT_EQ(f.scalar(QStringLiteral("Select InType From RStatus Where RIndex=1")), 2);
    EXPECT_EQ(f.count(QStringLiteral("Room")), 0);
    EXPECT_TRUE(f.observer.lines.isEmpty());
    r.toggleMode();
    EXPECT_EQ(r.inTypeCode, 1);
}

TEST(Settlement, NewStayByPaymentType) {
    const struct { int inType, price, cashType, outMoney, totalMoney; } cases[] = {
        {2, 40000, 2, 40000, 0}, {1, 20000, 1, 0, 20000}, {1, 18000, 3, 0, 18000}, {3, 300000, 1, 0, 300000},
    };
    for (const auto& c : cases) {
        RoomFixture f(1);
        Room& r = f.room(1);
        EXPECT_TRUE(r.applySettlement(0, c.inType, 3, c.price, c.cashType, 0, QString()));
        EXPECT_EQ(r.statusCode, c.inType + 3);
        EXPECT_EQ(r.prepaid, c.price);
        EXPECT_EQ(r.deferred, c.outMoney);
        EXPECT_EQ(r.totalAmount, c.totalMoney);
        EXPECT_EQ(r.origin, 1);
        EXPECT_EQ(f.scalar(QStringLiteral("Select CashType From Enter Where Seq=") + QString::number(r.staySeq)), c.cashType);
        EXPECT_EQ(f.scalar(QStringLiteral("Select OutMoney From RStatus Where RIndex=1")), c.outMoney);
        if (c.inType == 3) EXPECT_EQ(r.statusTime, Clock::now().addDays(3));
    }
}

TEST(Settlement, OpenStayWithAndWithoutChangeOfInType) {
    RoomFixture f(1);
    f.putInStatus(1, 5, 2);
    Room& r = f.room(1);
    // Overnight settled as day-use, prepaid.
    EXPECT_TRUE(r.applySettlement(r.staySeq, 1, 0, 20000, 1, 0, QString()));
    EXPECT_EQ(r.statusCode, 4);
    EXPECT_EQ(r.actionCode, 9);
    EXPECT_EQ(r.totalAmount, 20000);
    EXPECT_EQ(r.deferred, 0);
    // Same in-type: action 26 in the log, RStatus keeps its action, money written.
    EXPECT_TRUE(r.applySettlement(r.staySeq, 1, 0, 25000, 2, 0, QStringLiteral("메모")));
    EXPECT_EQ(f.scalar(QStringLiteral("Select First 1 RAction From Room Order By Seq Desc")), 26);
    EXPECT_EQ(f.scalar(QStringLiteral("Select RAction From RStatus Where RIndex=1")), 9);
    EXPECT_EQ(f.scalar(QStringLiteral("Select OutMoney From RStatus Where RIndex=1")), 25000);
    EXPECT_EQ(f.scalar(QStringLiteral("Select TotalMoney From RStatus Where RIndex=1")), 0);
    // In status 8 the money is written too.
    r.goOut(1);
    EXPECT_TRUE(r.applySettlement(r.staySeq, 1, 0, 30000, 1, 0, QString()));
    EXPECT_EQ(f.scalar(QStringLiteral("Select TotalMoney From RStatus Where RIndex=1")), 30000);
}

// A long stay settled again as a long stay: the new planned end is stored,
// action 26 goes to the log only, the status row keeps the action it had.
TEST(Settlement, LongStayKeptAsLongStayLeavesTheStatusActionAlone) {
    RoomFixture f(1);
    Room& r = f.room(1);
    ASSERT_TRUE(r.applySettlement(0, 3, 2, 80000, 1, 0, QString()));
    ASSERT_EQ(f.scalar(QStringLiteral("Select RAction From RStatus Where RIndex=1")), 3);
    EXPECT_TRUE(r.applySettlement(r.staySeq, 3, 5, 200000, 1, 0, QString()));
    EXPECT_EQ(f.scalar(QStringLiteral("Select First 1 RAction From Room Order By Seq Desc")), 26);
    EXPECT_EQ(f.scalar(QStringLiteral("Select RAction From RStatus Where RIndex=1")), 3);
    EXPECT_EQ(f.scalar(QStringLiteral("Select Status From RStatus Where RIndex=1")), stLongStay);
    EXPECT_EQ(f.scalar(QStringLiteral("Select TotalMoney From RStatus Where RIndex=1")), 200000);
    const DbResult end = f.list->db().read(QStringLiteral("Select STime From RStatus Where RIndex=1"));
    EXPECT_EQ(end.value(0, 0).toDateTime(), Clock::now().addDays(5));
}

TEST(Settlement, ReportsFailureWhenNothingWasWritten) {
    RoomFixture f(1);
    f.putInStatus(1, 4, 1);
    f.list->db().write(QStringLiteral("CREATE EXCEPTION NoMoney 'no'"));
    f.list->db().write(QStringLiteral("CREATE TRIGGER RStatus_NoMoney FOR RStatus BEFORE UPDATE AS BEGIN EXCEPTION NoMoney; END"));
    EXPECT_FALSE(f.room(1).applySettlement(f.room(1).staySeq, 1, 0, 25000, 1, 0, QString()));
    RoomFixture g(1);
    g.list->db().write(QStringLiteral("CREATE EXCEPTION NoStay 'no'"));
    g.list->db().write(QStringLiteral("CREATE TRIGGER Enter_NoInsert FOR Enter BEFORE INSERT AS BEGIN EXCEPTION NoStay; END"));
    EXPECT_FALSE(g.room(1).applySettlement(0, 1, 0, 20000, 1, 0, QString()));
}
