// Settlement and the in-type switches.
#include "support/RoomFixture.h"
#include <gtest/gtest.h>

TEST(RoomSwitches, StatusActionAndCountByOperation) {
    using Op = void (TRoom::*)(int);
    const struct { const char* name; Op op; int status, inType, newStatus, action; bool counted; } cases[] = {
        {"day-use", &TRoom::SwitchToDayUse, 5, 2, 4, 9, true},
        {"overnight", &TRoom::SwitchToOvernight, 4, 1, 5, 10, true},
        {"day-use to long", &TRoom::DayUseToLongStay, 4, 1, 6, 10, true},
        {"overnight to long", &TRoom::OvernightToLongStay, 5, 2, 6, 3, false},
        {"long to day-use", &TRoom::LongStayToDayUse, 6, 3, 4, 9, true},
        {"long to overnight", &TRoom::LongStayToOvernight, 6, 3, 5, 10, false},
        {"in 7", &TRoom::SwitchToOvernight, 7, 1, 7, 10, true},
        {"in 8", &TRoom::SwitchToDayUse, 8, 2, 8, 9, true},
    };
    for (const auto& c : cases) {
        RoomFixture f(1);
        f.putInStatus(1, c.status, c.inType);
        TRoom& r = f.room(1);
        (r.*c.op)(33000);
        EXPECT_EQ(r.Status, c.newStatus) << c.name;
        EXPECT_EQ(r.RAction, c.action) << c.name;
        EXPECT_EQ(f.scalar(QStringLiteral("Select InMoney From Enter Where Seq=") + QString::number(r.ESeq)), 33000) << c.name;
        EXPECT_EQ(f.scalar(QStringLiteral("Select InType From RStatus Where RIndex=1")), r.InType) << c.name;
        EXPECT_EQ(f.scalar(QStringLiteral("Select First 1 RAction From Room Order By Seq Desc")), c.action) << c.name;
        EXPECT_EQ(f.observer.counted.size(), c.counted ? 1u : 0u) << c.name;
    }
}

TEST(RoomSwitches, ModeButtonOfAVacantRoomWritesStatusOnly) {
    RoomFixture f(1);
    TRoom& r = f.room(1);
    r.InType = 1;
    r.ToggleMode();
    EXPECT_EQ(r.InType, 2);
    EXPECT_EQ(f.scalar(QStringLiteral("Select InType From RStatus Where RIndex=1")), 2);
    EXPECT_EQ(f.count(QStringLiteral("Room")), 0);
    EXPECT_TRUE(f.observer.lines.isEmpty());
    r.ToggleMode();
    EXPECT_EQ(r.InType, 1);
}

TEST(Settlement, NewStayByPaymentType) {
    const struct { int inType, price, cashType, outMoney, totalMoney; } cases[] = {
        {2, 40000, 2, 40000, 0}, {1, 20000, 1, 0, 20000}, {1, 18000, 3, 0, 18000}, {3, 300000, 1, 0, 300000},
    };
    for (const auto& c : cases) {
        RoomFixture f(1);
        TRoom& r = f.room(1);
        EXPECT_TRUE(r.ApplySettlement(0, c.inType, 3, c.price, c.cashType, 0, QString()));
        EXPECT_EQ(r.Status, c.inType + 3);
        EXPECT_EQ(r.InMoney, c.price);
        EXPECT_EQ(r.OutMoney, c.outMoney);
        EXPECT_EQ(r.TotalMoney, c.totalMoney);
        EXPECT_EQ(r.Comm, 1);
        EXPECT_EQ(f.scalar(QStringLiteral("Select CashType From Enter Where Seq=") + QString::number(r.ESeq)), c.cashType);
        EXPECT_EQ(f.scalar(QStringLiteral("Select OutMoney From RStatus Where RIndex=1")), c.outMoney);
        if (c.inType == 3) EXPECT_EQ(r.STime, Clock::now().addDays(3));
    }
}

TEST(Settlement, OpenStayWithAndWithoutChangeOfInType) {
    RoomFixture f(1);
    f.putInStatus(1, 5, 2);
    TRoom& r = f.room(1);
    // Overnight settled as day-use, prepaid.
    EXPECT_TRUE(r.ApplySettlement(r.ESeq, 1, 0, 20000, 1, 0, QString()));
    EXPECT_EQ(r.Status, 4);
    EXPECT_EQ(r.RAction, 9);
    EXPECT_EQ(r.TotalMoney, 20000);
    EXPECT_EQ(r.OutMoney, 0);
    // Same in-type: action 26 in the log, RStatus keeps its action, money written.
    EXPECT_TRUE(r.ApplySettlement(r.ESeq, 1, 0, 25000, 2, 0, QStringLiteral("메모")));
    EXPECT_EQ(f.scalar(QStringLiteral("Select First 1 RAction From Room Order By Seq Desc")), 26);
    EXPECT_EQ(f.scalar(QStringLiteral("Select RAction From RStatus Where RIndex=1")), 9);
    EXPECT_EQ(f.scalar(QStringLiteral("Select OutMoney From RStatus Where RIndex=1")), 25000);
    EXPECT_EQ(f.scalar(QStringLiteral("Select TotalMoney From RStatus Where RIndex=1")), 0);
    // In status 8 the money is written too.
    r.GoOut(1);
    EXPECT_TRUE(r.ApplySettlement(r.ESeq, 1, 0, 30000, 1, 0, QString()));
    EXPECT_EQ(f.scalar(QStringLiteral("Select TotalMoney From RStatus Where RIndex=1")), 30000);
}

// A long stay settled again as a long stay: the new planned end is stored,
// action 26 goes to the log only, the status row keeps the action it had.
TEST(Settlement, LongStayKeptAsLongStayLeavesTheStatusActionAlone) {
    RoomFixture f(1);
    TRoom& r = f.room(1);
    ASSERT_TRUE(r.ApplySettlement(0, 3, 2, 80000, 1, 0, QString()));
    ASSERT_EQ(f.scalar(QStringLiteral("Select RAction From RStatus Where RIndex=1")), 3);
    EXPECT_TRUE(r.ApplySettlement(r.ESeq, 3, 5, 200000, 1, 0, QString()));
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
    EXPECT_FALSE(f.room(1).ApplySettlement(f.room(1).ESeq, 1, 0, 25000, 1, 0, QString()));
    RoomFixture g(1);
    g.list->db().write(QStringLiteral("CREATE EXCEPTION NoStay 'no'"));
    g.list->db().write(QStringLiteral("CREATE TRIGGER Enter_NoInsert FOR Enter BEFORE INSERT AS BEGIN EXCEPTION NoStay; END"));
    EXPECT_FALSE(g.room(1).ApplySettlement(0, 1, 0, 20000, 1, 0, QString()));
}
