// A restart (a new room list on the same database) must not corrupt open stays.
#include "support/RoomFixture.h"
#include <gtest/gtest.h>

namespace {
// What a restart does: a new room list that loads everything anew.
std::unique_ptr<RoomList> restart(RoomFixture& f) {
    f.list.reset();
    auto list = std::make_unique<RoomList>(QString(), f.fresh.dir());
    list->setObserver(&f.observer);
    list->loadAll(true);
    return list;
}
}

TEST(RoomRestart, OpenStayKeepsPaymentCustomerMemoAndChargeThroughASwitch) {
    for (int status : {5, 8, 11}) {
        RoomFixture f(1);
        Room& r = f.room(1);
        r.inTypeCode = 2;
        ASSERT_TRUE(r.applySettlement(0, 2, 1, 45000, 3, 7, QStringLiteral("VIP 손님")));
        r.carNumber = QStringLiteral("12가3456");
        r.maleGuests = 2;
        f.list->updateStay(r);
        if (status >= 8) r.handleSignalValue(4), r.handleSignalValue(3), r.goOut(1);
        if (status == 11) r.handleSignalValue(5);
        ASSERT_EQ(r.statusCode, status);
        const int stay = r.staySeq;

        f.list = restart(f);
        Room& again = f.room(1);
        EXPECT_EQ(again.staySeq, stay) << status;
        EXPECT_EQ(again.paymentType, 3) << status;
        EXPECT_EQ(again.customerSeq, 7) << status;
        EXPECT_EQ(again.memoText, QStringLiteral("VIP 손님")) << status;
        EXPECT_EQ(again.prepaid, 45000) << status;
        EXPECT_EQ(again.totalAmount, 45000) << status;
        EXPECT_EQ(again.carNumber, QStringLiteral("12가3456")) << status;
        EXPECT_EQ(again.maleGuests, 2) << status;

        // A switch after the restart writes what the stay really has.
        if (status == 11) again.handleSignalValue(6); // back to 8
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
    r.handleSignalValue(3);
    r.handleSignalValue(4);
    const int stay = r.staySeq;
    r.handleSignalValue(6); // finished in status 7: the status stays, the stay is closed
    EXPECT_EQ(r.statusCode, 7);
    EXPECT_EQ(r.staySeq, 0);
    f.list = restart(f);
    EXPECT_EQ(f.room(1).statusCode, 7);
    EXPECT_EQ(f.room(1).staySeq, 0);
    // Cleaning it now writes nothing into the finished stay.
    const DbResult before = f.list->db().read(QStringLiteral("Select CleanTime From Enter Where Seq=") + QString::number(stay));
    f.room(1).handleSignalValue(5);
    const DbResult after = f.list->db().read(QStringLiteral("Select CleanTime From Enter Where Seq=") + QString::number(stay));
    EXPECT_EQ(before.value(0, 0).toDateTime(), after.value(0, 0).toDateTime());
    // A stay row carrying a closing code is not open either.
    f.putInStatus(1, 5, 2);
    f.list->db().write(QStringLiteral("Update Enter Set InType=5 Where Seq=") + QString::number(f.room(1).staySeq));
    f.reload();
    EXPECT_EQ(f.room(1).staySeq, 0);
}

TEST(RoomRestart, GuestBackAfterTheStayWasFinishedOpensANewStay) {
    RoomFixture f(1);
    Room& r = f.room(1);
    r.handleSignalValue(3);
    const int first = r.staySeq;
    r.handleSignalValue(4);
    r.handleSignalValue(6); // stay finished, room still 7
    r.handleSignalValue(3);
    EXPECT_EQ(r.statusCode, 4);
    EXPECT_EQ(r.actionCode, 1);
    EXPECT_GT(r.staySeq, first);
    EXPECT_EQ(f.count(QStringLiteral("Enter")), 2);
}

TEST(RoomRestart, ReloadWithoutCreationNeverGoesPastTheRooms) {
    RoomFixture f(2);
    f.list->insertRoomConfig({QStringLiteral("Num=103"), QStringLiteral("RIndex=3"), QStringLiteral("Signal=131"),
                              QStringLiteral("RLeft=0"), QStringLiteral("Top=0"), QStringLiteral("RType=1")});
    f.list->loadRooms(false);
    EXPECT_EQ(f.list->count(), 2);
}
