/*
 * Writes an invented but consistent room history into the database. After one transaction for
 * goods, expense items and customers, each business day is made up in memory room by room, its
 * events are numbered in time order, and its rows go out through Block in that day's own
 * transaction. All random draws come from one generator with a fixed seed, so the order of the
 * draws is part of the result. freeFrom and lastStay carry each room from one day to the next, and
 * at the end roomStatusAt turns a room's last stay into its current status row.
 */
#include "core/reports/DemoHistory.h"
#include "core/base/SqlLiterals.h"
#include "core/db/Database.h"
#include "core/rooms/Room.h"
#include <random>

namespace {
// The sample is written as rows: the codes as stored numbers, named after the codes.
using A = RoomAction;
constexpr int aDayUse = storedCode(A::DayUse), aOvernight = storedCode(A::Overnight), aLongStay = storedCode(A::LongStay),
              aCancelDayUse = storedCode(A::DayUseCancelled), aCancelOvernight = storedCode(A::OvernightCancelled),
              aExchangeDayUse = storedCode(A::DayUseSwapped), aCheckOut = storedCode(A::CheckOut),
              aOut = storedCode(A::GoOut), aCleaning = storedCode(A::Cleaning), aDayUseDone = storedCode(A::DayUseFinished),
              aOvernightDone = storedCode(A::OvernightFinished), aLongDone = storedCode(A::LongStayFinished),
              aDoorOpen = storedCode(A::DoorOpened), aDoorClose = storedCode(A::DoorClosed),
              aSettle = storedCode(A::Settlement), aCleaningDone = storedCode(A::CleaningFinished);
constexpr int itDayUse = storedCode(StayType::DayUse), itOvernight = storedCode(StayType::Overnight),
              itLongStay = storedCode(StayType::LongStay);
// Only the states that follow the plain occupied one are named here; the occupied status itself
// comes from occupiedStatus for the stay's type.
constexpr int stCleaning = storedCode(RoomStatus::Cleaning), stLeft = storedCode(RoomStatus::Left),
              stOut = storedCode(RoomStatus::Out);
constexpr int commManual = storedCode(EventOrigin::Manual), commAuto = storedCode(EventOrigin::Auto);
constexpr int cashPrepaid = storedCode(PaymentType::Prepaid), cashDeferred = storedCode(PaymentType::Deferred),
              cashCard = storedCode(PaymentType::Card);
// Ten stays give slots of 144 minutes, while a stay that is not cancelled takes 78 to 165 minutes
// from check-in to finish. With 20 the slots would shrink to 72 minutes and the rooms would fall
// further behind with every stay.
constexpr int StaysPerRoomDay = 10;
// A block stays well under the 64 KB statement limit and the 256 tables
// one request may touch (each insert counts as one).
constexpr int MaxBlockChars = 48000, MaxBlockInserts = 200;

QString num(qint64 n) { return QString::number(n); }
// An unset time becomes the SQL word null, which is how stages that have not been reached are
// stored.
QString stamp(DateTime t) { return t.isSet() ? sqlDateTime(t) : QStringLiteral("null"); }

// Several inserts in one statement: one prepare and one round trip for
// dozens of rows. The stay's new Seq goes into :s for its charges and events.
class Block {
public:
    explicit Block(Transaction& t) : t_(t) {}
    // Destruction does not send what is still collected, so flush() has to run before the
    // transaction is committed.
    ~Block() = default;
    // Takes a statement without its closing semicolon, which is added here.
    void add(const QString& statement) {
        body_ += statement;
        body_ += u';';
        body_ += u'\n';
        ++inserts_;
    }
    // A stay's rows go into one block: the next stay may start a new one.
    void endStay() {
        // The margin of 20 covers the largest stay: one stay row, two charges and nine events make
        // 12 inserts. A block with 180 inserts stays open and reaches at most 192 with the next
        // stay. The day's expenses and reservations, five at most, fit into the same margin
        // without a check of their own.
        if (body_.size() > MaxBlockChars || inserts_ > MaxBlockInserts - 20) flush();
    }
    void flush() {
        // A body without statements is skipped, so flushing right after endStay() has already done
        // so costs nothing.
        if (body_.isEmpty()) return;
        t_.exec(QStringLiteral("Execute Block As Declare s Integer; Begin\n") + body_ + QStringLiteral("End"));
        body_.clear();
        inserts_ = 0;
    }

private:
    Transaction& t_;
    QString body_;
    int inserts_ = 0;
};

// One stay of the sample history with what happens to it; times past `now`
// have not happened yet.
struct Event {
    // An event with an unset time stands for "none found yet" in roomStatusAt.
    int action = 0;
    DateTime at;
    int comm = commAuto;
};
struct SampleStay {
    // money is the room price alone and addMoney the sum of the charges; member 0 means no
    // registered customer.
    int room = 0, type = 0, money = 0, addMoney = 0, cashType = cashPrepaid, member = 0, man = 0, woman = 0;
    DateTime in, out, clean, finish; // a cancelled stay ends (finish) when it is cancelled (out)
    QString carNum;
    bool hidden = false;
    // Each pair holds an index from 0 to 3 into the sale goods, not the database key, and the time
    // of the sale.
    QVector<std::pair<int, DateTime>> charges;
    QVector<Event> events;
    // Relies on every cancelled or swapped code being stored at or above DayUseCancelled, and
    // every open type below it.
    bool cancelled() const { return type >= storedCode(StayType::DayUseCancelled); }
};

// Ordinary customers of the sample; the rows 1 to 8 are the program's own placeholders.
struct SampleCustomer { const char* name; const char* tel; const char* carNum; };
constexpr SampleCustomer Customers[] = {
    {"김민준", "010-2345-6789", "12가3456"}, {"이서연", "010-3456-7890", ""},
    {"박지훈", "010-4567-8901", "34나5678"}, {"최수아", "010-5678-9012", ""},
    {"정우진", "010-6789-0123", "56다7890"}, {"강하은", "010-7890-1234", ""},
    {"조현우", "010-8901-2345", "78라1234"}, {"윤지민", "010-9012-3456", ""},
    {"장서준", "010-1234-5670", "90마5678"}, {"임예린", "010-2468-1357", ""},
};

// Every draw moves the generator on, so adding, removing or reordering a draw changes all rows
// made after it. The standard fixes the output of mt19937 but not that of
// uniform_int_distribution, so the rows repeat only with the same standard library.
struct Rng {
    std::mt19937 gen{20240708};
    // Both ends are included, and lo must not be greater than hi.
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); }
    bool chance(int percent) { return between(1, 100) <= percent; }
};
}


namespace {
// The room's tile at `now` from its last stay: the status, the times and
// the money a board that had lived through the history would show.
QString roomStatusAt(const SampleStay& st, DateTime now) {
    const int room = st.room;
    const QString where = QStringLiteral(" Where RIndex = ") + num(room);
    Event last, door;
    DateTime outAt;
    for (const Event& e : st.events) {
        if (e.at > now) continue;
        // Of two events at the same time the later one in the list wins, here and for the door
        // below.
        if (!last.at.isSet() || !(e.at < last.at)) last = e;
        if (e.action == aDoorOpen || e.action == aDoorClose) {
            if (!door.at.isSet() || !(e.at < door.at)) door = e;
        }
        if (e.action == aOut) outAt = e.at;
    }
    const int doorClose = storedCode(door.action == aDoorOpen ? DoorState::Open : DoorState::Closed);
    // A finish exactly at now counts as finished. Cancelled stays with a cancellation time up to
    // now also leave here, because their finish equals their out time.
    if (st.finish.isSet() && st.finish <= now) // finished or cancelled: vacant again
        return QStringLiteral("Update RStatus Set Status=1, InType=1, ESeq=0, InTime=null, STime=") + sqlDateTime(st.finish) +
               QStringLiteral(", DoorClose=") + num(doorClose) + QStringLiteral(", Comm=") + num(last.comm) +
               QStringLiteral(", RAction=") + num(last.action) + QStringLiteral(", TotalMoney=0, OutMoney=0, InMoney=0") + where;
    // The type is an open one at this point: a cancellation still ahead of now was turned back
    // into its check-in type when the stay was made.
    int status = storedCode(occupiedStatus(StayType(st.type)));
    // A long stay that began on 8 July at 15:20 gets 10 July 12:00 here, whatever its hour of
    // arrival.
    DateTime since = st.type == itLongStay ? st.in.dateOnly().addDays(2).addSecs(12 * 3600) : st.in; // a long stay's planned end
    // The latest stage is tested first, since a room being cleaned has also passed its check-out.
    // Going out comes last because that event lies 20 to 40 minutes after check-in, before the
    // earliest ordinary check-out at 60.
    if (st.clean.isSet() && st.clean <= now) {
        status = stCleaning;
        since = st.clean;
    } else if (st.out.isSet() && st.out <= now) {
        status = stLeft;
        since = st.out;
    } else if (outAt.isSet()) {
        status = stOut;
        since = outAt;
    }
    // The sum lands in one of two columns. A room at 20000 with a charge of 4000 gives TotalMoney
    // 24000 and OutMoney 0, or the reverse when payment is deferred; InMoney stays 20000 in both
    // cases.
    const int owed = st.money + st.addMoney;
    const bool deferred = st.cashType == cashDeferred;
    // ESeq is looked up as the room's highest Seq in Enter, so the stays must already be stored,
    // and a room's stays must have been inserted in time order.
    return QStringLiteral("Update RStatus Set Status=") + num(status) + QStringLiteral(", InType=") + num(st.type) +
           QStringLiteral(", ESeq=(Select Max(Seq) From Enter") + where + QStringLiteral("), InTime=") + sqlDateTime(st.in) +
           QStringLiteral(", STime=") + sqlDateTime(since) + QStringLiteral(", DoorClose=") + num(doorClose) +
           QStringLiteral(", Comm=") + num(last.comm) + QStringLiteral(", RAction=") + num(last.action) +
           QStringLiteral(", TotalMoney=") + num(deferred ? 0 : owed) + QStringLiteral(", OutMoney=") + num(deferred ? owed : 0) +
           QStringLiteral(", InMoney=") + num(st.money) + where;
}
}

DemoHistoryCounts writeDemoHistory(Database& db, int rooms, int days, DateTime now,
                                   const std::function<void(int, int)>& progress) {
    DemoHistoryCounts counts;
    Rng rng;
    QVector<int> goods, customers;
    {
        // The catalogue and the customers are committed before the first day, and their returned
        // keys are kept for the charges, stays and reservations that refer to them.
        Transaction t(db);
        const char* names[] = {"맥주", "음료수", "컵라면", "칫솔세트"};
        const int prices[] = {4000, 2000, 3000, 1000};
        // Sale goods (mode 1) for the charges, expense items (mode 2) for the
        // expense book, so that both catalogues have something to show.
        for (int i = 0; i < 4; ++i)
            goods << t.exec(QStringLiteral("Insert Into Goods(Name, InPrice, OutPrice, Mode, Etc) Values(") +
                            sqlText(QString::fromUtf8(names[i])) + QStringLiteral(", 0, ") + num(prices[i]) +
                            QStringLiteral(", 1, '') Returning Seq"))
                         .value(0, 0)
                         .toInt();
        const char* expenseItems[] = {"세탁비", "비품구입", "식대", "수리비"};
        for (const char* item : expenseItems)
            t.exec(QStringLiteral("Insert Into Goods(Name, InPrice, OutPrice, Mode, Etc) Values(") +
                   sqlText(QString::fromUtf8(item)) + QStringLiteral(", 5000, 0, 2, '')"));
        // The earliest business day starts less than `days` days before now, so the customers are
        // registered about a month before the first stay.
        const DateTime registered = now.addDays(-days - 30);
        for (const SampleCustomer& c : Customers)
            customers << t.exec(QStringLiteral("Insert Into Member(Name, Tel, CarNum, ATime, Point, Etc, Net) Values(") +
                                sqlText(QString::fromUtf8(c.name)) + u',' + sqlText(QString::fromUtf8(c.tel)) + u',' +
                                sqlText(QString::fromUtf8(c.carNum)) + u',' + sqlDateTime(registered) +
                                QStringLiteral(", 0, '', 0) Returning Seq"))
                             .value(0, 0)
                             .toInt();
        t.commit();
    }
    auto customer = [&] { return customers[rng.between(0, int(customers.size()) - 1)]; };
    // One index picks the key from goods and the price from here, so this list must keep the order
    // and the amounts of the catalogue prices above. Otherwise a charge would be booked at another
    // price than its goods row shows.
    const int goodsPrice[] = {4000, 2000, 3000, 1000};
    // A room's next guest comes after the last one's room was finished.
    QVector<DateTime> freeFrom(rooms + 1);
    // Rooms are numbered from 1, so element 0 is unused; a room of 0 in an element means that no
    // stay was made for it.
    QVector<SampleStay> lastStay(rooms + 1);
    // Business days run from 10:00 to 10:00; the last one holds `now`.
    const DateTime lastStart = now.hour() >= 10 ? now.dateOnly().addSecs(10 * 3600) : now.dateOnly().addSecs(-14 * 3600);
    for (int d = 0; d < days; ++d) {
        // With three days, d = 0 gives two days before lastStart and d = 2 gives lastStart itself.
        const DateTime dayStart = lastStart.addDays(d - days + 1);
        QVector<SampleStay> stays;
        for (int r = 1; r <= rooms; ++r) {
            const int slot = 24 * 60 / StaysPerRoomDay;
            for (int k = 0; k < StaysPerRoomDay; ++k) {
                // Slot k starts k times 144 minutes after 10:00. For k = 2 that is 14:48, so the
                // guest arrives between 14:49:00 and 15:08:59.
                DateTime in = dayStart.addSecs(qint64(k * slot + rng.between(1, 20)) * 60 + rng.between(0, 59));
                // A stay may outlast its slot or run into the next business day. The next guest is
                // then moved to 2 to 9 minutes after the room was finished, so that stays of one
                // room never overlap.
                if (freeFrom[r].isSet() && in <= freeFrom[r]) in = freeFrom[r].addSecs(qint64(rng.between(2, 9)) * 60);
                if (in > now) break;
                SampleStay st;
                st.room = r;
                st.in = in;
                const int pick = rng.between(1, 100);
                // The pick gives 68% day use, 20% overnight, 3% long stays and 9% cancelled or
                // swapped ones. Action codes are stored as the type here, and the events below use
                // checkIn and type as their action, so RoomAction and StayType must agree on these
                // numbers.
                st.type = pick <= 68 ? itDayUse : pick <= 88 ? itOvernight : pick <= 91 ? itLongStay
                        : pick <= 96 ? aCancelDayUse : pick <= 98 ? aCancelOvernight : aExchangeDayUse;
                // What the guest checked in as: a cancelled overnight stay began as overnight, any
                // other cancelled or swapped one as day use. It sets the price and the check-in
                // event.
                const int checkIn = st.type == aCancelOvernight ? itOvernight : st.cancelled() ? itDayUse : st.type;
                st.money = checkIn == itDayUse ? 20000 : st.type == itLongStay ? 120000 : 40000;
                // The stay's life: out after a while, cleaning, finished; a
                // cancelled stay ends a few minutes after it began.
                st.out = in.addSecs(qint64(st.cancelled() ? rng.between(2, 10) : rng.between(60, 120)) * 60);
                if (!st.cancelled()) {
                    st.clean = st.out.addSecs(qint64(rng.between(3, 15)) * 60);
                    st.finish = st.clean.addSecs(qint64(rng.between(15, 30)) * 60);
                } else {
                    st.finish = st.out;
                }
                // The finish is kept even when it lies past now, as the next arrival in this room
                // has to wait for it.
                freeFrom[r] = st.finish;
                // Only stays finished by now are ever hidden.
                st.hidden = rng.chance(1) && st.finish <= now;
                // A stay cancelled later than now is still open as what it began as.
                if (st.cancelled() && st.out > now) st.type = checkIn;
                // Charges first, so that the stay carries their sum.
                if (!st.cancelled() && rng.chance(30)) {
                    const int n = rng.between(1, 2);
                    for (int i = 0; i < n; ++i) {
                        const int g = rng.between(0, 3);
                        // At most 50 minutes after check-in, so a charge falls before the earliest
                        // ordinary check-out at 60 minutes.
                        const DateTime at = in.addSecs(qint64(rng.between(5, 50)) * 60);
                        if (at > now) continue;
                        st.charges << std::pair{g, at};
                        st.addMoney += goodsPrice[g];
                    }
                }
                // The second draw is made only for the 60% without a card: 85% of them, 51% of
                // all, pay in advance and 9% of all are deferred.
                st.cashType = rng.chance(40) ? cashCard : rng.chance(85) ? cashPrepaid : cashDeferred;
                st.member = rng.chance(10) ? customer() : 0;
                st.man = rng.between(0, 2);
                st.woman = rng.between(0, 2);
                st.carNum = rng.chance(40) ? num(rng.between(1000, 9999)) : QString();
                // Door, key and cleaning events of the stay, about four to eight.
                auto comm = [&] { return rng.chance(80) ? int(commAuto) : int(commManual); };
                st.events << Event{aDoorOpen, in.addSecs(-rng.between(5, 40)), comm()} << Event{checkIn, in, comm()};
                if (st.cancelled()) {
                    st.events << Event{aDoorClose, st.out.addSecs(-rng.between(5, 30)), comm()} << Event{st.type, st.out, comm()};
                } else {
                    st.events << Event{aDoorClose, in.addSecs(rng.between(5, 40)), comm()};
                    if (rng.chance(15)) st.events << Event{aOut, in.addSecs(qint64(rng.between(20, 40)) * 60), comm()};
                    if (rng.chance(20)) st.events << Event{aSettle, st.out.addSecs(-rng.between(30, 300)), comm()};
                    // Only a stay that began as a cancellation and was set back to its check-in
                    // type has no cleaning time here, and it gets no check-out or cleaning events.
                    if (st.clean.isSet()) {
                        st.events << Event{aCheckOut, st.out, comm()} << Event{aCleaning, st.clean, comm()};
                        // One second ahead of the end of cleaning, so that the cleaning event
                        // sorts last and becomes the action the room's status shows.
                        st.events << Event{st.type == itOvernight ? aOvernightDone : st.type == itLongStay ? aLongDone : aDayUseDone,
                                           st.finish.addSecs(-1), comm()};
                        st.events << Event{aCleaningDone, st.finish, comm()};
                    }
                }
                stays << st;
                lastStay[r] = st;
            }
        }
        // The events get their numbers in the order they happened, across
        // the rooms, as a board writes them: the status list and the signal
        // history read them by number.
        struct Numbered { DateTime at; int stay, event; };
        // Each entry points back to its stay and event by index, so stays must not be reordered
        // from here until the rows are written.
        QVector<Numbered> order;
        for (int i = 0; i < stays.size(); ++i)
            for (int j = 0; j < stays[i].events.size(); ++j)
                if (stays[i].events[j].at <= now) order << Numbered{stays[i].events[j].at, i, j};
        // A stable sort keeps events of the same second in room and list order, so the numbering
        // repeats from run to run.
        std::stable_sort(order.begin(), order.end(), [](const Numbered& a, const Numbered& b) { return a.at < b.at; });
        Transaction t(db);
        qint64 firstSeq = 0;
        if (!order.isEmpty())
            firstSeq = t.exec(QStringLiteral("Select Gen_Id(Gen_Room, ") + num(order.size()) + QStringLiteral(") From RDB$Database"))
                           .value(0, 0)
                           .toInt64() - order.size() + 1;
        // Has the shape of stays and their events. Events past now keep 0, and the insert loop
        // skips them by the same comparison with now; the two tests must stay alike or a row would
        // be written with number 0.
        QVector<QVector<qint64>> seqOf(stays.size());
        for (int i = 0; i < stays.size(); ++i) seqOf[i].resize(stays[i].events.size());
        for (int k = 0; k < order.size(); ++k) seqOf[order[k].stay][order[k].event] = firstSeq + k;

        Block block(t);
        for (int i = 0; i < stays.size(); ++i) {
            const SampleStay& st = stays[i];
            // Stages later than now become unset and are stored as null, which leaves the stay
            // open.
            auto upTo = [&](DateTime at) { return at.isSet() && at <= now ? at : DateTime(); };
            // Charges and events take the same mark as their stay, so a hidden stay is hidden with
            // all its rows.
            const QString net = st.hidden ? QStringLiteral("1") : QStringLiteral("null");
            // This insert has to come first in its group: it sets :s, which the charges and events
            // after it use as their ESeq.
            block.add(QStringLiteral("Insert Into Enter(RIndex, InType, InTime, OutTime, CleanTime, FinishTime, "
                                     "InMoney, AddMoney, CashType, Member, EmpSeq, Man, Woman, CarNum, Memo, Net) Values(") +
                      num(st.room) + u',' + num(st.type) + u',' + stamp(st.in) + u',' + stamp(upTo(st.out)) + u',' +
                      stamp(upTo(st.clean)) + u',' + stamp(upTo(st.finish)) + u',' + num(st.money) + u',' + num(st.addMoney) +
                      u',' + num(st.cashType) + u',' + num(st.member) + QStringLiteral(",0,") + num(st.man) + u',' +
                      num(st.woman) + u',' + sqlText(st.carNum) + QStringLiteral(",'',") + net +
                      QStringLiteral(") Returning Seq Into :s"));
            ++counts.stays;
            for (const auto& [g, at] : st.charges) {
                block.add(QStringLiteral("Insert Into Cash(ESeq, GSeq, Cost, Qty, CashType, ATime, Net) Values(:s,") +
                          num(goods[g]) + u',' + num(goodsPrice[g]) + QStringLiteral(",1,") + num(st.cashType) + u',' +
                          stamp(at) + u',' + net + u')');
                ++counts.charges;
            }
            for (int j = 0; j < st.events.size(); ++j) {
                const Event& e = st.events[j];
                if (e.at > now) continue;
                block.add(QStringLiteral("Insert Into Room(Seq, ESeq, RIndex, RAction, Comm, ATime, Net) Values(") +
                          num(seqOf[i][j]) + QStringLiteral(",:s,") + num(st.room) + u',' + num(e.action) + u',' +
                          num(e.comm) + u',' + stamp(e.at) + u',' + net + u')');
                ++counts.events;
            }
            // Called only after the stay's last row, because :s does not outlive the block.
            block.endStay();
        }
        // The day's expenses and a reservation or two, booked by a customer.
        for (int i = 0, n = rng.between(1, 3); i < n; ++i) {
            const char* names[] = {"세탁비", "비품구입", "식대", "수리비"};
            block.add(QStringLiteral("Insert Into Expense(Name, Price, Qty, ATime, Etc, Net) Values(") +
                      sqlText(QString::fromUtf8(names[rng.between(0, 3)])) + u',' + num(rng.between(1, 20) * 5000) +
                      QStringLiteral(",1,") + stamp(dayStart.addSecs(qint64(rng.between(60, 600)) * 60)) +
                      QStringLiteral(",'',null)"));
            ++counts.expenses;
        }
        for (int i = 0, n = rng.between(0, 2); i < n; ++i) {
            // Arrival is 1 to 14 days after this business day, and the reservation ends on the day
            // after arrival.
            const DateTime arrival = dayStart.addDays(rng.between(1, 14));
            block.add(QStringLiteral("Insert Into KReserve(RIndex, Member, SDate, STime, EDate, Cost, ConCost, Etc, WDate) "
                                     "Values(") +
                      num(rng.between(1, rooms)) + u',' + num(customer()) + u',' + sqlDate(arrival) + u',' +
                      sqlTime(DateTime::fromTime(rng.between(14, 22), 0)) + u',' + sqlDate(arrival.addDays(1)) +
                      QStringLiteral(",40000,0,''") + u',' + stamp(dayStart.addSecs(3600)) + u')');
            ++counts.reservations;
        }
        // The last, partly filled block must be sent before the commit, and progress is reported
        // only once the day is stored.
        block.flush();
        t.commit();
        if (progress) progress(d + 1, days);
    }
    // The board ends where the history ends: each room as its last stay left it.
    if (days > 0) {
        QStringList statuses;
        for (int r = 1; r <= rooms; ++r)
            if (lastStay[r].room > 0) statuses << roomStatusAt(lastStay[r], now);
        if (!statuses.isEmpty()) db.writeAll(statuses);
    }
    return counts;
}
