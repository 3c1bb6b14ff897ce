// The room menu: the items offered in each status, the short menu of a remote
// workstation, and what each item does to a room on a real database.
#include "core/board/RoomMenu.h"
#include "support/RoomFixture.h"
#include <gtest/gtest.h>

using S = RoomStatus;
using T = StayType;
using A = RoomAction;

namespace {
// The literals are decoded as UTF-8, so this source file has to stay UTF-8 for the Hangul to match
// the menu texts.
QStringList words(std::initializer_list<const char*> texts) {
    QStringList out;
    for (const char* t : texts) out << QString::fromUtf8(t);
    return out;
}
// Appended to each expected list below, so a row holds just what stands above the closing
// separator. The Error row is empty and therefore expects these two entries alone.
const QStringList Tail = words({"-", "호 객실 신호내역"});
}

// The second argument is the stay type. It changes the list once a guest has left, gone out or is
// being cleaned up after: for Left, day use and overnight can be resumed or swapped, while a long
// stay offers neither.
TEST(RoomMenu, ItemsByStatusEndWithTheSignalHistory) {
    const struct { S status; T inType; QStringList items; } cases[] = {
        {S::Error, T::DayUse, {}},
        {S::Vacant, T::DayUse, words({"호 대 실", "호 숙 박", "호 공사중", "호 객실예약", "-", "호 정산"})},
        {S::Vacant, T::Overnight, words({"호 대 실", "호 숙 박", "호 공사중", "호 객실예약", "-", "호 정산"})},
        {S::Repair, T::DayUse, words({"호 공사완료"})},
        {S::Reserved, T::Overnight, words({"호 예약취소", "호 예약정보 수정", "-", "호 정산"})},
        {S::DayUse, T::DayUse, words({"호 퇴 실", "호 숙박전환", "호 대실취소", "-", "호 모닝콜", "-", "호 정산", "호 추가요금", "호 입실정보"})},
        {S::Overnight, T::Overnight, words({"호 퇴 실", "호 대실전환", "호 숙박취소", "-", "호 모닝콜", "-", "호 정산", "호 추가요금", "호 입실정보"})},
        {S::LongStay, T::LongStay, words({"호 퇴 실", "호 장기숙박취소", "-", "호 모닝콜", "-", "호 정산", "호 추가요금", "호 입실정보"})},
        {S::Left, T::DayUse, words({"호 청 소", "호 외 출", "호 대실유지", "호 대실 객실교체", "-", "호 정산", "호 추가요금", "호 입실정보"})},
        {S::Left, T::Overnight, words({"호 청 소", "호 외 출", "호 숙박유지", "호 숙박 객실교체", "-", "호 정산", "호 추가요금", "호 입실정보"})},
        {S::Left, T::LongStay, words({"호 청 소", "호 외 출", "-", "호 정산", "호 추가요금", "호 입실정보"})},
        {S::Out, T::DayUse, words({"호 퇴 실", "호 대실유지", "-", "호 정산", "호 추가요금", "호 입실정보"})},
        {S::Out, T::Overnight, words({"호 퇴 실", "호 숙박유지", "-", "호 정산", "호 추가요금", "호 입실정보"})},
        {S::Out, T::LongStay, words({"호 퇴 실", "-", "호 정산", "호 추가요금", "호 입실정보"})},
        {S::Cleaning, T::DayUse, words({"호 완 료", "-", "호 입실정보"})},
        {S::Cleaning, T::LongStay, words({"호 장기숙박완료", "-", "호 입실정보"})},
        {S::CleaningVacant, T::Overnight, words({"호 완 료", "-", "호 입실정보"})},
        {S::CleaningOut, T::LongStay, words({"호 장기숙박완료", "-", "호 입실정보"})},
        {S::CleaningReserved, T::Overnight, words({"호 완 료", "-", "호 입실정보"})},
        {S::CleaningRepair, T::DayUse, words({"호 완 료", "-", "호 입실정보"})},
    };
    // The third argument selects the full menu; the next test passes false for the short one.
    for (const auto& c : cases)
        EXPECT_EQ(roomMenuTexts(c.status, c.inType, true), c.items + Tail) << c.status << '/' << c.inType;
}

// In the short menu the signal history comes first and no separator is used, unlike the full menu,
// where it closes the list.
TEST(RoomMenu, RemoteWorkstationsGetTheShortMenu) {
    const QStringList history = words({"호 객실 신호내역"});
    // Walks the stored codes as plain numbers, so the codes from Error to CleaningRepair must stay
    // consecutive for each value to be a real status.
    for (int code = storedCode(S::Error); code <= storedCode(S::CleaningRepair); ++code) {
        const S s = S(code);
        QStringList expected = history;
        // The range below compares enum values, so a status inserted between DayUse and Cleaning
        // would also be expected to offer the stay details. At most one item follows the history.
        if (s == S::Reserved) expected += words({"호 예약정보 수정"});
        else if (s >= S::DayUse && s <= S::Cleaning) expected += words({"호 입실정보"});
        EXPECT_EQ(roomMenuTexts(s, T::DayUse, false), expected) << s;
    }
}

// Goes from text to item and back over each pairing of status and stay type, including pairings
// that the table above does not list. Two items sharing one text would fail, because the way back
// could return only one of them.
TEST(RoomMenu, EveryOfferedTextNamesOneItem) {
    QSet<RoomMenuItem> dialogs;
    for (int s = storedCode(S::Error); s <= storedCode(S::CleaningRepair); ++s)
        for (int t = storedCode(T::DayUse); t <= storedCode(T::LongStay); ++t)
            for (const QString& text : roomMenuTexts(S(s), T(t), true)) {
                // The separator "-" is among these texts too, so it needs an item of its own and
                // may not map to None.
                const RoomMenuItem item = roomMenuItemOf(text);
                ASSERT_NE(item, RoomMenuItem::None) << qPrintable(text);
                EXPECT_EQ(roomMenuText(item), text);
                if (opensDialog(item)) dialogs.insert(item);
            }
    // Comparing whole sets catches a dialog item that is no longer offered as well as an
    // unexpected new one. The extra parentheses keep the macro from splitting its arguments at the
    // commas inside the braces.
    EXPECT_EQ(dialogs, (QSet<RoomMenuItem>{RoomMenuItem::EditReservation, RoomMenuItem::Settle, RoomMenuItem::ExtraCharge,
                                           RoomMenuItem::StayDetail, RoomMenuItem::MorningCall,
                                           RoomMenuItem::SignalHistory}));
    EXPECT_EQ(roomMenuItemOf(QStringLiteral("101호 대 실")), RoomMenuItem::None) << "texts come without the number";
}

// Each row puts a room in a status, carries out one item, then checks the room object, the
// database and the message log. For example, switching day use to overnight ends with 40000
// prepaid, the same amount as an overnight check-in from a vacant room.
TEST(RoomMenu, PlainItemsAreCarriedOutOnTheRoom) {
    const struct {
        S status;
        T inType;
        const char* item;
        S status2;
        A action;
        std::optional<T> inType2; // none: not checked
        // A negative amount means not checked. Zero is a real expectation: cancelling or swapping
        // a stay has to leave nothing prepaid.
        int inMoney;
    } cases[] = {
        {S::Vacant, T::Overnight, "호 대 실", S::DayUse, A::DayUse, T::DayUse, 20000},
        {S::Vacant, T::DayUse, "호 숙 박", S::Overnight, A::Overnight, T::Overnight, 40000},
        {S::Vacant, T::DayUse, "호 공사중", S::Repair, A::RepairStarted, T::DayUse, -1},
        {S::Repair, T::DayUse, "호 공사완료", S::Vacant, A::RepairEnded, T::DayUse, -1},
        {S::DayUse, T::DayUse, "호 퇴 실", S::Left, A::CheckOut, T::DayUse, -1},
        {S::LongStay, T::LongStay, "호 퇴 실", S::Left, A::CheckOut, T::LongStay, -1},
        {S::Out, T::Overnight, "호 퇴 실", S::Left, A::CheckOut, T::Overnight, -1},
        {S::Left, T::DayUse, "호 외 출", S::Out, A::GoOut, T::DayUse, -1},
        {S::Left, T::Overnight, "호 청 소", S::Cleaning, A::Cleaning, T::Overnight, -1},
        {S::Cleaning, T::DayUse, "호 완 료", S::Vacant, A::DayUseFinished, std::nullopt, -1},
        {S::Cleaning, T::LongStay, "호 장기숙박완료", S::Vacant, A::LongStayFinished, std::nullopt, -1},
        {S::DayUse, T::DayUse, "호 숙박전환", S::Overnight, A::ToOvernight, T::Overnight, 40000},
        {S::Overnight, T::Overnight, "호 대실전환", S::DayUse, A::ToDayUse, T::DayUse, 20000},
        {S::DayUse, T::DayUse, "호 대실취소", S::Vacant, A::DayUseCancelled, std::nullopt, 0},
        {S::Overnight, T::Overnight, "호 숙박취소", S::Vacant, A::OvernightCancelled, std::nullopt, 0},
        {S::LongStay, T::LongStay, "호 장기숙박취소", S::Vacant, A::LongStayCancelled, std::nullopt, 0},
        {S::Left, T::DayUse, "호 대실 객실교체", S::Vacant, A::DayUseSwapped, std::nullopt, 0},
        {S::Left, T::Overnight, "호 숙박 객실교체", S::Vacant, A::OvernightSwapped, std::nullopt, 0},
        {S::Left, T::DayUse, "호 대실유지", S::DayUse, A::DayUseResumed, T::DayUse, -1},
        {S::Out, T::Overnight, "호 숙박유지", S::Overnight, A::OvernightResumed, T::Overnight, -1},
    };
    for (const auto& c : cases) {
        // A new fixture for each row keeps the events and messages of one case out of the next.
        RoomFixture f(1);
        f.putInStatus(1, c.status, c.inType);
        Room& r = f.room(1);
        r.maleGuests = 3;
        r.paymentType = PaymentType::Deferred;
        const QString item = QString::fromUtf8(c.item);
        EXPECT_TRUE(carryOutMenuItem(r, item)) << c.item;
        EXPECT_EQ(r.statusCode, c.status2) << c.item;
        EXPECT_EQ(r.actionCode, c.action) << c.item;
        EXPECT_EQ(r.origin, EventOrigin::Manual) << c.item;
        if (c.inType2) EXPECT_EQ(r.inTypeCode, *c.inType2) << c.item;
        if (c.inMoney >= 0) EXPECT_EQ(r.prepaid, c.inMoney) << c.item;
        // The status is read back from RStatus as well, since a change made to the object alone
        // would pass the checks above.
        EXPECT_EQ(f.scalar(QStringLiteral("Select Status From RStatus Where RIndex=1")), storedCode(c.status2)) << c.item;
        // Max takes the highest action code in the table, not the newest event, so the setup must
        // not leave an event with a higher code than the one expected.
        EXPECT_EQ(f.scalar(QStringLiteral("Select Max(RAction) From Room")), storedCode(c.action)) << c.item;
        EXPECT_TRUE(f.messages.infos.isEmpty()) << c.item;
    }
}

TEST(RoomMenu, CheckInFromTheMenuStartsAPrepaidStayForTwo) {
    RoomFixture f(1);
    Room& r = f.room(1);
    // These three values all differ from what check-in has to set, so the expectations below
    // cannot pass on leftovers.
    r.maleGuests = 3;
    r.femaleGuests = 0;
    r.paymentType = PaymentType::Deferred;
    ASSERT_TRUE(carryOutMenuItem(r, QStringLiteral("호 숙 박")));
    EXPECT_EQ(r.maleGuests, 1);
    EXPECT_EQ(r.femaleGuests, 1);
    EXPECT_EQ(r.paymentType, PaymentType::Prepaid);
    // The common end of both queries; staySeq, filled in by the check-in, picks the row of this
    // stay in Enter.
    const QString stay = QStringLiteral(" From Enter Where Seq=") + QString::number(r.staySeq);
    // Here 1 is the stored form of a prepaid stay, and the 2 below that of an overnight one.
    EXPECT_EQ(f.scalar(QStringLiteral("Select CashType") + stay), 1);
    EXPECT_EQ(f.scalar(QStringLiteral("Select InType") + stay), 2);
}

TEST(RoomMenu, ReservationForTodayAndItsCancellation) {
    RoomFixture f(1);
    Room& r = f.room(1);
    // The observer supplies the answer and the arrival time that the reservation item asks for, so
    // both must be set before the item is carried out.
    f.observer.reserveAnswer = true;
    f.observer.reserveArrival = DateTime::fromDate(2024, 7, 10, 19, 0);
    ASSERT_TRUE(carryOutMenuItem(r, QStringLiteral("호 객실예약")));
    EXPECT_EQ(r.statusCode, RoomStatus::Reserved);
    EXPECT_EQ(r.actionCode, RoomAction::Reserved);
    // A reserved room carries the arrival time as its status time, not the moment at which the
    // reservation was made.
    EXPECT_EQ(r.statusTime, DateTime::fromDate(2024, 7, 10, 19, 0));
    // The row is written by hand so that the count of 0 at the end proves a deletion and not
    // merely a table that was empty all along.
    f.list->db().write(QStringLiteral("Insert Into KReserve(RIndex, SDate, EDate) Values(1, '2024-07-10', '2024-07-10')"));
    ASSERT_TRUE(carryOutMenuItem(r, QStringLiteral("호 예약취소")));
    EXPECT_EQ(r.statusCode, RoomStatus::Vacant);
    EXPECT_EQ(r.actionCode, RoomAction::ReservationCancelled);
    EXPECT_EQ(f.count(QStringLiteral("KReserve")), 0);
}

TEST(RoomMenu, DialogItemsAreLeftToTheBoard) {
    RoomFixture f(1);
    f.putInStatus(1, RoomStatus::DayUse, StayType::DayUse);
    Room& r = f.room(1);
    // Counted after the setup, so that events recorded by putInStatus do not matter.
    const int events = f.count(QStringLiteral("Room"));
    // Besides the items that open a dialog, the list holds the separator and a text that names no
    // item. All are refused the same way: false, no change of status and no new event.
    for (const char* item : {"호 정산", "호 추가요금", "호 입실정보", "호 모닝콜", "호 객실 신호내역", "호 예약정보 수정", "-", "없는 항목"}) {
        EXPECT_FALSE(carryOutMenuItem(r, QString::fromUtf8(item))) << item;
        EXPECT_EQ(r.statusCode, RoomStatus::DayUse) << item;
    }
    EXPECT_EQ(f.count(QStringLiteral("Room")), events);
}

TEST(RoomMenu, RecordErrorOfASwitchIsShown) {
    RoomFixture f(1);
    f.putInStatus(1, RoomStatus::DayUse, StayType::DayUse);
    // From here on each update of Enter fails in the database itself. The trigger comes after
    // putInStatus so that it cannot disturb the setup.
    f.list->db().write(QStringLiteral("CREATE EXCEPTION NoChange 'no change'"));
    f.list->db().write(QStringLiteral("CREATE TRIGGER Enter_NoUpdate FOR Enter BEFORE UPDATE AS BEGIN EXCEPTION NoChange; END"));
    // True means that the item was one to carry out here, not that the record was written; the
    // failure reaches the user through the message alone.
    EXPECT_TRUE(carryOutMenuItem(f.room(1), QStringLiteral("호 숙박전환")));
    EXPECT_EQ(f.messages.infos, QStringList{QStringLiteral("003: [체인지 엔터] 함수 에러,  000-000-0000 로 문의 바랍니다.")});
    // 4 is the stored code of day use, the status from before the switch.
    EXPECT_EQ(f.scalar(QStringLiteral("Select Status From RStatus Where RIndex=1")), 4) << "nothing after the failed write";
}
