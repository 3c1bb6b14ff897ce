// Operator operations of a room, rates and modes, and the numbered record errors.
#include "core/base/SqlLiterals.h"
#include "support/RoomFixture.h"
#include <gtest/gtest.h>

using S = RoomStatus;
using T = StayType;
using A = RoomAction;

namespace {
DateTime at(int y, int m, int d, int h, int mi = 0, int s = 0) { return DateTime::fromDate(y, m, d, h, mi, s); }
}

TEST(RoomOperations, CancelAndMoveCloseTheStayWithTheirCode) {
    // cancelStay has no argument for the kind of ending; it follows from status and stay type. An
    // occupied day-use room gives DayUseCancelled, the same stay after the guest has left gives
    // DayUseSwapped.
    const struct { S status; T inType; A action; } cases[] = {
        {S::DayUse, T::DayUse, A::DayUseCancelled}, {S::Overnight, T::Overnight, A::OvernightCancelled}, {S::LongStay, T::LongStay, A::LongStayCancelled}, {S::Left, T::DayUse, A::DayUseSwapped}, {S::Left, T::Overnight, A::OvernightSwapped},
    };
    for (const auto& c : cases) {
        RoomFixture f(1);
        f.putInStatus(1, c.status, c.inType);
        Room& r = f.room(1);
        r.memoText = QStringLiteral("단골");
        // The number is kept before the call, because cancelStay sets the room's own to 0 and the
        // stored stay could not be found afterwards.
        const int stay = r.staySeq;
        ASSERT_GT(stay, 0);
        r.cancelStay();
        EXPECT_EQ(r.statusCode, RoomStatus::Vacant);
        EXPECT_EQ(r.actionCode, c.action);
        EXPECT_EQ(r.origin, EventOrigin::Manual);
        EXPECT_EQ(r.staySeq, 0);
        EXPECT_EQ(r.prepaid, 0);
        // The memo outlives the stay, while the stay number and the prepaid amount are cleared.
        EXPECT_EQ(r.memoText, QStringLiteral("단골"));
        const QString where = QStringLiteral(" From Enter Where Seq=") + QString::number(stay);
        // The stay's row is not deleted. Its InType is overwritten with the action code and its
        // FinishTime is set, so queries on Enter must expect values there beyond the three stay
        // types.
        EXPECT_EQ(f.scalar(QStringLiteral("Select InType") + where), storedCode(c.action));
        EXPECT_EQ(f.scalar(QStringLiteral("Select Count(*)") + where + QStringLiteral(" and FinishTime is not null")), 1);
        EXPECT_EQ(f.scalar(QStringLiteral("Select Status From RStatus Where RIndex=1")), 1);
        // Reported to the observer exactly once.
        EXPECT_EQ(f.observer.counted, std::vector<int>{storedCode(c.action)});
    }
}

TEST(RoomOperations, RepairReservationAndDoor) {
    RoomFixture f(1);
    Room& r = f.room(1);
    r.setRepair();
    EXPECT_EQ(r.statusCode, RoomStatus::Repair);
    EXPECT_EQ(r.actionCode, RoomAction::RepairStarted);
    r.endRepair();
    EXPECT_EQ(r.statusCode, RoomStatus::Vacant);
    EXPECT_EQ(r.actionCode, RoomAction::RepairEnded);

    // A reservation for another day leaves the room vacant; one for today reserves it.
    f.observer.reserveAnswer = true;
    // The dialog is accepted here but the arrival is a day after the test clock's 10 July. The
    // next try has the right day and a declined dialog. Only the third, with both, reserves the
    // room.
    f.observer.reserveArrival = at(2024, 7, 11, 18);
    r.reserveRoom(Clock::now(), 1);
    EXPECT_EQ(r.statusCode, RoomStatus::Vacant);
    f.observer.reserveArrival = at(2024, 7, 10, 18);
    f.observer.reserveAnswer = false;
    r.reserveRoom(Clock::now(), 1);
    EXPECT_EQ(r.statusCode, RoomStatus::Vacant);
    f.observer.reserveAnswer = true;
    r.reserveRoom(Clock::now(), 1);
    EXPECT_EQ(r.statusCode, RoomStatus::Reserved);
    // A reservation also presets the stay type to overnight, and the status time becomes the
    // arrival at 18:00.
    EXPECT_EQ(r.inTypeCode, StayType::Overnight);
    EXPECT_EQ(r.statusTime, at(2024, 7, 10, 18));
    EXPECT_EQ(r.actionCode, RoomAction::Reserved);

    // The observer stores no reservation, so the row is added by hand for the two cancellations to
    // work on.
    f.list->db().write(QStringLiteral("Insert Into KReserve(RIndex, SDate, EDate) Values(1, '2024-07-10', '2024-07-10')"));
    // 12 July lies outside the row's single day, 10 July, so both the row and the status must
    // survive; the call for the clock's day then removes both.
    r.cancelReservation(at(2024, 7, 12, 0)); // another day: the room stays reserved
    EXPECT_EQ(r.statusCode, RoomStatus::Reserved);
    EXPECT_EQ(f.count(QStringLiteral("KReserve")), 1);
    r.cancelReservation(Clock::now());
    EXPECT_EQ(r.statusCode, RoomStatus::Vacant);
    EXPECT_EQ(r.actionCode, RoomAction::ReservationCancelled);
    EXPECT_EQ(f.count(QStringLiteral("KReserve")), 0);

    // A door event is stored in RStatus and logged only because the room logs it.
    r.setDoor(EventOrigin::Manual, DoorState::Open);
    // An open door is stored as 2, and the same event's code 24 must appear in three places: the
    // room's status row, the newest event and the line sent to the observer.
    EXPECT_EQ(f.scalar(QStringLiteral("Select DoorClose From RStatus Where RIndex=1")), 2);
    EXPECT_EQ(f.scalar(QStringLiteral("Select RAction From RStatus Where RIndex=1")), 24);
    // The repairs and reservations above have left events too, so the newest one is picked by its
    // number.
    EXPECT_EQ(f.scalar(QStringLiteral("Select First 1 RAction From Room Order By Seq Desc")), 24);
    EXPECT_EQ(f.observer.lines.last(), QStringLiteral("101:24"));
}

TEST(RoomRates, WeekendRatesAtTheTenOClockEdges) {
    // 2024-07-05 is a Friday. Sun flag: Friday night is weekend; Sat flag: Saturday night.
    const struct { int sat, sun; DateTime now; int dayUse, overnight; } cases[] = {
        {2, 1, at(2024, 7, 5, 10, 0, 0), 20000, 40000}, {2, 1, at(2024, 7, 5, 10, 0, 1), 25000, 50000},
        {1, 2, at(2024, 7, 6, 10, 0, 0), 20000, 40000}, {1, 2, at(2024, 7, 6, 10, 0, 1), 25000, 50000},
        {1, 2, at(2024, 7, 7, 10, 0, 0), 25000, 50000}, {1, 2, at(2024, 7, 7, 10, 0, 1), 20000, 40000},
        {2, 2, at(2024, 7, 6, 20, 0, 0), 20000, 40000},
    };
    RoomFixture f(1);
    // A flag of 1 turns the weekend rate on and 2 turns it off. The rate starts one second after
    // 10:00:00 and ends with 10:00:00 of the next day: with the Saturday flag on, Saturday
    // 10:00:00 still costs 20000, 10:00:01 costs 25000, Sunday 10:00:00 is still 25000 and
    // 10:00:01 is back to 20000. With both flags off even Saturday evening has the weekday rate.
    for (const auto& c : cases) {
        // The rate methods take no time and go by the clock, so it has to be set before they are
        // called.
        Clock::set(c.now);
        f.list->settingsRecord->saturdayRates = c.sat;
        // The rows' second flag, named sun, stands for Friday night.
        f.list->settingsRecord->fridayRates = c.sun;
        Room& r = f.room(1);
        EXPECT_EQ(r.dayUseRate(), c.dayUse) << qPrintable(c.now.format("yyyy-mm-dd hh:nn:ss"));
        EXPECT_EQ(r.overnightRate(), c.overnight) << qPrintable(c.now.format("yyyy-mm-dd hh:nn:ss"));
    }
    // A check-in takes the rate of its moment.
    Clock::set(at(2024, 7, 5, 10, 0, 1));
    // The last row left this flag at 2; without setting it again the check-in would cost the
    // weekday 40000.
    f.list->settingsRecord->fridayRates = 1;
    f.room(1).inTypeCode = StayType::Overnight;
    f.room(1).handleSignal(SignalValue::GuestPresent);
    EXPECT_EQ(f.room(1).prepaid, 50000);
}

TEST(RoomRates, AutoInTypeEdges) {
    RoomFixture f(1);
    SettingsRecord& g = *f.list->settingsRecord;
    // With automatic overnight on (1) and no priority (2), a stay is overnight from 22:00:00 to
    // 10:00:00, both ends included: 21:59:59 and 10:00:01 are day use. With it off, 03:00 is day
    // use too. Priority 1 overrides both the hour and the other setting, so 14:00 gives overnight
    // either way.
    const struct { int autoSleep, priority; DateTime now; T inType; } cases[] = {
        {1, 2, at(2024, 7, 10, 10, 0, 0), T::Overnight}, {1, 2, at(2024, 7, 10, 10, 0, 1), T::DayUse},
        {1, 2, at(2024, 7, 10, 21, 59, 59), T::DayUse}, {1, 2, at(2024, 7, 10, 22, 0, 0), T::Overnight},
        {1, 2, at(2024, 7, 10, 3, 0, 0), T::Overnight},   {2, 2, at(2024, 7, 10, 3, 0, 0), T::DayUse},
        {2, 1, at(2024, 7, 10, 14, 0, 0), T::Overnight},  {1, 1, at(2024, 7, 10, 14, 0, 0), T::Overnight},
    };
    for (const auto& c : cases) {
        Clock::set(c.now);
        g.autoOvernight = c.autoSleep;
        g.overnightPriority = c.priority;
        EXPECT_EQ(f.room(1).autoInType(), c.inType) << qPrintable(c.now.format("hh:nn:ss")) << c.autoSleep << c.priority;
    }
}

TEST(RecordErrors, FailingStayInsertShowsError001AndSkipsTheRest) {
    RoomFixture f(1);
    f.list->db().write(QStringLiteral("CREATE EXCEPTION NoStays 'no stays today'"));
    // Makes the database refuse each new stay, which a check-in needs.
    f.list->db().write(QStringLiteral("CREATE TRIGGER Enter_Refuse FOR Enter BEFORE INSERT AS BEGIN EXCEPTION NoStays; END"));
    // The error does not leave handleSignal as an exception; it ends in the message, and no event,
    // status change or observer line may follow it.
    f.room(1).handleSignal(SignalValue::GuestPresent);
    EXPECT_EQ(f.messages.infos,
              QStringList{QStringLiteral("001: [인서트 엔터] 함수 에러,  000-000-0000 로 문의 바랍니다.")});
    EXPECT_EQ(f.count(QStringLiteral("Room")), 0);
    EXPECT_EQ(f.scalar(QStringLiteral("Select Status From RStatus Where RIndex=1")), 1);
    EXPECT_TRUE(f.observer.lines.isEmpty());
    EXPECT_EQ(f.room(1).statusCode, RoomStatus::Vacant); // read back from the database after the failed event
    EXPECT_EQ(f.room(1).staySeq, 0);
}

TEST(RecordErrors, FailingDoorWriteShowsError002AndUpdateStayRaises003) {
    RoomFixture f(1);
    // The check-in runs before the triggers exist, so there is a stay to update later and a known
    // number of events to compare with.
    f.room(1).handleSignal(SignalValue::GuestPresent);
    const int events = f.count(QStringLiteral("Room"));
    f.list->db().write(QStringLiteral("CREATE EXCEPTION NoDoors 'no doors'"));
    // Only updates that leave the door open (2) are refused, so it is the door write itself that
    // fails.
    f.list->db().write(QStringLiteral(
        "CREATE TRIGGER RStatus_Refuse FOR RStatus BEFORE UPDATE AS BEGIN IF (NEW.DoorClose = 2) THEN EXCEPTION NoDoors; END"));
    f.room(1).handleSignal(SignalValue::DoorOpened);
    EXPECT_EQ(f.messages.infos, QStringList{QStringLiteral("002:[도어스테이트] 함수 에러,  000-000-0000 로 문의 바랍니다.")});
    // The door event is not logged when its status could not be stored.
    EXPECT_EQ(f.count(QStringLiteral("Room")), events);

    // The exception made for the door is used again; its own text does not matter, since the
    // program shows its numbered message instead.
    f.list->db().write(QStringLiteral("CREATE TRIGGER Enter_NoUpdate FOR Enter BEFORE UPDATE AS BEGIN EXCEPTION NoDoors; END"));
    // Called directly on the list, updateStay throws and leaves the showing to its caller. The
    // catch is written out to check the text, and FAIL covers the case that nothing is thrown.
    try {
        f.list->updateStay(f.room(1));
        FAIL() << "no error";
    } catch (const RecordError& e) {
        EXPECT_EQ(e.message, QStringLiteral("003: [체인지 엔터] 함수 에러,  000-000-0000 로 문의 바랍니다."));
    }
}

TEST(RecordErrors, AFailedEventRowRollsTheWholeEventBack) {
    RoomFixture f(1);
    f.list->db().write(QStringLiteral("CREATE EXCEPTION NoEvents 'no events'"));
    // Refuses the event row only. The stay and the status could be written by themselves, so
    // finding neither shows that all three stand or fall together.
    f.list->db().write(QStringLiteral("CREATE TRIGGER Room_Refuse FOR Room BEFORE INSERT AS BEGIN EXCEPTION NoEvents; END"));
    f.room(1).handleSignal(SignalValue::GuestPresent);
    EXPECT_TRUE(f.messages.infos.isEmpty()); // logged, as the silent writes always were
    // Neither the stay nor the status of the check-in stayed behind.
    EXPECT_EQ(f.count(QStringLiteral("Room")), 0);
    EXPECT_EQ(f.count(QStringLiteral("Enter")), 0);
    EXPECT_EQ(f.scalar(QStringLiteral("Select Status From RStatus Where RIndex=1")), 1);
    EXPECT_EQ(f.room(1).statusCode, RoomStatus::Vacant);
    // The room in memory must also drop the number of the stay that was rolled back, or later
    // writes would aim at a row that does not exist.
    EXPECT_EQ(f.room(1).staySeq, 0);
    // The next event of the room, once the database takes it, is whole.
    f.list->db().write(QStringLiteral("DROP TRIGGER Room_Refuse"));
    f.room(1).handleSignal(SignalValue::GuestPresent);
    // Exactly one of each: the failed attempt left nothing behind and the second one wrote the
    // whole event.
    EXPECT_EQ(f.count(QStringLiteral("Enter")), 1);
    EXPECT_EQ(f.count(QStringLiteral("Room")), 1);
    EXPECT_EQ(f.scalar(QStringLiteral("Select ESeq From RStatus Where RIndex=1")), f.room(1).staySeq);
}

TEST(Records, TextsLoseQuotesAndStayNumbersGrow) {
    RoomFixture f(2);
    Room& r = f.room(1);
    // Both texts are set before the check-in, because it writes them with the new stay. Quotes are
    // dropped, not doubled: "12'가" is stored as "12가" and "it's" as "its".
    r.carNumber = QStringLiteral("12'가");
    r.memoText = QStringLiteral("it's");
    r.handleSignal(SignalValue::GuestPresent);
    f.room(2).handleSignal(SignalValue::GuestPresent);
    // Stay numbers run across all rooms, so a later check-in has the larger one even in another
    // room.
    EXPECT_GT(f.room(2).staySeq, r.staySeq);
    const DbResult row = f.list->db().read(QStringLiteral("Select CarNum, Memo From Enter Where Seq=") + QString::number(r.staySeq));
    EXPECT_EQ(row.value(0, 0).toText(), QStringLiteral("12가"));
    EXPECT_EQ(row.value(0, 1).toText(), QStringLiteral("its"));
    // A stay number 0 changes no row.
    f.list->setStayColumn(QStringLiteral("OutTime"), sqlDateTime(Clock::now()), 0);
    // Both rooms have open stays at this point, so a write that ignored the number would be seen
    // here. Rooms without a stay carry 0, which makes such a write harmless for them.
    EXPECT_EQ(f.scalar(QStringLiteral("Select Count(*) From Enter Where OutTime is not null")), 0);
}

TEST(Records, ReloadRoomStatusReadsElevenValuesAndZeroForAMissingRow) {
    RoomFixture f(2);
    f.room(1).handleSignal(SignalValue::GuestPresent);
    Room& r = f.room(1);
    // Spoils the room in memory only. The reload has to bring back the stored status and the
    // 20000, and returns the stored action.
    r.statusCode = RoomStatus::Error;
    r.totalAmount = 0;
    EXPECT_EQ(f.list->reloadRoomStatus(1), RoomAction::DayUse);
    EXPECT_EQ(r.statusCode, RoomStatus::DayUse);
    EXPECT_EQ(r.totalAmount, 20000);
    f.list->db().write(QStringLiteral("Delete From RStatus Where RIndex=2"));
    // Old values are put in on purpose: with its row gone the room must not keep them, but fall to
    // Error with no check-in time, and the reload returns None.
    f.room(2).statusCode = RoomStatus::Overnight;
    f.room(2).checkInTime = Clock::now();
    EXPECT_EQ(f.list->reloadRoomStatus(2), RoomAction::None);
    EXPECT_EQ(f.room(2).statusCode, RoomStatus::Error);
    EXPECT_FALSE(f.room(2).checkInTime.isSet());
}
