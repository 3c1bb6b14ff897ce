// A restart (a new room list on the same database) must not corrupt open stays.
#include "support/RoomFixture.h"
#include <gtest/gtest.h>

using S = RoomStatus;
using T = StayType;
using A = RoomAction;

namespace {
// What a restart does: a new room list that loads everything anew.
std::unique_ptr<RoomList> restart(RoomFixture& f) {
    // The old list goes first, so the two never exist side by side on the same directory. A Room&
    // taken from it must not be used afterwards; callers fetch the room again through f.room().
    f.list.reset();
    auto list = std::make_unique<RoomList>(QString(), f.fresh.dir());
    list->setObserver(&f.observer);
    list->loadAll(true);
    return list;
}
}

TEST(RoomRestart, OpenStayKeepsPaymentCustomerMemoAndChargeThroughASwitch) {
    for (S status : {S::Overnight, S::Out, S::CleaningOut}) {
        RoomFixture f(1);
        Room& r = f.room(1);
        r.inTypeCode = StayType::Overnight;
        ASSERT_TRUE(r.applySettlement(0, StayType::Overnight, 1, 45000, PaymentType::Card, 7, QStringLiteral("VIP 손님")));
        r.carNumber = QStringLiteral("12가3456");
        r.maleGuests = 2;
        // The two assignments above change only the room in memory. updateStay() puts them into
        // the stay's row, which is where the new list has to find them.
        f.list->updateStay(r);
        // Out is reached by check-out, return and then goOut(), all within the same stay. The
        // commas keep the three calls under the one if.
        if (status != S::Overnight) r.handleSignal(SignalValue::GuestGone), r.handleSignal(SignalValue::GuestPresent), r.goOut(EventOrigin::Manual);
        if (status == S::CleaningOut) r.handleSignal(SignalValue::CleaningStarted);
        ASSERT_EQ(r.statusCode, status);
        const int stay = r.staySeq;

        // From here on r belongs to the destroyed list; only the copied stay number is still
        // usable.
        f.list = restart(f);
        Room& again = f.room(1);
        EXPECT_EQ(again.staySeq, stay) << status;
        EXPECT_EQ(again.paymentType, PaymentType::Card) << status;
        EXPECT_EQ(again.customerSeq, 7) << status;
        EXPECT_EQ(again.memoText, QStringLiteral("VIP 손님")) << status;
        EXPECT_EQ(again.prepaid, 45000) << status;
        EXPECT_EQ(again.totalAmount, 45000) << status;
        EXPECT_EQ(again.carNumber, QStringLiteral("12가3456")) << status;
        EXPECT_EQ(again.maleGuests, 2) << status;

        // A switch after the restart writes what the stay really has.
        if (status == S::CleaningOut) again.handleSignal(SignalValue::CleaningEnded); // back to out
        // The switch must replace the type and the charge, 45000 by 20000, and carry over the
        // payment, customer, memo and car number. A field lost in loading would be lost in the row
        // too.
        again.switchToDayUse(20000);
        const DbResult row = f.list->db().read(QStringLiteral("Select InType, InMoney, CashType, Member, Memo, CarNum From Enter Where Seq=") +
                                               QString::number(stay));
        EXPECT_EQ(row.value(0, 0).toInt(), 1) << status;
        EXPECT_EQ(row.value(0, 1).toInt(), 20000) << status;
        EXPECT_EQ(row.value(0, 2).toInt(), 3) << status;
        EXPECT_EQ(row.value(0, 3).toInt(), 7) << status;
        EXPECT_EQ(row.value(0, 4).toText(), QStringLiteral("VIP 손님")) << status;
        EXPECT_EQ(row.value(0, 5).toText(), QStringLiteral("12가3456")) << status;
    }
}

TEST(RoomRestart, FinishedStayIsNeverReloadedAsOpen) {
    RoomFixture f(1);
    Room& r = f.room(1);
    r.handleSignal(SignalValue::GuestPresent);
    r.handleSignal(SignalValue::GuestGone);
    // Kept now because CleaningEnded sets the room's staySeq to 0, and the row is read by this
    // number later.
    const int stay = r.staySeq;
    r.handleSignal(SignalValue::CleaningEnded); // finished in status 7: the status stays, the stay is closed
    EXPECT_EQ(r.statusCode, RoomStatus::Left);
    EXPECT_EQ(r.staySeq, 0);
    f.list = restart(f);
    EXPECT_EQ(f.room(1).statusCode, RoomStatus::Left);
    EXPECT_EQ(f.room(1).staySeq, 0);
    // Cleaning it now writes nothing into the finished stay.
    const DbResult before = f.list->db().read(QStringLiteral("Select CleanTime From Enter Where Seq=") + QString::number(stay));
    f.room(1).handleSignal(SignalValue::CleaningStarted);
    const DbResult after = f.list->db().read(QStringLiteral("Select CleanTime From Enter Where Seq=") + QString::number(stay));
    EXPECT_EQ(before.value(0, 0).toDateTime(), after.value(0, 0).toDateTime());
    // A stay row carrying a closing code is not open either.
    f.putInStatus(1, RoomStatus::Overnight, StayType::Overnight);
    // Only the stay's row changes here; the room was left in the overnight status with a stay
    // number. The reload therefore has to look at the row's InType before it takes the stay as
    // open.
    f.list->db().write(QStringLiteral("Update Enter Set InType=5 Where Seq=") + QString::number(f.room(1).staySeq));
    f.reload();
    EXPECT_EQ(f.room(1).staySeq, 0);
}

// A guest who returns to a left room normally resumes the open stay and adds no row. Here
// CleaningEnded has closed that stay, so the same signal has to act as a fresh check-in: action
// DayUse, a higher stay number and a second row in Enter.
TEST(RoomRestart, GuestBackAfterTheStayWasFinishedOpensANewStay) {
    RoomFixture f(1);
    Room& r = f.room(1);
    r.handleSignal(SignalValue::GuestPresent);
    const int first = r.staySeq;
    r.handleSignal(SignalValue::GuestGone);
    r.handleSignal(SignalValue::CleaningEnded); // stay finished, room still 7
    r.handleSignal(SignalValue::GuestPresent);
    EXPECT_EQ(r.statusCode, RoomStatus::DayUse);
    EXPECT_EQ(r.actionCode, RoomAction::DayUse);
    EXPECT_GT(r.staySeq, first);
    EXPECT_EQ(f.count(QStringLiteral("Enter")), 2);
}

TEST(RoomRestart, ReloadWithoutCreationNeverGoesPastTheRooms) {
    RoomFixture f(2);
    f.list->insertRoomConfig({QStringLiteral("Num=103"), QStringLiteral("RIndex=3"), QStringLiteral("Signal=131"),
                              QStringLiteral("RLeft=0"), QStringLiteral("Top=0"), QStringLiteral("RType=1")});
    // The third room exists only as a configuration row added after the list was built with two.
    // Loading without creation has to stop at those two and leave the extra row alone.
    f.list->loadRooms(false);
    EXPECT_EQ(f.list->count(), 2);
}
