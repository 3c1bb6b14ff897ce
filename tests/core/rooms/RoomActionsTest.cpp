// Settlement and the in-type switches.
#include "support/RoomFixture.h"
#include <gtest/gtest.h>

using S = RoomStatus;
using T = StayType;
using A = RoomAction;
using P = PaymentType;

// Runs each switch from the status and in-type it starts in, then compares the room in memory with
// the stay, the status row and the newest log row, so a switch that updates one of them and
// forgets another fails here.
TEST(RoomSwitches, StatusActionAndCountByOperation) {
    using Op = void (Room::*)(int);
    // A room in status Left or Out keeps that status while its in-type changes, as the last two
    // rows show, but the action is still logged and counted. Counting depends on the transition
    // and not on the action code: day-use to overnight and long stay to overnight both give
    // ToOvernight, and the first is counted while the second is not.
    const struct { const char* name; Op op; S status; T inType; S newStatus; A action; bool counted; } cases[] = {
        {"day-use", &Room::switchToDayUse, S::Overnight, T::Overnight, S::DayUse, A::ToDayUse, true},
        {"overnight", &Room::switchToOvernight, S::DayUse, T::DayUse, S::Overnight, A::ToOvernight, true},
        {"day-use to long", &Room::dayUseToLongStay, S::DayUse, T::DayUse, S::LongStay, A::ToOvernight, true},
        {"overnight to long", &Room::overnightToLongStay, S::Overnight, T::Overnight, S::LongStay, A::LongStay, false},
        {"long to day-use", &Room::longStayToDayUse, S::LongStay, T::LongStay, S::DayUse, A::ToDayUse, true},
        {"long to overnight", &Room::longStayToOvernight, S::LongStay, T::LongStay, S::Overnight, A::ToOvernight, false},
        {"left", &Room::switchToOvernight, S::Left, T::DayUse, S::Left, A::ToOvernight, true},
        {"out", &Room::switchToDayUse, S::Out, T::Overnight, S::Out, A::ToDayUse, true},
    };
    for (const auto& c : cases) {
        RoomFixture f(1);
        f.putInStatus(1, c.status, c.inType);
        Room& r = f.room(1);
        (r.*c.op)(33000);
        EXPECT_EQ(r.statusCode, c.newStatus) << c.name;
        EXPECT_EQ(r.actionCode, c.action) << c.name;
        // The amount passed to the switch must end up in the stay's own row, found through the
        // room's current stay number.
        EXPECT_EQ(f.scalar(QStringLiteral("Select InMoney From Enter Where Seq=") + QString::number(r.staySeq)), 33000) << c.name;
        EXPECT_EQ(f.scalar(QStringLiteral("Select InType From RStatus Where RIndex=1")), storedCode(r.inTypeCode)) << c.name;
        EXPECT_EQ(f.scalar(QStringLiteral("Select First 1 RAction From Room Order By Seq Desc")), storedCode(c.action)) << c.name;
        EXPECT_EQ(f.observer.counted.size(), c.counted ? 1u : 0u) << c.name;
    }
}

// With no stay open, the mode button changes the in-type for the next guest. The status row must
// follow, but no log row is added and the observer hears nothing, because no room event has taken
// place.
TEST(RoomSwitches, ModeButtonOfAVacantRoomWritesStatusOnly) {
    RoomFixture f(1);
    Room& r = f.room(1);
    r.inTypeCode = StayType::DayUse;
    r.toggleMode();
    EXPECT_EQ(r.inTypeCode, StayType::Overnight);
    // 2 is the stored code of Overnight, written out as a literal so that a change to the stored
    // value is noticed.
    EXPECT_EQ(f.scalar(QStringLiteral("Select InType From RStatus Where RIndex=1")), 2);
    EXPECT_EQ(f.count(QStringLiteral("Room")), 0);
    EXPECT_TRUE(f.observer.lines.isEmpty());
    r.toggleMode();
    EXPECT_EQ(r.inTypeCode, StayType::DayUse);
}

// Passing 0 as the stay number opens a new stay. The payment type decides where the price goes:
// 40000 deferred gives deferred 40000 and total 0, while 20000 prepaid or 18000 by card goes to
// the total and leaves deferred at 0.
TEST(Settlement, NewStayByPaymentType) {
    const struct { T inType; int price; P cashType; int outMoney, totalMoney; } cases[] = {
        {T::Overnight, 40000, P::Deferred, 40000, 0}, {T::DayUse, 20000, P::Prepaid, 0, 20000}, {T::DayUse, 18000, P::Card, 0, 18000}, {T::LongStay, 300000, P::Prepaid, 0, 300000},
    };
    for (const auto& c : cases) {
        RoomFixture f(1);
        Room& r = f.room(1);
        EXPECT_TRUE(r.applySettlement(0, c.inType, 3, c.price, c.cashType, 0, QString()));
        EXPECT_EQ(r.statusCode, occupiedStatus(c.inType));
        // The prepaid field holds the price whatever the payment type: the deferred row expects
        // 40000 here as well as in the deferred amount.
        EXPECT_EQ(r.prepaid, c.price);
        EXPECT_EQ(r.deferred, c.outMoney);
        EXPECT_EQ(r.totalAmount, c.totalMoney);
        EXPECT_EQ(r.origin, EventOrigin::Manual);
        EXPECT_EQ(f.scalar(QStringLiteral("Select CashType From Enter Where Seq=") + QString::number(r.staySeq)), storedCode(c.cashType));
        EXPECT_EQ(f.scalar(QStringLiteral("Select OutMoney From RStatus Where RIndex=1")), c.outMoney);
        // All rows pass 3 days, but the check is made for the long stay, whose status time is its
        // planned end and not its start. The exact comparison needs a clock that stands still
        // during the test.
        if (c.inType == T::LongStay) EXPECT_EQ(r.statusTime, Clock::now().addDays(3));
    }
}

// The three settlements build on one another in a single stay, so their order matters: the first
// changes the in-type, the second keeps it, and the third runs after the guest has gone out.
TEST(Settlement, OpenStayWithAndWithoutChangeOfInType) {
    RoomFixture f(1);
    f.putInStatus(1, RoomStatus::Overnight, StayType::Overnight);
    Room& r = f.room(1);
    // Overnight settled as day-use, prepaid.
    EXPECT_TRUE(r.applySettlement(r.staySeq, StayType::DayUse, 0, 20000, PaymentType::Prepaid, 0, QString()));
    EXPECT_EQ(r.statusCode, RoomStatus::DayUse);
    EXPECT_EQ(r.actionCode, RoomAction::ToDayUse);
    EXPECT_EQ(r.totalAmount, 20000);
    EXPECT_EQ(r.deferred, 0);
    // Same in-type: action 26 in the log, RStatus keeps its action, money written.
    EXPECT_TRUE(r.applySettlement(r.staySeq, StayType::DayUse, 0, 25000, PaymentType::Deferred, 0, QStringLiteral("메모")));
    EXPECT_EQ(f.scalar(QStringLiteral("Select First 1 RAction From Room Order By Seq Desc")), 26);
    // 9 is the action left by the switch to day-use above. The settlement that keeps the in-type
    // logs 26 but must not overwrite it.
    EXPECT_EQ(f.scalar(QStringLiteral("Select RAction From RStatus Where RIndex=1")), 9);
    EXPECT_EQ(f.scalar(QStringLiteral("Select OutMoney From RStatus Where RIndex=1")), 25000);
    // A settlement replaces the earlier amounts and does not add to them: after 20000 prepaid,
    // settling 25000 as deferred leaves 25000 deferred and a total of 0.
    EXPECT_EQ(f.scalar(QStringLiteral("Select TotalMoney From RStatus Where RIndex=1")), 0);
    // In status 8 the money is written too.
    r.goOut(EventOrigin::Manual);
    EXPECT_TRUE(r.applySettlement(r.staySeq, StayType::DayUse, 0, 30000, PaymentType::Prepaid, 0, QString()));
    EXPECT_EQ(f.scalar(QStringLiteral("Select TotalMoney From RStatus Where RIndex=1")), 30000);
}

// A long stay settled again as a long stay: the new planned end is stored,
// action 26 goes to the log only, the status row keeps the action it had.
TEST(Settlement, LongStayKeptAsLongStayLeavesTheStatusActionAlone) {
    RoomFixture f(1);
    Room& r = f.room(1);
    ASSERT_TRUE(r.applySettlement(0, StayType::LongStay, 2, 80000, PaymentType::Prepaid, 0, QString()));
    // Pins the action the first settlement leaves in the status row, so that the same 3 further
    // down proves it was left alone.
    ASSERT_EQ(f.scalar(QStringLiteral("Select RAction From RStatus Where RIndex=1")), 3);
    EXPECT_TRUE(r.applySettlement(r.staySeq, StayType::LongStay, 5, 200000, PaymentType::Prepaid, 0, QString()));
    EXPECT_EQ(f.scalar(QStringLiteral("Select First 1 RAction From Room Order By Seq Desc")), 26);
    EXPECT_EQ(f.scalar(QStringLiteral("Select RAction From RStatus Where RIndex=1")), 3);
    EXPECT_EQ(f.scalar(QStringLiteral("Select Status From RStatus Where RIndex=1")), storedCode(RoomStatus::LongStay));
    EXPECT_EQ(f.scalar(QStringLiteral("Select TotalMoney From RStatus Where RIndex=1")), 200000);
    const DbResult end = f.list->db().read(QStringLiteral("Select STime From RStatus Where RIndex=1"));
    // The new end counts from now and not from the old end: 2 days settled again as 5 gives now
    // plus 5 days, not plus 7.
    EXPECT_EQ(end.value(0, 0).toDateTime(), Clock::now().addDays(5));
}

// Covers both write paths: an open stay whose status row cannot be updated, and a new stay whose
// row cannot be inserted. Each has its own fixture, so that one trigger cannot cause the other's
// failure.
TEST(Settlement, ReportsFailureWhenNothingWasWritten) {
    RoomFixture f(1);
    f.putInStatus(1, RoomStatus::DayUse, StayType::DayUse);
    f.list->db().write(QStringLiteral("CREATE EXCEPTION NoMoney 'no'"));
    f.list->db().write(QStringLiteral("CREATE TRIGGER RStatus_NoMoney FOR RStatus BEFORE UPDATE AS BEGIN EXCEPTION NoMoney; END"));
    EXPECT_FALSE(f.room(1).applySettlement(f.room(1).staySeq, StayType::DayUse, 0, 25000, PaymentType::Prepaid, 0, QString()));
    RoomFixture g(1);
    g.list->db().write(QStringLiteral("CREATE EXCEPTION NoStay 'no'"));
    g.list->db().write(QStringLiteral("CREATE TRIGGER Enter_NoInsert FOR Enter BEFORE INSERT AS BEGIN EXCEPTION NoStay; END"));
    EXPECT_FALSE(g.room(1).applySettlement(0, StayType::DayUse, 0, 20000, PaymentType::Prepaid, 0, QString()));
}
