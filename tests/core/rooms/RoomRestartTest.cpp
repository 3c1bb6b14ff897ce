// A restart (a new room list on the same database) must not corrupt open stays.
#include "support/RoomFixture.h"
#include <gtest/gtest.h>

namespace {
// What a restart does: a new room list that loads everything anew.
std::unique_ptr<TRoomList> restart(RoomFixture& f) {
    f.list.reset();
    auto list = std::make_unique<TRoomList>(QString(), f.fresh.dir());
    list->setObserver(&f.observer);
    list->LoadAll(true);
    return list;
}
}

TEST(RoomRestart, OpenStayKeepsPaymentCustomerMemoAndChargeThroughASwitch) {
    for (int status : {5, 8, 11}) {
        RoomFixture f(1);
        TRoom& r = f.room(1);
        r.InType = 2;
        ASSERT_TRUE(r.ApplySettlement(0, 2, 1, 45000, 3, 7, QStringLiteral("VIP 손님")));
        r.CarNum = QStringLiteral("12가3456");
        r.Man = 2;
        f.list->UpdateStay(r);
        if (status >= 8) r.HandleSignalValue(4), r.HandleSignalValue(3), r.GoOut(1);
        if (status == 11) r.HandleSignalValue(5);
        ASSERT_EQ(r.Status, status);
        const int stay = r.ESeq;

        f.list = restart(f);
        TRoom& again = f.room(1);
        EXPECT_EQ(again.ESeq, stay) << status;
        EXPECT_EQ(again.CashType, 3) << status;
        EXPECT_EQ(again.Member, 7) << status;
        EXPECT_EQ(again.Memo, QStringLiteral("VIP 손님")) << status;
        EXPECT_EQ(again.InMoney, 45000) << status;
        EXPECT_EQ(again.TotalMoney, 45000) << status;
        EXPECT_EQ(again.CarNum, QStringLiteral("12가3456")) << status;
        EXPECT_EQ(again.Man, 2) << status;

        // A switch after the restart writes what the stay really has.
        if (status == 11) again.HandleSignalValue(6); // back to 8
        again.SwitchToDayUse(20000);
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
    TRoom& r = f.room(1);
    r.HandleSignalValue(3);
    r.HandleSignalValue(4);
    const int stay = r.ESeq;
    r.HandleSignalValue(6); // finished in status 7: the status stays, the stay is closed
    EXPECT_EQ(r.Status, 7);
    EXPECT_EQ(r.ESeq, 0);
    f.list = restart(f);
    EXPECT_EQ(f.room(1).Status, 7);
    EXPECT_EQ(f.room(1).ESeq, 0);
    // Cleaning it now writes nothing into the finished stay.
    const DbResult before = f.list->db().read(QStringLiteral("Select CleanTime From Enter Where Seq=") + QString::number(stay));
    f.room(1).HandleSignalValue(5);
    const DbResult after = f.list->db().read(QStringLiteral("Select CleanTime From Enter Where Seq=") + QString::number(stay));
    EXPECT_EQ(before.value(0, 0).toDateTime(), after.value(0, 0).toDateTime());
    // A stay row carrying a closing code is not open either.
    f.putInStatus(1, 5, 2);
    f.list->db().write(QStringLiteral("Update Enter Set InType=5 Where Seq=") + QString::number(f.room(1).ESeq));
    f.reload();
    EXPECT_EQ(f.room(1).ESeq, 0);
}

TEST(RoomRestart, GuestBackAfterTheStayWasFinishedOpensANewStay) {
    RoomFixture f(1);
    TRoom& r = f.room(1);
    r.HandleSignalValue(3);
    const int first = r.ESeq;
    r.HandleSignalValue(4);
    r.HandleSignalValue(6); // stay finished, room still 7
    r.HandleSignalValue(3);
    EXPECT_EQ(r.Status, 4);
    EXPECT_EQ(r.RAction, 1);
    EXPECT_GT(r.ESeq, first);
    EXPECT_EQ(f.count(QStringLiteral("Enter")), 2);
}

TEST(RoomRestart, ReloadWithoutCreationNeverGoesPastTheRooms) {
    RoomFixture f(2);
    f.list->InsertRoomConfig({QStringLiteral("Num=103"), QStringLiteral("RIndex=3"), QStringLiteral("Signal=131"),
                              QStringLiteral("RLeft=0"), QStringLiteral("Top=0"), QStringLiteral("RType=1")});
    f.list->LoadRooms(false);
    EXPECT_EQ(f.list->count(), 2);
}
