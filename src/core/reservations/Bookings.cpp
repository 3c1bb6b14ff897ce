/*
 * Reads, writes and changes bookings, whose first and last night are both stored as occupied days.
 * book checks the input and hands it to bookOnce, which locks, tests for overlap, registers a
 * typed customer if needed and inserts, all in one transaction. Refusals come back as an Outcome,
 * while database errors travel as DbError until book turns them into Failed. update has no such
 * catch, so its callers must handle DbError.
 */
#include "core/reservations/Bookings.h"
#include "core/base/SqlLiterals.h"
#include "core/db/Database.h"
#include "core/people/Customers.h"
#include "core/rooms/RoomList.h"
#include <algorithm>

namespace Reservations {
const char* const NoCustomerMessage = "고객정보를 입력해야 예약할 수 있습니다.";
const char* const OverlapMessage = "다른고객의 예약일과 중복됩니다.";
const char* const duplicateNameMessage =
    "이미등록된 고객이름 입니다. '홍길동2' 처럼 특정부호를 사용 하길 바랍니다.";

namespace {
QString n(int64_t v) { return QString::number(v); }
QString dateLiteral(const QDate& d) { return sqlDate(DateTime::fromQDate(d)); }

BookResult bookOnce(Database& db, const NewBooking& b) {
    BookResult result;
    // Both refusals below return before the first insert and without a commit, so they write
    // nothing.
    Transaction tx(db, Transaction::Isolation::ReadCommitted);
    // Held until the commit: every other desk's save of this room waits here.
    if (tx.exec(QStringLiteral("Select RIndex From RConfig Where RIndex = ? With Lock"), {DbValue::ofInt(b.rIndex)})
            .isEmpty())
        throw DbError(QStringLiteral("no room with RIndex %1").arg(b.rIndex));
    // The last night, not the day of departure: 3 nights from 10 May end on 12 May, and 1 night
    // starts and ends on the same day.
    const QDate last = b.first.addDays(b.nights - 1);
    // One count over the whole span answers as one count per night would.
    const DbResult taken = tx.exec(QStringLiteral("Select Count(*) From KReserve Where (RIndex = ") + n(b.rIndex) +
                                   QStringLiteral(") and (SDate <= ") + dateLiteral(last) +
                                   QStringLiteral(") and (EDate >= ") + dateLiteral(b.first) + u')');
    // Two spans share a night when each starts no later than the other ends. Against a stored 10
    // to 12 May, a booking from 12 May is refused and one from 13 May goes through.
    if (!taken.isEmpty() && taken.value(0, 0).toInt() > 0) {
        result.outcome = Outcome::Overlap;
        return result;
    }
    result.member = b.member;
    if (b.member == 0) {
        // Trimmed once, so that the duplicate check and the insert work on the same text.
        const QString name = b.typedName.trimmed();
        if (Customers::nameTaken(tx, name)) {
            result.outcome = Outcome::DuplicateName;
            return result;
        }
        Customer c;
        c.name = name;
        c.tel = b.tel.trimmed();
        // The new customer's number is needed for the Member column below, so this insert has to
        // come first.
        result.member = Customers::insert(tx, c);
        result.newCustomer = true;
    }
    const DbResult inserted = tx.exec(
        QStringLiteral("Insert Into KReserve(RIndex, Member, SDate, STime, EDate, Cost, ConCost, Etc, Wdate) Values(") +
        n(b.rIndex) + u',' + n(result.member) + u',' + dateLiteral(b.first) + QStringLiteral(", ") +
        sqlTime(DateTime::fromTime(b.arrival.hour(), b.arrival.minute())) + u',' + dateLiteral(last) + u',' +
        n(b.cost) + u',' + n(b.conCost) + u',' + sqlText(b.memo) + u',' + sqlDateTime(Clock::now()) +
        QStringLiteral(") Returning Seq"));
    // Leaves before the commit, so a booking without a usable number is never reported as saved.
    if (inserted.isEmpty() || inserted.value(0, 0).toInt() <= 0)
        throw DbError(QStringLiteral("Insert Into KReserve returned no number"));
    result.seq = inserted.value(0, 0).toInt();
    tx.commit();
    // Reached only when the commit did not throw.
    result.outcome = Outcome::Saved;
    return result;
}
}

QString BookResult::message() const {
    switch (outcome) {
    case Outcome::Saved: return QString();
    case Outcome::NoCustomer: return QString::fromUtf8(NoCustomerMessage);
    case Outcome::Overlap: return QString::fromUtf8(OverlapMessage);
    case Outcome::DuplicateName: return QString::fromUtf8(duplicateNameMessage);
    // Failed has no fixed text of its own; it leaves the switch and gets the detail from error on
    // a second line.
    case Outcome::Failed: break;
    }
    return QStringLiteral("예약을 저장하지 못했습니다. 데이터베이스 연결을 확인해 주십시오.\n") + error;
}

std::optional<Booking> covering(Database& db, int rIndex, const QDate& day) {
    const QString d = dateLiteral(day);
    const DbResult r = db.read(
        QStringLiteral("Select r.STime, r.Member, m.Tel, r.Etc, r.Cost, r.ConCost, r.EDate, r.Seq, r.SDate ") +
        QStringLiteral(" From KReserve r Left Outer Join Member m On(r.Member=m.seq)  Where (RIndex = ") + n(rIndex) +
        QStringLiteral(" ) and (SDate <= ") + d + QStringLiteral(" ) and (EDate >= ") + d + QStringLiteral(" )"));
    // Takes the first row found; book refuses overlapping nights, so it adds no second booking for
    // the same room and day. The outer join still finds a booking whose customer is gone, without
    // a phone.
    if (r.isEmpty()) return std::nullopt;
    const DbRow& row = r.rows.first();
    Booking b;
    b.arrival = row[0].toDateTime().time();
    b.member = row[1].toInt();
    b.tel = row[2].toText();
    b.memo = row[3].toText();
    b.cost = row[4].toInt();
    b.conCost = row[5].toInt();
    b.last = row[6].toDateTime().date();
    b.seq = row[7].toInt();
    b.first = row[8].toDateTime().date();
    b.rIndex = rIndex;
    return b;
}

// With the last night on 12 May, 10 May gives 3 and 12 May gives 1. A day after the last night
// would give 0 or less and is raised to 1.
int nightsFrom(const Booking& b, const QDate& day) { return std::max(1, int(day.daysTo(b.last)) + 1); }

int stayCost(int overnightRate, int nights) {
    // Multiplied in 64 bits, so that a large product is capped instead of overflowing: 50000 for 3
    // nights is 150000, for 365 nights it is held at 1000000. A negative rate gives 0.
    return int(std::clamp<int64_t>(int64_t(overnightRate) * nights, 0, MaxAmount));
}

BookResult book(Database& db, const NewBooking& b) {
    BookResult result;
    // A name of blanks alone counts as missing; a chosen customer needs no typed name.
    if (b.member == 0 && b.typedName.trimmed().isEmpty()) {
        result.outcome = Outcome::NoCustomer;
        return result;
    }
    // The outcome keeps its default Failed here, and error tells the operator what to check.
    if (!b.first.isValid() || b.nights < 1 || b.nights > MaxNights) {
        result.error = QStringLiteral("예약날짜와 숙박기간을 확인해 주십시오.");
        return result;
    }
    try {
        // A desk that waited for the room's lock reads the other desk's
        // committed nights (read committed) and is refused as an overlap.
        return bookOnce(db, b);
    } catch (const DbError& e) {
        // What bookOnce had filled in is lost with the throw, so a failed result carries seq 0 and
        // newCustomer false.
        logSilentFailure(QStringLiteral("booking of room %1").arg(b.rIndex), e);
        result.error = e.text;
        return result;
    }
}

BookResult book(RoomList& list, const NewBooking& b) {
    const BookResult r = book(list.db(), b);
    // Runs after the commit, so the lists read again can include the new customer.
    if (r.newCustomer) Customers::reloadLookups(list);
    return r;
}

bool update(Database& db, int seq, int member, int cost, int conCost, const QString& memo) {
    Transaction tx(db, Transaction::Isolation::ReadCommitted);
    // Room and dates stay as they are, which is why this needs neither the room lock nor the
    // overlap test.
    const DbResult r = tx.exec(QStringLiteral("Update KReserve Set Member=") + n(member) + QStringLiteral(", Cost=") +
                               n(cost) + QStringLiteral(", ConCost=") + n(conCost) + QStringLiteral(", Etc=") +
                               sqlText(memo) + QStringLiteral(" Where Seq = ") + n(seq) +
                               QStringLiteral(" Returning Seq"));
    // Returning gives a row only when the Where matched, which tells a vanished booking from a
    // stored one.
    const bool found = !r.isEmpty() && r.value(0, 0).toInt() == seq;
    tx.commit();
    return found;
}
}
