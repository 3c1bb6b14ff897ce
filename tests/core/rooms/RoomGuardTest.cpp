// A room that changes under an open menu or dialog: by a controller's frame
// on this desk, or by another desk on the same database server. The
// operator's change is written only on the room the operator saw.
#include "core/rooms/RoomGuard.h"
#include "core/board/RoomMenu.h"
#include "support/FirebirdServer.h"
#include "support/RoomFixture.h"
#include <gtest/gtest.h>
#include <utility>

using S = RoomStatus;
using T = StayType;
using A = RoomAction;
using V = SignalValue;

namespace {
const QString NothingStored = QStringLiteral("\n입력하신 내용은 저장하지 않았습니다. 객실의 지금 상태를 확인해 주십시오.");
}

// The menu was opened on one state, a frame changed the room at once, then
// the operator chose an item of the old menu: it is refused with what happened.
TEST(RoomGuard, AnItemOfAMenuOpenedBeforeAFrameIsRefusedWithWhatHappened) {
    const struct {
        const char* name;
        S status;
        T inType;
        V frame;
        const char* item;
        S statusAfter;
        const char* told;
    } cases[] = {
        {"guest back during a room change", S::Left, T::DayUse, V::GuestPresent, "호 대실 객실교체", S::DayUse, "101호에 손님이 입실했습니다."},
        {"guest gone during a cancel", S::DayUse, T::DayUse, V::GuestGone, "호 대실취소", S::Left, "101호 손님이 퇴실했습니다."},
        {"key in during a check-in by hand", S::Vacant, T::DayUse, V::GuestPresent, "호 숙 박", S::DayUse, "101호에 손님이 입실했습니다."},
        {"cleaning started during a repair", S::Vacant, T::DayUse, V::CleaningStarted, "호 공사중", S::CleaningVacant, "101호 청소가 시작되었습니다."},
    };
    for (const auto& c : cases) {
        RoomFixture f(1);
        if (c.status != S::Vacant) f.putInStatus(1, c.status, c.inType);
        Room& r = f.room(1);
        const int staysBefore = f.count(QStringLiteral("Enter"));
        RoomGuard menu(r);
        r.handleSignal(c.frame); // applied at once, while the menu is up
        EXPECT_EQ(r.statusCode, c.statusAfter) << c.name;
        EXPECT_EQ(f.count(QStringLiteral("Room")), 1) << c.name;
        EXPECT_TRUE(carryOutMenuItem(r, QString::fromUtf8(c.item))) << c.name;
        EXPECT_EQ(f.messages.infos, QStringList{QString::fromUtf8(c.told) + NothingStored}) << c.name;
        // Nothing of the item was written; the room is what the frame made it.
        EXPECT_EQ(r.statusCode, c.statusAfter) << c.name;
        EXPECT_EQ(f.scalar(QStringLiteral("Select Status From RStatus Where RIndex=1")), storedCode(c.statusAfter)) << c.name;
        EXPECT_EQ(f.count(QStringLiteral("Room")), 1) << c.name;
        EXPECT_EQ(f.count(QStringLiteral("Enter")), staysBefore + (c.status == S::Vacant && c.frame == V::GuestPresent)) << c.name;
        EXPECT_EQ(f.scalar(QStringLiteral("Select Count(*) From Enter Where InType > 3 or FinishTime is not null")), 0) << c.name;
    }
}

// A frame that changes nothing in the room's state (a "guest gone" of a
// vacant room) leaves the dialog's save alone, and is not applied after it.
TEST(RoomGuard, AFrameThatLeavesTheRoomAsSeenDoesNotStopTheSave) {
    RoomFixture f(1);
    Room& r = f.room(1);
    RoomGuard dialog(r);
    r.handleSignal(SignalValue::GuestGone);
    r.handleSignal(SignalValue::DoorOpened); // the door opens: not what the settlement rests on
    ASSERT_TRUE(r.applySettlement(0, StayType::Overnight, 1, 40000, PaymentType::Prepaid, 0, QString()));
    EXPECT_TRUE(f.messages.infos.isEmpty());
    EXPECT_EQ(r.statusCode, RoomStatus::Overnight);
    EXPECT_EQ(f.scalar(QStringLiteral("Select Count(*) From Enter Where OutTime is null and FinishTime is null")), 1);
    // What the dialog wrote is what it now sees: a second change of its own is no conflict.
    EXPECT_FALSE(dialog.changedInMemory());
    r.handleSignal(SignalValue::GuestGone);
    EXPECT_EQ(r.statusCode, RoomStatus::Left);
}

// Two front desks on one database server, each with the room's dialog or
// menu open on the same state. The first save wins; the second writes
// nothing, says what happened, shows the room as stored, and stays refused
// however often it is tried again.
TEST(RoomGuard, TwoDesksOnOneServerOneWinnerNoSecondStayNoMoneyTwice) {
    FirebirdServer server;
    ASSERT_TRUE(server.ok()) << qPrintable(server.error());
    RoomFixture business(4);
    business.putInStatus(3, RoomStatus::DayUse, StayType::DayUse);
    business.putInStatus(4, RoomStatus::DayUse, StayType::DayUse);
    business.list.reset(); // from now on the server owns the file
    auto desk = [&] {
        auto list = std::make_unique<RoomList>(
            std::make_unique<Database>(server.databaseName(business.fresh.path()), server.user(), server.password()),
            business.fresh.dir());
        list->loadAll(true);
        return list;
    };
    auto a = desk(), b = desk();
    MessageRecorder messages;

    using Op = std::function<void(Room&, int price)>;
    const struct {
        const char* name;
        int rIndex;
        Op op;
        int stays;     // of the room afterwards
        S status;
        int money;
        const char* told;
    } cases[] = {
        {"settlement of a vacant room", 1,
         [](Room& r, int price) { r.applySettlement(0, StayType::DayUse, 1, price, PaymentType::Prepaid, 0, QString()); }, 1, RoomStatus::DayUse, 30000,
         "101호에 손님이 입실했습니다."},
        {"check-in from the menu", 2, [](Room& r, int) { carryOutMenuItem(r, QStringLiteral("호 대 실")); }, 1, RoomStatus::DayUse, 20000,
         "102호에 손님이 입실했습니다."},
        {"check-out from the menu", 3, [](Room& r, int) { carryOutMenuItem(r, QStringLiteral("호 퇴 실")); }, 1, RoomStatus::Left, 0,
         "103호 손님이 퇴실했습니다."},
        {"settlement of an open stay", 4,
         [](Room& r, int price) { r.applySettlement(r.staySeq, StayType::DayUse, 1, price, PaymentType::Prepaid, 0, QString()); }, 1,
         RoomStatus::DayUse, 30000, "다른 곳에서 104호 요금을 먼저 바꾸었습니다."},
    };
    for (const auto& c : cases) {
        messages.infos.clear();
        Room& ra = *a->roomByIndex(c.rIndex);
        Room& rb = *b->roomByIndex(c.rIndex);
        RoomGuard seenAtA(ra), seenAtB(rb);
        c.op(ra, 30000);
        EXPECT_TRUE(messages.infos.isEmpty()) << c.name << qPrintable(messages.infos.join(u'|'));
        for (int attempt = 0; attempt < 2; ++attempt) c.op(rb, 40000); // and "저장" once more
        EXPECT_EQ(messages.infos, (QStringList{QString::fromUtf8(c.told) + NothingStored, QString::fromUtf8(c.told) + NothingStored}))
            << c.name;
        EXPECT_TRUE(seenAtB.refused()) << c.name;
        const QString room = QString::number(c.rIndex);
        auto scalar = [&](const QString& sql) { return a->db().read(sql + room).value(0, 0).toInt(); };
        EXPECT_EQ(scalar(QStringLiteral("Select Count(*) From Enter Where RIndex=")), c.stays) << c.name;
        EXPECT_EQ(scalar(QStringLiteral("Select Count(*) From Room Where RIndex=")), 1) << c.name;
        EXPECT_EQ(scalar(QStringLiteral("Select Status From RStatus Where RIndex=")), storedCode(c.status)) << c.name;
        EXPECT_EQ(scalar(QStringLiteral("Select TotalMoney From RStatus Where RIndex=")), c.money) << c.name;
        // The losing desk shows the room as stored now.
        EXPECT_EQ(rb.statusCode, c.status) << c.name;
        EXPECT_EQ(rb.staySeq, ra.staySeq) << c.name;
        EXPECT_EQ(rb.totalAmount, ra.totalAmount) << c.name;
    }
    a.reset();
    b.reset();
}

// The second desk saves while the first one's change is written but not yet
// committed: it waits for the room's row, then gives up without writing.
TEST(RoomGuard, ADeskThatMeetsTheRoomLockedElsewhereWritesNothing) {
    FirebirdServer server;
    ASSERT_TRUE(server.ok()) << qPrintable(server.error());
    RoomFixture business(1);
    business.list.reset();
    auto desk = [&] {
        auto list = std::make_unique<RoomList>(
            std::make_unique<Database>(server.databaseName(business.fresh.path()), server.user(), server.password()),
            business.fresh.dir());
        list->loadAll(true);
        return list;
    };
    auto a = desk(), b = desk();
    struct InTheMiddle : RoomListObserver {
        std::function<void()> run;
        void statusLine(const QString&, RoomAction) override {
            if (auto r = std::exchange(run, {})) r();
        }
    } middle;
    a->setObserver(&middle);
    MessageRecorder messages;
    Room& ra = *a->roomByIndex(1);
    Room& rb = *b->roomByIndex(1);
    RoomGuard seenAtA(ra), seenAtB(rb);
    bool bSaved = true;
    middle.run = [&] { bSaved = rb.applySettlement(0, StayType::Overnight, 1, 40000, PaymentType::Deferred, 0, QString()); };
    EXPECT_TRUE(ra.applySettlement(0, StayType::DayUse, 1, 30000, PaymentType::Prepaid, 0, QString()));
    EXPECT_FALSE(bSaved);
    EXPECT_TRUE(seenAtB.refused());
    EXPECT_EQ(messages.infos, QStringList{roomBusyElsewhereText(QStringLiteral("101"))});
    EXPECT_EQ(a->db().read(QStringLiteral("Select Count(*) From Enter")).value(0, 0).toInt(), 1);
    const DbResult money = a->db().read(QStringLiteral("Select OutMoney, TotalMoney From RStatus Where RIndex=1"));
    EXPECT_EQ(money.value(0, 0).toInt(), 0);
    EXPECT_EQ(money.value(0, 1).toInt(), 30000);
    a.reset();
    b.reset();
}
