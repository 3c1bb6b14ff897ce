// New bookings against a real database file: the overlap test, the customer
// named or typed on the spot, failures that leave nothing behind, and two
// desks booking the same night at once.
#include "core/reservations/Bookings.h"
#include "core/people/Customers.h"
#include "support/LookupTexts.h"
#include "support/RoomFixture.h"
#include <QThread>
#include <gtest/gtest.h>
#include <thread>

using namespace Reservations;

namespace {
// Bookings are counted in nights, so the tests name plain dates without a time.
QDate july(int d) { return QDate(2024, 7, d); }

// Builds a valid booking that a test then bends in one or two fields. The default member 9 is the
// customer the fixture registers; passing 0 means that none was chosen.
NewBooking booking(int rIndex, QDate first, int nights, int member = 9) {
    NewBooking b;
    b.rIndex = rIndex;
    b.first = first;
    b.nights = nights;
    b.arrival = QTime(18, 0);
    b.member = member;
    b.cost = 40000 * nights;
    return b;
}

// A room list of three rooms with the customer 홍길동 (Seq 9, above the placeholders) registered.
struct BookingFixture : RoomFixture {
    BookingFixture() : RoomFixture(3) {
        list->db().write(QStringLiteral("Insert Into Member(Seq, Name, Tel, Net) Values(9, '홍길동', '010-1111-2222', 0)"));
        // The row above took its number by hand, so the generator is moved up to it. The next
        // number drawn then lies above 9 and cannot collide with that row.
        list->db().write(QStringLiteral("Set Generator Gen_Member To 9"));
        // The customer was written straight to the database, so the list's lookup has to be read
        // again to know of it.
        list->lookups().customers = Customers::pickList(list->db());
    }
};
}

TEST(Bookings, OverlapIsRefusedAndTheNightsAroundAreFree) {
    // Stored: room 1, the night of July 12th, and room 3 from July 5th to 20th.
    const struct { int rIndex, first, nights; bool saved; } cases[] = {
        {1, 10, 3, false}, // 10, 11, 12: touches the 12th
        {1, 12, 1, false}, {1, 12, 5, false},
        {1, 9, 3, true},   // 9, 10, 11: the night before is free
        {1, 13, 3, true},  // the night after is free
        {2, 10, 3, true},  // another room
        {3, 10, 1, false}, // inside a long booking
        {3, 1, 31, false}, // around it
        {3, 21, 2, true},
    };
    // Each case starts from its own database, so a booking saved by one case cannot block the
    // next.
    for (const auto& c : cases) {
        BookingFixture f;
        // SDate and EDate are the first and the last night, both included; one night therefore has
        // the same date twice. Two spans clash when each begins no later than the other ends:
        // nights 10 to 12 meet the 12th, nights 9 to 11 do not.
        f.list->db().write(QStringLiteral("Insert Into KReserve(RIndex, Member, SDate, EDate) Values(1, 9, '2024-07-12', '2024-07-12')"));
        f.list->db().write(QStringLiteral("Insert Into KReserve(RIndex, Member, SDate, EDate) Values(3, 9, '2024-07-05', '2024-07-20')"));
        const BookResult r = book(*f.list, booking(c.rIndex, july(c.first), c.nights));
        const QString label = QStringLiteral("room %1 from %2, %3 nights").arg(c.rIndex).arg(c.first).arg(c.nights);
        EXPECT_EQ(r.outcome, c.saved ? Outcome::Saved : Outcome::Overlap) << qPrintable(label);
        // Two rows were stored beforehand, so a saved booking makes three and a refused one must
        // leave two.
        EXPECT_EQ(f.count(QStringLiteral("KReserve")), c.saved ? 3 : 2) << qPrintable(label);
        if (!c.saved) EXPECT_EQ(r.message(), QStringLiteral("다른고객의 예약일과 중복됩니다.")) << qPrintable(label);
    }
}

TEST(Bookings, StoredRowCarriesTheSpanArrivalMoneyAndMemo) {
    BookingFixture f;
    // The span crosses the end of the month on purpose, so that the last night cannot be found by
    // adding to the day number alone.
    NewBooking b = booking(2, july(30), 3);
    b.arrival = QTime(21, 30);
    b.conCost = 10000;
    b.memo = QStringLiteral("늦게 도착 '창가'");
    const BookResult r = book(*f.list, b);
    ASSERT_EQ(r.outcome, Outcome::Saved) << qPrintable(r.error);
    ASSERT_GT(r.seq, 0);
    // The row is read back by the number that book returned, which also shows that the number
    // belongs to this booking.
    const DbResult row = f.list->db().read(
        QStringLiteral("Select RIndex, Member, SDate, STime, EDate, Cost, ConCost, Etc, WDate From KReserve Where Seq = ") +
        QString::number(r.seq));
    ASSERT_EQ(row.rows.size(), 1);
    EXPECT_EQ(row.value(0, 0).toInt(), 2);
    EXPECT_EQ(row.value(0, 1).toInt(), 9);
    EXPECT_EQ(row.value(0, 2).toDateTime().date(), july(30));
    EXPECT_EQ(row.value(0, 3).toDateTime().time(), QTime(21, 30));
    // Three nights from July 30th are the 30th, the 31st and August 1st; the day of departure is
    // not stored.
    EXPECT_EQ(row.value(0, 4).toDateTime().date(), QDate(2024, 8, 1));
    EXPECT_EQ(row.value(0, 5).toInt(), 120000);
    EXPECT_EQ(row.value(0, 6).toInt(), 10000);
    EXPECT_EQ(row.value(0, 7).toText(), QStringLiteral("늦게 도착 창가")); // stored as every text is: quotes dropped
    // The exact comparison holds only while the clock gives the same value at the booking and
    // here.
    EXPECT_EQ(row.value(0, 8).toDateTime(), Clock::now());
}

TEST(Bookings, CustomerChosenTypedOrMissing) {
    const struct {
        const char* name;
        int member;
        const char* typed;
        Outcome outcome;
        int members; // Member rows afterwards (the installation holds eight, and 홍길동)
    } cases[] = {
        {"chosen from the list", 9, "", Outcome::Saved, 9},
        {"nothing chosen or typed", 0, "   ", Outcome::NoCustomer, 9},
        {"an existing name typed", 0, " 홍길동 ", Outcome::DuplicateName, 9},
        {"a new name typed", 0, " 김영희 ", Outcome::Saved, 10},
    };
    for (const auto& c : cases) {
        BookingFixture f;
        // A member of 0 leaves the customer to the typed name. That name counts without its outer
        // blanks, so "   " is nothing and " 홍길동 " is the name already registered.
        NewBooking b = booking(1, july(10), 2, c.member);
        b.typedName = QString::fromUtf8(c.typed);
        // The phone number is filled in for every case, which shows that a phone without a name
        // does not make a customer.
        b.tel = QStringLiteral(" 010-3333-4444 ");
        const BookResult r = book(*f.list, b);
        EXPECT_EQ(r.outcome, c.outcome) << c.name;
        // Only the new name adds a row, 9 to 10; a refused booking must not register anybody.
        EXPECT_EQ(f.count(QStringLiteral("Member")), c.members) << c.name;
        EXPECT_EQ(f.count(QStringLiteral("KReserve")), c.outcome == Outcome::Saved ? 1 : 0) << c.name;
        if (c.outcome == Outcome::NoCustomer)
            EXPECT_EQ(r.message(), QStringLiteral("고객정보를 입력해야 예약할 수 있습니다.")) << c.name;
        if (c.outcome == Outcome::DuplicateName)
            EXPECT_EQ(r.message(), QStringLiteral("이미등록된 고객이름 입니다. '홍길동2' 처럼 특정부호를 사용 하길 바랍니다."))
                << c.name;
    }
}

TEST(Bookings, TypedNewCustomerIsRegisteredWithTheBookingAndItsNumber) {
    BookingFixture f;
    NewBooking b = booking(1, july(10), 1, 0);
    b.typedName = QStringLiteral(" 김영희 ");
    b.tel = QStringLiteral(" 010-3333-4444 ");
    const BookResult r = book(*f.list, b);
    ASSERT_EQ(r.outcome, Outcome::Saved) << qPrintable(r.error);
    EXPECT_TRUE(r.newCustomer);
    // The numbers up to 8 belong to the placeholders, so a real customer must lie above them.
    ASSERT_GT(r.member, 8);
    const DbResult m = f.list->db().read(QStringLiteral("Select Name, Tel From Member Where Seq = ") + QString::number(r.member));
    ASSERT_EQ(m.rows.size(), 1);
    EXPECT_EQ(m.value(0, 0).toText(), QStringLiteral("김영희"));
    EXPECT_EQ(m.value(0, 1).toText(), QStringLiteral("010-3333-4444"));
    // Customer and booking are written together, and the booking must carry the number the
    // customer was just given.
    EXPECT_EQ(f.scalar(QStringLiteral("Select Member From KReserve Where Seq = ") + QString::number(r.seq)), r.member);
    // The lookup lists the dialogs pick from know the new customer at once.
    EXPECT_TRUE(seqNames(f.list->lookups().customers).contains(QString::number(r.member) + QStringLiteral("=김영희")));
    EXPECT_TRUE(seqPhones(f.list->lookups().customers).contains(QString::number(r.member) + QStringLiteral("=010-3333-4444")));
}

TEST(Bookings, FailedBookingLeavesNeitherBookingNorNewCustomer) {
    BookingFixture f;
    NewBooking b = booking(1, july(10), 1, 0);
    // A new customer is typed so that the failure has something to undo: the refused booking must
    // take the customer's row back with it.
    b.typedName = QStringLiteral("김영희");
    b.memo = QString(201, u'x'); // longer than the memo column: the database refuses the booking
    const BookResult r = book(*f.list, b);
    EXPECT_EQ(r.outcome, Outcome::Failed);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_TRUE(r.message().startsWith(QStringLiteral("예약을 저장하지 못했습니다.")));
    EXPECT_EQ(f.count(QStringLiteral("KReserve")), 0);
    // These are the eight placeholders and 홍길동, without 김영희.
    EXPECT_EQ(f.count(QStringLiteral("Member")), 9);

    // A room that is not configured cannot be booked.
    EXPECT_EQ(book(*f.list, booking(9, july(10), 1)).outcome, Outcome::Failed);
    EXPECT_EQ(f.count(QStringLiteral("KReserve")), 0);
}

TEST(Bookings, TwoDesksBookingTheSameNightOneWins) {
    // How the two threads interleave differs from run to run, so the race is repeated, each time
    // on a new database.
    for (int round = 0; round < 3; ++round) {
        BookingFixture f;
        // Each thread works on a connection of its own, as two desks would.
        auto desk1 = f.fresh.open(), desk2 = f.fresh.open();
        // Each result is written by one thread and read only after both joins, so it needs no
        // lock.
        BookResult r1, r2;
        // This desk wants the nights 10 and 11, the other 11 and 12. Only the 11th is shared,
        // which is enough for one of them to be refused.
        std::thread t1([&] { r1 = book(*desk1, booking(1, july(10), 2)); });
        std::thread t2([&] { r2 = book(*desk2, booking(1, july(11), 2)); });
        t1.join();
        t2.join();
        const int saved = (r1.outcome == Outcome::Saved) + (r2.outcome == Outcome::Saved);
        EXPECT_EQ(saved, 1) << qPrintable(r1.error) << qPrintable(r2.error);
        // The loser must be told of the overlap; a lock error reported as Failed would not do.
        EXPECT_TRUE(r1.outcome == Outcome::Overlap || r2.outcome == Outcome::Overlap);
        EXPECT_EQ(f.count(QStringLiteral("KReserve")), 1);
        desk1->close();
        desk2->close();
    }
}

TEST(Bookings, ADeskThatWaitsForTheRoomSeesTheOtherDesksNights) {
    // Desk 1 holds the room's lock with its booking written but not yet
    // committed; desk 2 must wait for it, not book the same night beside it.
    BookingFixture f;
    auto desk1 = f.fresh.open(), desk2 = f.fresh.open();
    auto held = std::make_unique<Transaction>(*desk1, Transaction::Isolation::ReadCommitted);
    // The lock is taken on the room's configuration row, since a booking not yet committed is
    // invisible to the other desk and cannot hold it back. It lasts until the transaction ends.
    held->exec(QStringLiteral("Select RIndex From RConfig Where RIndex = 1 With Lock"));
    held->exec(QStringLiteral("Insert Into KReserve(RIndex, Member, SDate, EDate) Values(1, 9, '2024-07-10', '2024-07-10')"));
    BookResult second;
    std::thread t([&] { second = book(*desk2, booking(1, july(10), 1)); });
    // Gives desk 2 time to reach the lock. Should it start later than that, it finds the committed
    // booking and the result is the same, so a slow machine cannot make the test fail.
    QThread::msleep(300);
    // The commit releases the lock and makes the booking visible in one step. Desk 2 must look for
    // overlaps after it has the lock, or it would miss this night.
    held->commit();
    t.join();
    // The transaction belongs to desk 1's connection and has to go before that connection is
    // closed below.
    held.reset();
    EXPECT_EQ(second.outcome, Outcome::Overlap) << qPrintable(second.error);
    EXPECT_EQ(f.count(QStringLiteral("KReserve")), 1);
    desk1->close();
    desk2->close();
}

TEST(Bookings, ReadingUpdatingAndTheNightsAhead) {
    BookingFixture f;
    NewBooking b = booking(1, july(10), 3);
    b.arrival = QTime(20, 15);
    const BookResult r = book(*f.list, b);
    ASSERT_EQ(r.outcome, Outcome::Saved);
    // Opened on the second night of three: two nights are still ahead.
    const std::optional<Booking> got = covering(f.list->db(), 1, july(11));
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->seq, r.seq);
    EXPECT_EQ(got->first, july(10));
    EXPECT_EQ(got->last, july(12));
    EXPECT_EQ(got->arrival, QTime(20, 15));
    // The booking was made without a phone number; this one comes from the customer's own row.
    EXPECT_EQ(got->tel, QStringLiteral("010-1111-2222"));
    EXPECT_EQ(got->nights(), 3);
    // The given night counts too: from the 11th to the last night, the 12th, there are 12 - 11 + 1
    // = 2.
    EXPECT_EQ(nightsFrom(*got, july(11)), 2);
    EXPECT_EQ(nightsFrom(*got, july(12)), 1);
    // The 13th is the day of departure, and its night is free again.
    EXPECT_FALSE(covering(f.list->db(), 1, july(13)).has_value());
    EXPECT_FALSE(covering(f.list->db(), 2, july(11)).has_value());

    EXPECT_TRUE(update(f.list->db(), r.seq, 1, 90000, 20000, QStringLiteral("현금")));
    // The booking is read again from the database, because the copy held in got does not follow
    // the update.
    const std::optional<Booking> changed = covering(f.list->db(), 1, july(10));
    ASSERT_TRUE(changed.has_value());
    EXPECT_EQ(changed->cost, 90000);
    EXPECT_EQ(changed->conCost, 20000);
    EXPECT_EQ(changed->memo, QStringLiteral("현금"));
    EXPECT_EQ(changed->last, july(12)) << "the span is not the dialog's to change";
    f.list->db().write(QStringLiteral("Delete From KReserve"));
    // With the row gone there is nothing to change, and update reports this as false instead of
    // creating the booking anew.
    EXPECT_FALSE(update(f.list->db(), r.seq, 1, 1, 1, QString())) << "a booking cancelled meanwhile";
}

TEST(Bookings, CostIsTheOvernightRateForEachNight) {
    // The cost is rate times nights, limited to 1,000,000: 400000 x 3 would be 1,200,000 and 40000
    // x 365 would be 14,600,000, and both end at the limit. A rate of 0 stays 0.
    const struct { int rate, nights, cost; } cases[] = {
        {40000, 1, 40000}, {40000, 3, 120000}, {0, 5, 0}, {400000, 3, 1000000}, {40000, 365, 1000000},
    };
    for (const auto& c : cases) EXPECT_EQ(stayCost(c.rate, c.nights), c.cost) << c.rate << " x " << c.nights;
}
