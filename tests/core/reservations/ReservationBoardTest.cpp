// The board's side of bookings: a booking for today reserves a vacant room,
// cancelling it releases the room, and a booking that was not written
// changes nothing.
#include "core/reservations/Bookings.h"
#include "support/RoomFixture.h"
#include <gtest/gtest.h>

using namespace Reservations;

namespace {
// Every date in these tests falls in July 2024, so at(10, 19, 30) is 19:30 on the 10th, the day
// the tests treat as today.
DateTime at(int d, int h, int mi = 0) { return DateTime::fromDate(2024, 7, d, h, mi); }

// Stands in for the reservation dialog: saves the prepared booking and
// answers OK only when it was written, with its first night and arrival.
struct BookingDesk : RecordingObserver {
    // Not owned. BoardFixture sets it before a test can open the dialog, because reserveDialog
    // dereferences it unchecked.
    RoomList* list = nullptr;
    NewBooking next;
    // Keeps the outcome of the latest dialog, so a test can tell a room left vacant by its date
    // (Saved) from one whose booking was refused (Failed or Overlap).
    BookResult result;
    bool reserveDialog(Room& room, DateTime, int, DateTime& arrival) override {
        // The room comes from the call, so prepare() leaves the index unset; a test that calls
        // book() itself has to fill it in.
        next.rIndex = room.roomIndex;
        result = book(*list, next);
        if (result.outcome != Outcome::Saved) return false;
        // Joins the first night with the arrival time: 10 July and 19:30 give the very moment the
        // first test expects as the room's state time. On a refusal this line is not reached and
        // arrival keeps its old value.
        arrival = DateTime::fromQDateTime(QDateTime(next.first, next.arrival));
        return true;
    }
};

struct BoardFixture : RoomFixture {
    BoardFixture() : RoomFixture(2) {
        list->db().write(QStringLiteral("Insert Into Member(Seq, Name, Tel, Net) Values(9, '홍길동', '010-1111-2222', 0)"));
        // The member above was inserted with an explicit Seq, which does not move the generator.
        // Setting it to 9 makes the next number drawn 10, clear of that row.
        list->db().write(QStringLiteral("Set Generator Gen_Member To 9"));
        desk.list = list.get();
        // Replaces the fixture's own observer, so reserveRoom ends up in
        // BookingDesk::reserveDialog and the recorded lines are found in desk.lines.
        list->setObserver(&desk);
    }
    void prepare(QDate first, int nights, QString memo = {}) {
        // Wipes the previous booking whole, including the room index left by the last dialog, so a
        // second prepare() in one test starts clean.
        desk.next = {};
        desk.next.first = first;
        desk.next.nights = nights;
        desk.next.arrival = QTime(19, 30);
        desk.next.member = 9;
        desk.next.memo = memo;
    }
    // The Room table holds events, not rooms. The tests look for 20 after a reservation and 21
    // after its cancellation.
    int events(int action) { return scalar(QStringLiteral("Select Count(*) From Room Where RAction = ") + QString::number(action)); }
    // Reads the database row of room index 1, so a status changed only in memory, or only in the
    // table, shows up as a difference from statusCode.
    RoomStatus storedStatus() { return RoomStatus(scalar(QStringLiteral("Select Status From RStatus Where RIndex = 1"))); }
    BookingDesk desk;
};
}

TEST(ReservationBoard, BookingForTodayReservesTheVacantRoomAndItsCancelReleasesIt) {
    BoardFixture f;
    Room& r = f.room(1);
    f.prepare(QDate(2024, 7, 10), 1);
    r.reserveRoom(Clock::now(), 1);
    EXPECT_EQ(r.statusCode, RoomStatus::Reserved);
    EXPECT_EQ(r.inTypeCode, StayType::Overnight);
    EXPECT_EQ(r.actionCode, RoomAction::Reserved);
    EXPECT_EQ(r.statusTime, at(10, 19, 30)) << "the state time is the arrival";
    EXPECT_EQ(f.storedStatus(), RoomStatus::Reserved);
    EXPECT_EQ(f.scalar(QStringLiteral("Select InType From RStatus Where RIndex = 1")), storedCode(StayType::Overnight));
    EXPECT_EQ(f.events(20), 1);
    // A recorded line is the room's name and the action code, here room 101 and code 20.
    EXPECT_EQ(f.desk.lines.last(), QStringLiteral("101:20"));

    // Half an hour after the arrival, so that the state time checked below can only come from the
    // cancellation and not be a leftover 19:30.
    Clock::set(at(10, 20));
    r.cancelReservation(Clock::now());
    EXPECT_EQ(r.statusCode, RoomStatus::Vacant);
    EXPECT_EQ(r.actionCode, RoomAction::ReservationCancelled);
    EXPECT_EQ(r.statusTime, at(10, 20));
    EXPECT_EQ(f.storedStatus(), RoomStatus::Vacant);
    EXPECT_EQ(f.events(21), 1);
    // Cancelling deletes the booking's row; it is not kept with a mark.
    EXPECT_EQ(f.count(QStringLiteral("KReserve")), 0);
    EXPECT_TRUE(f.messages.confirms.isEmpty()) << "one night goes without a question";
}

TEST(ReservationBoard, BookingForAnotherDayLeavesTheRoomAsItIs) {
    BoardFixture f;
    Room& r = f.room(1);
    f.prepare(QDate(2024, 7, 11), 2);
    r.reserveRoom(DateTime::fromDate(2024, 7, 11), 2);
    // The booking itself was written, so it is only its date that keeps the room vacant in the
    // checks below.
    EXPECT_EQ(f.desk.result.outcome, Outcome::Saved);
    EXPECT_EQ(r.statusCode, RoomStatus::Vacant);
    EXPECT_EQ(f.storedStatus(), RoomStatus::Vacant);
    EXPECT_EQ(f.events(20), 0);

    // A reserved room stays reserved when another day's booking is cancelled.
    f.prepare(QDate(2024, 7, 10), 1);
    r.reserveRoom(Clock::now(), 1);
    ASSERT_EQ(r.statusCode, RoomStatus::Reserved);
    // The booking to be cancelled covers two nights, the 11th and 12th, and cancelling more than
    // one night asks first; the answer has to be yes for it to go.
    f.messages.answer = true;
    // The 12th is the second night of that booking. A booking is found by any night it covers, not
    // just by its first.
    r.cancelReservation(DateTime::fromDate(2024, 7, 12));
    EXPECT_EQ(r.statusCode, RoomStatus::Reserved);
    EXPECT_EQ(f.events(21), 0);
    // Two bookings were stored; the one left is tonight's, which is why the room stays reserved.
    EXPECT_EQ(f.count(QStringLiteral("KReserve")), 1);
}

TEST(ReservationBoard, FailedBookingLeavesTheRoomVacant) {
    BoardFixture f;
    Room& r = f.room(1);
    f.prepare(QDate(2024, 7, 10), 1, QString(201, u'x')); // the database refuses this memo
    r.reserveRoom(Clock::now(), 1);
    EXPECT_EQ(f.desk.result.outcome, Outcome::Failed);
    EXPECT_EQ(r.statusCode, RoomStatus::Vacant);
    EXPECT_EQ(f.storedStatus(), RoomStatus::Vacant);
    EXPECT_EQ(f.events(20), 0);
    EXPECT_EQ(f.count(QStringLiteral("KReserve")), 0);

    // An overlapping booking is not written either, and an occupied room is never reserved.
    f.prepare(QDate(2024, 7, 10), 1);
    f.putInStatus(1, RoomStatus::Overnight, StayType::Overnight);
    Room& occupied = f.room(1);
    occupied.reserveRoom(Clock::now(), 1);
    // An occupied room can still be booked: the row is written and only the change of status is
    // held back.
    EXPECT_EQ(f.desk.result.outcome, Outcome::Saved);
    EXPECT_EQ(occupied.statusCode, RoomStatus::Overnight);
    // desk.next still holds the same night, so this second call collides with the booking just
    // saved.
    occupied.reserveRoom(Clock::now(), 1);
    EXPECT_EQ(f.desk.result.outcome, Outcome::Overlap);
    EXPECT_EQ(f.count(QStringLiteral("KReserve")), 1);
}

TEST(ReservationBoard, CancellingSeveralNightsAsksFirst) {
    BoardFixture f;
    Room& r = f.room(1);
    f.prepare(QDate(2024, 7, 10), 3);
    r.reserveRoom(Clock::now(), 1);
    ASSERT_EQ(r.statusCode, RoomStatus::Reserved);
    f.messages.answer = false;
    r.cancelReservation(Clock::now());
    ASSERT_EQ(f.messages.confirms.size(), 1);
    // The text names the last night, not the day of departure: three nights from the 10th end on
    // 10 + 3 - 1 = 12.
    EXPECT_TRUE(f.messages.confirms[0].contains(QStringLiteral("2024-07-10 ~ 2024-07-12 (3박)")))
        << qPrintable(f.messages.confirms[0]);
    EXPECT_EQ(r.statusCode, RoomStatus::Reserved);
    // Answering no leaves both the row and the room's status untouched, so the same booking can be
    // cancelled again below.
    EXPECT_EQ(f.count(QStringLiteral("KReserve")), 1);
    f.messages.answer = true;
    r.cancelReservation(DateTime::fromDate(2024, 7, 11)); // from its second night: the whole booking goes
    EXPECT_EQ(f.count(QStringLiteral("KReserve")), 0);
    EXPECT_EQ(r.statusCode, RoomStatus::Reserved) << "not today's night: the room keeps its state";
}

TEST(ReservationBoard, CleaningEndsReservedWhenTodayIsBooked) {
    // A booking covers its first night up to first + nights - 1. Three nights from the 9th include
    // the 10th, so the room ends reserved; two from the 8th end on the 9th, so it ends vacant.
    const struct { const char* first; int nights; RoomStatus status; } cases[] = {
        {"2024-07-10", 1, RoomStatus::Reserved}, {"2024-07-09", 3, RoomStatus::Reserved}, {"2024-07-11", 1, RoomStatus::Vacant}, {"2024-07-08", 2, RoomStatus::Vacant},
    };
    for (const auto& c : cases) {
        // A new fixture for each case, or the bookings of earlier cases would overlap and decide
        // the later results.
        BoardFixture f;
        f.prepare(QDate::fromString(QString::fromLatin1(c.first), Qt::ISODate), c.nights);
        // book() is called directly here, without the dialog that would otherwise fill in the
        // room.
        f.desk.next.rIndex = 1;
        ASSERT_EQ(book(*f.list, f.desk.next).outcome, Outcome::Saved);
        // Set after the booking is stored, so the status checked at the end is the one finishStay
        // chose and not one left by the booking.
        f.putInStatus(1, RoomStatus::Cleaning, StayType::DayUse);
        f.room(1).finishStay(EventOrigin::Auto);
        EXPECT_EQ(f.room(1).statusCode, c.status) << c.first;
    }
}
