// A room event is stored whole or not at all, and a failed settlement can be
// tried again without adding its money twice or opening a second stay.
#include "core/rooms/StayMoney.h"
#include "support/RoomFixture.h"
#include <gtest/gtest.h>

using S = RoomStatus;
using T = StayType;
using A = RoomAction;
using V = SignalValue;

namespace {
void refuse(RoomFixture& f, const char* table, const char* when = "INSERT") {
    f.list->db().write(QStringLiteral("CREATE EXCEPTION Refused 'refused'"));
    f.list->db().write(QStringLiteral("CREATE TRIGGER Refuse_%1 FOR %1 BEFORE %2 AS BEGIN EXCEPTION Refused; END")
                           .arg(QString::fromLatin1(table), QString::fromLatin1(when)));
}
}

// Each operation's last write fails: nothing of the operation may be stored,
// and the room reads back as it was.
TEST(RoomEvent, EveryOperationIsAllOrNothing) {
    struct Case {
        const char* name;
        S status;
        T inType; // where the room starts
        V value;  // controller value that starts the operation
    };
    const Case cases[] = {
        {"check-in", S::Vacant, T::DayUse, V::GuestPresent}, {"check-out", S::DayUse, T::DayUse, V::GuestGone}, {"cleaning", S::Left, T::DayUse, V::CleaningStarted},
        {"finish", S::Cleaning, T::DayUse, V::CleaningEnded},   {"resume", S::Left, T::DayUse, V::GuestPresent},    {"door", S::DayUse, T::DayUse, V::DoorOpened},
    };
    for (const Case& c : cases) {
        RoomFixture f(1);
        f.putInStatus(1, c.status, c.inType);
        const int stays = f.count(QStringLiteral("Enter"));
        const int eSeq = f.room(1).staySeq;
        const int doorBefore = f.scalar(QStringLiteral("Select DoorClose From RStatus Where RIndex=1"));
        refuse(f, "Room");
        f.room(1).handleSignal(c.value);
        EXPECT_EQ(f.count(QStringLiteral("Room")), 0) << c.name;
        EXPECT_EQ(f.count(QStringLiteral("Enter")), stays) << c.name;
        EXPECT_EQ(f.scalar(QStringLiteral("Select Status From RStatus Where RIndex=1")), storedCode(c.status)) << c.name;
        EXPECT_EQ(f.scalar(QStringLiteral("Select DoorClose From RStatus Where RIndex=1")), doorBefore) << c.name;
        EXPECT_EQ(f.scalar(QStringLiteral("Select Count(*) From Enter Where CleanTime is not null or FinishTime is not null")), 0)
            << c.name;
        EXPECT_EQ(f.room(1).statusCode, c.status) << c.name;
        EXPECT_EQ(f.room(1).staySeq, eSeq) << c.name;
    }
}

TEST(RoomEvent, CountersOfAFailedCheckInAreNotKept) {
    RoomFixture f(2);
    refuse(f, "Room");
    f.room(1).handleSignal(SignalValue::GuestPresent);
    EXPECT_EQ(f.list->settingsRecord->dayUseCount, 0);
    EXPECT_EQ(f.scalar(QStringLiteral("Select RestCnt From RGlobal")), 0);
}

TEST(RoomEvent, SettlementThatFailsCanBeRetriedOnce) {
    RoomFixture f(1);
    // A memo over the column's 200 bytes: the stay's insert fails.
    const QString tooLong(300, u'x');
    EXPECT_FALSE(f.room(1).applySettlement(0, StayType::DayUse, 0, 20000, PaymentType::Prepaid, 0, tooLong));
    EXPECT_EQ(f.room(1).statusCode, RoomStatus::Vacant);
    EXPECT_EQ(f.room(1).totalAmount, 0);
    EXPECT_EQ(f.room(1).staySeq, 0);
    EXPECT_EQ(f.count(QStringLiteral("Enter")), 0);
    // The retry with a memo that fits: one stay, the price once.
    EXPECT_TRUE(f.room(1).applySettlement(0, StayType::DayUse, 0, 20000, PaymentType::Prepaid, 0, QStringLiteral("ok")));
    EXPECT_EQ(f.count(QStringLiteral("Enter")), 1);
    EXPECT_EQ(f.room(1).totalAmount, 20000);
    EXPECT_EQ(f.scalar(QStringLiteral("Select TotalMoney From RStatus Where RIndex=1")), 20000);
}

TEST(RoomEvent, SettlementOfAnOpenStayThatFailsKeepsTheStoredMoney) {
    RoomFixture f(1);
    f.room(1).handleSignal(SignalValue::GuestPresent);
    ASSERT_TRUE(f.room(1).applySettlement(f.room(1).staySeq, StayType::DayUse, 0, 20000, PaymentType::Prepaid, 0, QString()));
    refuse(f, "Room");
    EXPECT_FALSE(f.room(1).applySettlement(f.room(1).staySeq, StayType::DayUse, 0, 35000, PaymentType::Deferred, 0, QString()));
    EXPECT_EQ(f.room(1).totalAmount, 20000);
    EXPECT_EQ(f.room(1).deferred, 0);
    EXPECT_EQ(f.scalar(QStringLiteral("Select InMoney From Enter")), 20000);
}

TEST(RoomEvent, LongStayPlannedEndSurvivesARestart) {
    RoomFixture f(1);
    f.room(1).handleSignal(SignalValue::GuestPresent); // a day-use check-in
    ASSERT_TRUE(f.room(1).applySettlement(f.room(1).staySeq, StayType::LongStay, 4, 160000, PaymentType::Prepaid, 0, QString()));
    const DateTime end = Clock::now().addDays(4);
    EXPECT_EQ(f.room(1).statusTime, end);
    f.reload();
    EXPECT_EQ(f.room(1).statusTime, end);
    EXPECT_EQ(f.room(1).inTypeCode, StayType::LongStay);
    // Settled again on the long stay itself, for six nights.
    ASSERT_TRUE(f.room(1).applySettlement(f.room(1).staySeq, StayType::LongStay, 6, 240000, PaymentType::Prepaid, 0, QString()));
    f.reload();
    EXPECT_EQ(f.room(1).statusTime, Clock::now().addDays(6));
}

TEST(RoomEvent, FailedReservationCheckAfterCleaningIsShownAndTheRoomStays) {
    RoomFixture f(1);
    Room& r = f.room(1);
    r.handleSignal(SignalValue::GuestPresent);
    r.handleSignal(SignalValue::GuestGone);
    r.handleSignal(SignalValue::CleaningStarted);
    ASSERT_EQ(r.statusCode, RoomStatus::Cleaning);
    const int stay = r.staySeq;
    // The bookings table cannot be read: the check fails.
    f.list->db().write(QStringLiteral("ALTER TABLE KReserve ALTER COLUMN SDate TO SDate_Moved"));
    r.handleSignal(SignalValue::CleaningEnded);
    ASSERT_EQ(f.messages.infos.size(), 1);
    EXPECT_TRUE(f.messages.infos.first().contains(QStringLiteral("예약"))) << f.messages.infos.first().toStdString();
    EXPECT_EQ(r.statusCode, RoomStatus::Cleaning);
    EXPECT_EQ(r.staySeq, stay);
    EXPECT_EQ(f.scalar(QStringLiteral("Select Status From RStatus Where RIndex=1")), storedCode(RoomStatus::Cleaning));
    EXPECT_EQ(f.scalar(QStringLiteral("Select Count(*) From Enter Where FinishTime is not null")), 0);
}

// The room's money is stored with every extra charge, in the charge's own
// room event: a charge whose money the database refuses is not stored either
// (the operator's status line says so), and a close whose money write fails
// leaves the money the charges stored, never the money from before; the next
// charge stores its money with it.
TEST(RoomEvent, TheRoomsMoneyFollowsEveryStoredCharge) {
    RoomFixture f(1);
    f.list->db().write(QStringLiteral("Insert Into Goods(Name, OutPrice, Mode) Values('맥주', 3000, 1)"));
    const SaleGoods beer = loadSaleGoods(*f.list).value(0);
    Room& r = f.room(1);
    r.handleSignal(SignalValue::GuestPresent); // prepaid 20000
    auto storedOutMoney = [&] { return f.scalar(QStringLiteral("Select OutMoney From RStatus Where RIndex=1")); };
    {
        ExtraChargeSession dialog(r, r.staySeq);
        ASSERT_TRUE(dialog.add(beer, 2, 6000, PaymentType::Deferred));
        EXPECT_EQ(storedOutMoney(), 6000) << "stored with the charge, before the dialog closes";
        refuse(f, "RStatus", "UPDATE");
        EXPECT_FALSE(dialog.add(beer, 1, 3000, PaymentType::Deferred));
        EXPECT_EQ(f.count(QStringLiteral("Cash")), 1) << "no charge without its money";
        EXPECT_EQ(r.deferred, 6000);
        EXPECT_EQ(f.observer.lost, QStringList{QStringLiteral("101 추가요금")});
        dialog.finish(); // the close meets the refusing database once more
        EXPECT_EQ(r.deferred, 6000);
        EXPECT_EQ(r.totalAmount, 20000);
    }
    f.list->db().write(QStringLiteral("DROP TRIGGER Refuse_RStatus"));
    {
        ExtraChargeSession dialog(r, r.staySeq);
        ASSERT_TRUE(dialog.add(beer, 1, 3000, PaymentType::Deferred));
        dialog.finish();
    }
    EXPECT_EQ(r.deferred, 9000);
    EXPECT_EQ(storedOutMoney(), 9000);
    EXPECT_EQ(f.scalar(QStringLiteral("Select Sum(Cost) From Cash Where CashType=2")), 9000);
    EXPECT_EQ(f.scalar(QStringLiteral("Select AddMoney From Enter Where Seq=") + QString::number(r.staySeq)), 9000);
    EXPECT_EQ(f.scalar(QStringLiteral("Select TotalMoney From RStatus Where RIndex=1")), 20000);
}
