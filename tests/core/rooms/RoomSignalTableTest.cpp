// Every cell of the status x signal value table, against a real database.
#include "support/RoomFixture.h"
#include <gtest/gtest.h>

namespace {
using S = RoomStatus;
using A = RoomAction;
using V = SignalValue;

// One expected outcome. The action is what the room holds afterwards, newStays counts rows added
// to Enter and newEvents rows added to Room. An ignored signal has the same status, action None
// and no rows.
struct Cell {
    S status;
    V value;
    S newStatus;
    A action;
    int newStays, newEvents;
};

// In-type the room has in each status for these cases: day-use, except the
// occupied overnight and long-stay statuses.
StayType inTypeFor(S status) {
    // The in-type decides which action ends a cleaning, so the expectations in table() hold only
    // together with this choice.
    return status == S::Overnight ? StayType::Overnight : status == S::LongStay ? StayType::LongStay : StayType::DayUse;
}

// Builds six cells for each status, one per signal value. Every branch below pushes exactly one
// cell, also for signals that are ignored, so a reaction where none belongs fails as well.
std::vector<Cell> table() {
    std::vector<Cell> cells;
    // Walks the stored codes as numbers, so it relies on the statuses from Error to CleaningRepair
    // having consecutive codes. A status added outside that range would not be tested.
    for (int code = storedCode(S::Error); code <= storedCode(S::CleaningRepair); ++code) {
        const S s = S(code);
        cells.push_back({s, V::DoorOpened, s, A::DoorOpened, 0, 1}); // any status
        cells.push_back({s, V::DoorClosed, s, A::DoorClosed, 0, 1});
        // A guest: check-in when vacant, repaired or reserved; resume after leaving or going out.
        if (s == S::Vacant || s == S::Repair || s == S::Reserved) cells.push_back({s, V::GuestPresent, S::DayUse, A::DayUse, 1, 1});
        else if (s == S::Left || s == S::Out) cells.push_back({s, V::GuestPresent, S::DayUse, A::DayUseResumed, 0, 1});
        else cells.push_back({s, V::GuestPresent, s, A::None, 0, 0});
        // The guest gone: check-out from a stay, from out and from cleaning.
        if (s == S::DayUse || s == S::Overnight || s == S::LongStay || s == S::Out || s == S::Cleaning)
            cells.push_back({s, V::GuestGone, S::Left, A::CheckOut, 0, 1});
        else cells.push_back({s, V::GuestGone, s, A::None, 0, 0});
        // Cleaning starts from every status between vacant and out.
        switch (s) {
        // Cleaning a room without a guest uses a status of its own for each starting point, so
        // that the end of cleaning can lead back to vacant, repair or reserved.
        case S::Vacant: cells.push_back({s, V::CleaningStarted, S::CleaningVacant, A::Cleaning, 0, 1}); break;
        case S::Repair: cells.push_back({s, V::CleaningStarted, S::CleaningRepair, A::Cleaning, 0, 1}); break;
        case S::Reserved: cells.push_back({s, V::CleaningStarted, S::CleaningReserved, A::Cleaning, 0, 1}); break;
        // Occupied and left rooms share the plain Cleaning status. Its end frees the room instead
        // of going back to the earlier status.
        case S::DayUse: case S::Overnight: case S::LongStay: case S::Left:
            cells.push_back({s, V::CleaningStarted, S::Cleaning, A::Cleaning, 0, 1}); break;
        case S::Out: cells.push_back({s, V::CleaningStarted, S::CleaningOut, A::Cleaning, 0, 1}); break;
        // Error and the statuses that are already cleaning: a second start changes nothing and
        // writes no event.
        default: cells.push_back({s, V::CleaningStarted, s, A::None, 0, 0}); break;
        }
        // Cleaning ends.
        switch (s) {
        // Unlike the default case below, this one does write an event, with action None, although
        // status and action look untouched.
        case S::Left: case S::Out: cells.push_back({s, V::CleaningEnded, s, A::None, 0, 1}); break; // stay closed, status and action kept
        // DayUseFinished follows from the day-use in-type that inTypeFor() gives this status; a
        // long stay ends differently, see LongStayEndsOnItsPlannedDay.
        case S::Cleaning: cells.push_back({s, V::CleaningEnded, S::Vacant, A::DayUseFinished, 0, 1}); break;
        case S::CleaningVacant: cells.push_back({s, V::CleaningEnded, S::Vacant, A::CleaningFinished, 0, 1}); break;
        // The guest is only out, so the room goes back to Out and the action is GoOut, not
        // CleaningFinished.
        case S::CleaningOut: cells.push_back({s, V::CleaningEnded, S::Out, A::GoOut, 0, 1}); break;
        case S::CleaningReserved: cells.push_back({s, V::CleaningEnded, S::Reserved, A::CleaningFinished, 0, 1}); break;
        case S::CleaningRepair: cells.push_back({s, V::CleaningEnded, S::Repair, A::CleaningFinished, 0, 1}); break;
        default: cells.push_back({s, V::CleaningEnded, s, A::None, 0, 0}); break;
        }
    }
    return cells;
}
}

// All cells run on one database, each after putting the room into its starting status. Memory, the
// RStatus row and the row counts are checked together, so a change that is made but not stored is
// caught.
TEST(RoomSignals, EveryStatusAndValue) {
    RoomFixture f(1);
    for (const Cell& c : table()) {
        SCOPED_TRACE(QStringLiteral("status %1 value %2").arg(storedCode(c.status)).arg(storedCode(c.value)).toStdString());
        f.putInStatus(1, c.status, inTypeFor(c.status));
        // Counted after the setup and compared as differences, because rows from the setup and
        // from earlier cells stay in the tables.
        const int stays = f.count(QStringLiteral("Enter")), events = f.count(QStringLiteral("Room"));
        Room& r = f.room(1);
        // Goes in through the raw number, while most other tests here pass the enum to
        // handleSignal().
        r.handleSignalValue(storedCode(c.value));
        EXPECT_EQ(r.statusCode, c.newStatus);
        EXPECT_EQ(r.actionCode, c.action);
        EXPECT_EQ(f.scalar(QStringLiteral("Select Status From RStatus Where RIndex=1")), storedCode(c.newStatus));
        EXPECT_EQ(f.count(QStringLiteral("Enter")) - stays, c.newStays);
        EXPECT_EQ(f.count(QStringLiteral("Room")) - events, c.newEvents);
        // Without a new event the latest row would belong to the setup or an earlier cell, so it
        // is looked at only when one was written.
        if (c.newEvents > 0) {
            EXPECT_EQ(f.scalar(QStringLiteral("Select First 1 RAction From Room Order By Seq Desc")), storedCode(c.action));
            EXPECT_EQ(f.scalar(QStringLiteral("Select First 1 Comm From Room Order By Seq Desc")), 2);
        }
        // The column stores 2 for open and 1 for closed.
        if (c.value == V::DoorOpened || c.value == V::DoorClosed) EXPECT_EQ(f.scalar(QStringLiteral("Select DoorClose From RStatus Where RIndex=1")), c.value == V::DoorOpened ? 2 : 1);
        // The room's stored stay number must point to the row just added, which is the one with
        // the highest Seq.
        if (c.newStays > 0)
            EXPECT_EQ(f.scalar(QStringLiteral("Select ESeq From RStatus Where RIndex=1")),
                      f.scalar(QStringLiteral("Select Max(Seq) From Enter")));
    }
}

// One signal has to bring the same 20000 to four places: the room's prepaid and total amounts, the
// stay's InMoney and the TotalMoney of RStatus. The observer's lists are compared whole, so a
// repeated report fails too.
TEST(RoomSignals, CheckInOfAVacantRoomOnAWeekdayAfternoon) {
    RoomFixture f(1);
    Room& r = f.room(1);
    r.handleSignal(SignalValue::GuestPresent);
    EXPECT_EQ(r.statusCode, S::DayUse);
    EXPECT_EQ(r.actionCode, A::DayUse);
    EXPECT_EQ(r.origin, EventOrigin::Auto);
    EXPECT_EQ(r.paymentType, PaymentType::Prepaid);
    EXPECT_EQ(r.prepaid, 20000);
    EXPECT_EQ(r.totalAmount, 20000);
    EXPECT_EQ(f.scalar(QStringLiteral("Select InMoney From Enter Where Seq=") + QString::number(r.staySeq)), 20000);
    EXPECT_EQ(f.scalar(QStringLiteral("Select TotalMoney From RStatus Where RIndex=1")), 20000);
    EXPECT_EQ(f.observer.lines, QStringList{QStringLiteral("101:1")});
    EXPECT_EQ(f.observer.counted, std::vector<int>{1});
    EXPECT_EQ(f.observer.announcements(), std::vector<Announcement>{Announcement::DayUse});
}

TEST(RoomSignals, CleaningCycleAfterCheckOutEndsVacantOrReserved) {
    for (bool reserved : {false, true}) {
        RoomFixture f(1);
        // Written after the fixture has been set up and past the room object, so the room has to
        // find the reservation in the database by itself.
        if (reserved)
            f.list->db().write(QStringLiteral("Insert Into KReserve(RIndex, SDate, EDate) Values(1, '2024-07-09', '2024-07-11')"));
        Room& r = f.room(1);
        r.handleSignal(SignalValue::GuestPresent);
        // Needed for the queries below, since the room's own staySeq is 0 once cleaning has ended.
        const int stay = r.staySeq;
        r.handleSignal(SignalValue::GuestGone);
        r.handleSignal(SignalValue::CleaningStarted);
        EXPECT_EQ(r.statusCode, S::Cleaning);
        r.handleSignal(SignalValue::CleaningEnded);
        EXPECT_EQ(r.statusCode, reserved ? S::Reserved : S::Vacant);
        EXPECT_EQ(r.staySeq, 0);
        EXPECT_EQ(r.prepaid, 0);
        const QString where = QStringLiteral(" From Enter Where Seq=") + QString::number(stay);
        // The count is 1 only if all three times are set in the same row.
        EXPECT_EQ(f.scalar(QStringLiteral("Select Count(*)") + where + QStringLiteral(" and CleanTime is not null and FinishTime is not null and OutTime is not null")), 1);
        // Both events must carry the stay's number, including one written as the stay was being
        // closed.
        EXPECT_EQ(f.scalar(QStringLiteral("Select Count(*) From Room Where ESeq=") + QString::number(stay) + QStringLiteral(" and RAction in (16, 17)")), 2);
    }
}

// The planned day counts, not the hour. At 12:00 on 2 June the end of cleaning leads back to Left,
// as the stay goes on until the 3rd. At 09:00 on 3 June it finishes the stay, six hours before the
// planned 15:00.
TEST(RoomSignals, LongStayEndsOnItsPlannedDay) {
    // Settled on 1 June 15:00 for 2 days: planned end 3 June 15:00.
    const struct { DateTime now; S status; A action; } cases[] = {
        {DateTime::fromDate(2024, 6, 2, 12, 0), S::Left, A::CheckOut},
        {DateTime::fromDate(2024, 6, 3, 9, 0), S::Vacant, A::LongStayFinished},
    };
    for (const auto& c : cases) {
        RoomFixture f(1, c.now);
        f.putInStatus(1, S::Cleaning, StayType::LongStay);
        // For a long stay statusTime holds the planned end, which CleaningEnded compares with the
        // current day. It is set after putInStatus() so that the setup cannot replace it.
        f.room(1).statusTime = DateTime::fromDate(2024, 6, 3, 15, 0);
        f.room(1).handleSignal(SignalValue::CleaningEnded);
        EXPECT_EQ(f.room(1).statusCode, c.status);
        EXPECT_EQ(f.room(1).actionCode, c.action);
        if (c.status == S::Left) EXPECT_EQ(f.room(1).statusTime, DateTime::fromDate(2024, 6, 3, 15, 0)); // planned end kept
    }
}

TEST(RoomSignals, CheckOutAnnouncesUnpaidAmountThenCheckOutThenVehicle) {
    using enum Announcement;
    const struct { StayType inType; int outMoney; const char* car; std::vector<Announcement> codes; } cases[] = {
        {StayType::DayUse, 5000, "12가3456", {Deferred, CheckOut, Car}},
        {StayType::DayUse, 0, "12가3456", {CheckOut, Car}},
        {StayType::DayUse, 5000, "", {Deferred, CheckOut}},
        {StayType::LongStay, 5000, "12가3456", {CheckOut, Car}}, // a long stay never asks for the unpaid amount
    };
    for (const auto& c : cases) {
        RoomFixture f(1);
        // The last argument is the unpaid amount. It is above zero in three of the four cases, but
        // only the two day-use ones among them announce it.
        f.putInStatus(1, occupiedStatus(c.inType), c.inType, c.outMoney);
        f.room(1).carNumber = QString::fromUtf8(c.car);
        f.room(1).handleSignal(SignalValue::GuestGone);
        // Comparing the whole list checks the order as well as the presence of each announcement.
        EXPECT_EQ(f.observer.announcements(), c.codes) << storedCode(c.inType) << c.outMoney << c.car;
    }
}

TEST(RoomSignals, RoomInErrorStatusReactsOnlyToDoors) {
    RoomFixture f(1);
    f.putInStatus(1, S::Error, StayType::DayUse);
    for (V v : {V::GuestPresent, V::GuestGone, V::CleaningStarted, V::CleaningEnded}) f.room(1).handleSignal(v);
    for (int outside : {7, 9}) f.room(1).handleSignalValue(outside); // bytes outside the table
    // Checked before the door signal, so the zero covers all six ignored inputs.
    EXPECT_EQ(f.count(QStringLiteral("Room")), 0);
    f.room(1).handleSignal(SignalValue::DoorOpened);
    // Despite its name the field holds a door state code, not a yes or no.
    EXPECT_EQ(f.room(1).doorClosed, storedCode(DoorState::Open));
    EXPECT_EQ(f.observer.announcements(), std::vector<Announcement>{Announcement::DoorOpened});
}
