// The room menu: the items offered in each status, the short menu of a remote
// workstation, and what each item does to a room on a real database.
#include "core/rooms/RoomMenu.h"
#include "support/RoomFixture.h"
#include <gtest/gtest.h>

namespace {
// The menu texts are Korean, so the literals are read as UTF-8. The order is kept, because the
// menus are compared as lists.
QStringList words(std::initializer_list<const char*> texts) {
    QStringList out;
    for (const char* t : texts) out << QString::fromUtf8(t);
    return out;
}
// The separator and the signal history close every full menu, so the rows below list only what
// comes before them. For status 0 that is nothing, and the menu is just these two entries.
const QStringList Tail = words({"-", "호 객실 신호내역"});
}

TEST(RoomMenu, ItemsByStatusEndWithTheSignalHistory) {
    // The stay type changes the menu only in some statuses. A vacant room offers the same items
    // for types 1 and 2, while status 7 names day use or overnight in its "keep" and "swap" items
    // and has neither for a long stay. In status 9 type 3 turns "호 완 료" into "호 장기숙박완료".
    const struct { int status, inType; QStringList items; } cases[] = {
        {0, 1, {}},
        {1, 1, words({"호 대 실", "호 숙 박", "호 공사중", "호 객실예약", "-", "호 정산"})},
        {1, 2, words({"호 대 실", "호 숙 박", "호 공사중", "호 객실예약", "-", "호 정산"})},
        {2, 1, words({"호 공사완료"})},
        {3, 2, words({"호 예약취소", "호 예약정보 수정", "-", "호 정산"})},
        {4, 1, words({"호 퇴 실", "호 숙박전환", "호 대실취소", "-", "호 모닝콜", "-", "호 정산", "호 추가요금", "호 입실정보"})},
        {5, 2, words({"호 퇴 실", "호 대실전환", "호 숙박취소", "-", "호 모닝콜", "-", "호 정산", "호 추가요금", "호 입실정보"})},
        {6, 3, words({"호 퇴 실", "호 장기숙박취소", "-", "호 모닝콜", "-", "호 정산", "호 추가요금", "호 입실정보"})},
        {7, 1, words({"호 청 소", "호 외 출", "호 대실유지", "호 대실 객실교체", "-", "호 정산", "호 추가요금", "호 입실정보"})},
        {7, 2, words({"호 청 소", "호 외 출", "호 숙박유지", "호 숙박 객실교체", "-", "호 정산", "호 추가요금", "호 입실정보"})},
        {7, 3, words({"호 청 소", "호 외 출", "-", "호 정산", "호 추가요금", "호 입실정보"})},
        {8, 1, words({"호 퇴 실", "호 대실유지", "-", "호 정산", "호 추가요금", "호 입실정보"})},
        {8, 2, words({"호 퇴 실", "호 숙박유지", "-", "호 정산", "호 추가요금", "호 입실정보"})},
        {8, 3, words({"호 퇴 실", "-", "호 정산", "호 추가요금", "호 입실정보"})},
        {9, 1, words({"호 완 료", "-", "호 입실정보"})},
        {9, 3, words({"호 장기숙박완료", "-", "호 입실정보"})},
        {10, 2, words({"호 완 료", "-", "호 입실정보"})},
        {11, 3, words({"호 장기숙박완료", "-", "호 입실정보"})},
        {12, 2, words({"호 완 료", "-", "호 입실정보"})},
        {13, 1, words({"호 완 료", "-", "호 입실정보"})},
    };
    // The last argument asks for the full menu; false gives the short one tested below.
    for (const auto& c : cases)
        EXPECT_EQ(roomMenuTexts(c.status, c.inType, true), c.items + Tail) << c.status << '/' << c.inType;
}

TEST(RoomMenu, RemoteWorkstationsGetTheShortMenu) {
    const QStringList history = words({"호 객실 신호내역"});
    for (int s = 0; s <= 13; ++s) {
        // The short menu is built the other way round: the history comes first and there is no
        // separator. Status 3 adds only the reservation edit and 4 to 9 only the stay details; 10
        // to 13 get the history alone, although the full menu has the stay details there too.
        QStringList expected = history;
        if (s == 3) expected += words({"호 예약정보 수정"});
        else if (s >= 4 && s <= 9) expected += words({"호 입실정보"});
        EXPECT_EQ(roomMenuTexts(s, 1, false), expected) << s;
    }
}

TEST(RoomMenu, EveryOfferedTextNamesOneItem) {
    // Gathers the dialog items met over all statuses and stay types, so the check after the loops
    // fails both when one is missing and when an item wrongly counts as a dialog.
    QSet<RoomMenuItem> dialogs;
    for (int s = 0; s <= 13; ++s)
        for (int t = 1; t <= 3; ++t)
            for (const QString& text : roomMenuTexts(s, t, true)) {
                const RoomMenuItem item = roomMenuItemOf(text);
                // The separator "-" passes through here as well, so it needs an item of its own
                // that turns back into "-"; None is kept for texts the menu does not know.
                ASSERT_NE(item, RoomMenuItem::None) << qPrintable(text);
                EXPECT_EQ(roomMenuText(item), text);
                if (opensDialog(item)) dialogs.insert(item);
            }
    EXPECT_EQ(dialogs, (QSet<RoomMenuItem>{RoomMenuItem::EditReservation, RoomMenuItem::Settle, RoomMenuItem::ExtraCharge,
                                           RoomMenuItem::StayDetail, RoomMenuItem::MorningCall,
                                           RoomMenuItem::SignalHistory}));
    // The text must match exactly: "101호 대 실" is the item "호 대 실" with the room number in front,
    // and the number has to be taken off before the lookup.
    EXPECT_EQ(roomMenuItemOf(QStringLiteral("101호 대 실")), RoomMenuItem::None) << "texts come without the number";
}

TEST(RoomMenu, PlainItemsAreCarriedOutOnTheRoom) {
    // The first two numbers are the state before the item, the rest what it must leave behind; -1
    // means the value is not checked. In the first row a vacant room preset to overnight (2) gets
    // "호 대 실" and must end in status 4 with action 1, stay type 1 and 20000 prepaid: the item
    // decides the stay type, not the preset.
    const struct {
        int status, inType;
        const char* item;
        int status2, action, inType2, inMoney;
    } cases[] = {
        {1, 2, "호 대 실", 4, 1, 1, 20000},
        {1, 1, "호 숙 박", 5, 2, 2, 40000},
        {1, 1, "호 공사중", 2, 22, 1, -1},
        {2, 1, "호 공사완료", 1, 23, 1, -1},
        {4, 1, "호 퇴 실", 7, 14, 1, -1},
        {6, 3, "호 퇴 실", 7, 14, 3, -1},
        {8, 2, "호 퇴 실", 7, 14, 2, -1},
        {7, 1, "호 외 출", 8, 15, 1, -1},
        {7, 2, "호 청 소", 9, 16, 2, -1},
        {9, 1, "호 완 료", 1, 17, -1, -1},
        {9, 3, "호 장기숙박완료", 1, 19, -1, -1},
        {4, 1, "호 숙박전환", 5, 10, 2, 40000},
        {5, 2, "호 대실전환", 4, 9, 1, 20000},
        {4, 1, "호 대실취소", 1, 4, -1, 0},
        {5, 2, "호 숙박취소", 1, 5, -1, 0},
        {6, 3, "호 장기숙박취소", 1, 6, -1, 0},
        {7, 1, "호 대실 객실교체", 1, 7, -1, 0},
        {7, 2, "호 숙박 객실교체", 1, 8, -1, 0},
        {7, 1, "호 대실유지", 4, 11, 1, -1},
        {8, 2, "호 숙박유지", 5, 12, 2, -1},
    };
    for (const auto& c : cases) {
        // Each row gets its own room and database, so no event or stay of an earlier row can
        // satisfy its checks.
        RoomFixture f(1);
        f.putInStatus(1, c.status, c.inType);
        Room& r = f.room(1);
        r.maleGuests = 3;
        r.paymentType = 2;
        const QString item = QString::fromUtf8(c.item);
        EXPECT_TRUE(carryOutMenuItem(r, item)) << c.item;
        EXPECT_EQ(r.statusCode, c.status2) << c.item;
        EXPECT_EQ(r.actionCode, c.action) << c.item;
        EXPECT_EQ(r.origin, 1) << c.item;
        if (c.inType2 >= 0) EXPECT_EQ(r.inTypeCode, c.inType2) << c.item;
        if (c.inMoney >= 0) EXPECT_EQ(r.prepaid, c.inMoney) << c.item;
        EXPECT_EQ(f.scalar(QStringLiteral("Select Status From RStatus Where RIndex=1")), c.status2) << c.item;
        // The highest action is the item's own only while no event with a larger code is stored.
        // The swap row expects 7, and a logged check-out (14) would hide it, so setting up the
        // status must not leave such an event.
        EXPECT_EQ(f.scalar(QStringLiteral("Select Max(RAction) From Room")), c.action) << c.item;
        EXPECT_TRUE(f.messages.infos.isEmpty()) << c.item;
    }
}

TEST(RoomMenu, CheckInFromTheMenuStartsAPrepaidStayForTwo) {
    RoomFixture f(1);
    Room& r = f.room(1);
    // These values differ on purpose from what a check-in by menu sets. It must replace them with
    // one man, one woman and payment type 1, not carry them into the new stay.
    r.maleGuests = 3;
    r.femaleGuests = 0;
    r.paymentType = 2;
    ASSERT_TRUE(carryOutMenuItem(r, QStringLiteral("호 숙 박")));
    EXPECT_EQ(r.maleGuests, 1);
    EXPECT_EQ(r.femaleGuests, 1);
    EXPECT_EQ(r.paymentType, 1);
    // The stay number is read after the check-in, since that is what gives the room its new stay.
    const QString stay = QStringLiteral(" From Enter Where Seq=") + QString::number(r.staySeq);
    EXPECT_EQ(f.scalar(QStringLiteral("Select CashType") + stay), 1);
    EXPECT_EQ(f.scalar(QStringLiteral("Select InType") + stay), 2);
}

TEST(RoomMenu, ReservationForTodayAndItsCancellation) {
    RoomFixture f(1);
    Room& r = f.room(1);
    // The observer plays the reservation dialog: it says yes and names the arrival. The room
    // becomes reserved because that arrival falls on the test clock's day, and its status time is
    // the arrival, not the moment of booking.
    f.observer.reserveAnswer = true;
    f.observer.reserveArrival = DateTime::fromDate(2024, 7, 10, 19, 0);
    ASSERT_TRUE(carryOutMenuItem(r, QStringLiteral("호 객실예약")));
    EXPECT_EQ(r.statusCode, 3);
    EXPECT_EQ(r.actionCode, 20);
    EXPECT_EQ(r.statusTime, DateTime::fromDate(2024, 7, 10, 19, 0));
    // The observer only answers and stores nothing, so the reservation row is put in by hand to
    // give the cancellation something to delete.
    f.list->db().write(QStringLiteral("Insert Into KReserve(RIndex, SDate, EDate) Values(1, '2024-07-10', '2024-07-10')"));
    ASSERT_TRUE(carryOutMenuItem(r, QStringLiteral("호 예약취소")));
    EXPECT_EQ(r.statusCode, 1);
    EXPECT_EQ(r.actionCode, 21);
    EXPECT_EQ(f.count(QStringLiteral("KReserve")), 0);
}

TEST(RoomMenu, DialogItemsAreLeftToTheBoard) {
    RoomFixture f(1);
    f.putInStatus(1, 4, 1);
    Room& r = f.room(1);
    // Counted after the status is set up, so any event written by the items below would show.
    const int events = f.count(QStringLiteral("Room"));
    // False covers the six dialog items, the separator and an unknown text alike, so a caller
    // cannot tell from it alone that a dialog is due.
    for (const char* item : {"호 정산", "호 추가요금", "호 입실정보", "호 모닝콜", "호 객실 신호내역", "호 예약정보 수정", "-", "없는 항목"}) {
        EXPECT_FALSE(carryOutMenuItem(r, QString::fromUtf8(item))) << item;
        EXPECT_EQ(r.statusCode, 4) << item;
    }
    EXPECT_EQ(f.count(QStringLiteral("Room")), events);
}

TEST(RoomMenu, RecordErrorOfASwitchIsShown) {
    RoomFixture f(1);
    f.putInStatus(1, 4, 1);
    f.list->db().write(QStringLiteral("CREATE EXCEPTION NoChange 'no change'"));
    // From here on every update of a stay fails while inserts still work. The trigger is made
    // after the room's status is set up, so only the menu item runs into it.
    f.list->db().write(QStringLiteral("CREATE TRIGGER Enter_NoUpdate FOR Enter BEFORE UPDATE AS BEGIN EXCEPTION NoChange; END"));
    // True means the item was recognised and dealt with, not that it was saved: the failure
    // reaches the operator through the message.
    EXPECT_TRUE(carryOutMenuItem(f.room(1), QStringLiteral("호 숙박전환")));
    EXPECT_EQ(f.messages.infos, QStringList{QStringLiteral("003: [체인지 엔터] 함수 에러,  000-000-0000 로 문의 바랍니다.")});
    EXPECT_EQ(f.scalar(QStringLiteral("Select Status From RStatus Where RIndex=1")), 4) << "nothing after the failed write";
}
