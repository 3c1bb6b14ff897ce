/*
 * Works out what a stay costs and records extra charges against it. The loaders read stays, goods
 * and charges from the database into plain values. An extra charge session belongs to one room and
 * one stay: each added or removed charge runs as a guarded room event that changes the charge row,
 * the stay's sum and the room's money together. Finishing the session stores the sums once more
 * from the charge rows, and only if something changed.
 */
#include "core/rooms/StayMoney.h"
#include "core/rooms/Room.h"
#include "core/base/SqlLiterals.h"
#include "core/rooms/RoomList.h"
#include <algorithm>

// Multiplies in 64 bits before limiting, so a large price times quantity does not overflow int.
// Negative products become 0 and large ones stop at MaxDialogAmount.
int clampedAmount(int64_t price, int64_t quantity) {
    const int64_t v = price * quantity;
    return int(std::clamp<int64_t>(v, 0, MaxDialogAmount));
}

// Nights count only in the default case: at a rate of 40000, three nights give 120000 within the
// dialog limit, and zero or negative nights give 0. Day use and overnight are charged once.
int settlementPrice(const Room& room, StayType inType, int nights) {
    switch (inType) {
    case StayType::DayUse: return clampedAmount(room.dayUseRate(), 1);
    case StayType::Overnight: return clampedAmount(room.overnightRate(), 1);
    default: return clampedAmount(room.overnightRate(), nights);
    }
}

StayForSettlement loadStayForSettlement(RoomList& list, int eSeq) {
    StayForSettlement s;
    const DbResult r = list.db().read(
        QStringLiteral("Select Intype, Cashtype, InTime, InMoney, Member,  Memo, RIndex  From Enter Where seq = ") +
        QString::number(eSeq));
    // An unknown sequence returns the default record; callers tell it from a real stay by found.
    if (r.isEmpty()) return s;
    const DbRow& v = r.rows.first();
    s.found = true;
    s.inType = StayType(v[0].toInt());
    s.cashType = v[1].isNull() ? PaymentType::Prepaid : PaymentType(v[1].toInt());
    s.inTime = v[2].toDateTime();
    s.inMoney = v[3].toInt();
    s.member = v[4].toInt();
    s.memo = v[5].toText();
    s.rIndex = v[6].toInt();
    return s;
}

// Counts whole days and drops the rest: an end 2 days and 20 hours after arrival gives 2, and one
// less than a day later gives 0.
int longStayNights(DateTime inTime, DateTime plannedEnd) {
    return int((plannedEnd.ms() - inTime.ms()) / DateTime::MsPerDay);
}

QVector<SaleGoods> loadSaleGoods(RoomList& list) {
    QVector<SaleGoods> goods;
    const DbResult r = list.db().read(QStringLiteral("Select Seq, Name, OutPrice From Goods Where (Seq > 10) and (Mode = 1)"));
    for (const DbRow& v : r.rows) goods.push_back({v[0].toInt(), v[1].toText(), v[2].toInt()});
    return goods;
}

QVector<ChargeRow> loadCharges(RoomList& list, int eSeq, int64_t& sum) {
    QVector<ChargeRow> rows;
    sum = 0;
    // The outer join keeps charges whose goods entry no longer exists, so they still count in the
    // sum.
    const DbResult r = list.db().read(
        QStringLiteral("Select g.name, c.ATime, c.Cost, c.Qty, c.CashType, c.Seq  From Cash c Left Outer Join Goods g "
                       "On(c.gseq=g.seq)  Where ESeq = ") + QString::number(eSeq) + QStringLiteral(" Order By c.Seq"));
    for (const DbRow& v : r.rows) {
        ChargeRow c;
        c.goodsName = v[0].toText();
        c.at = v[1].toDateTime();
        c.cost = v[2].toInt();
        c.qty = v[3].toInt();
        c.cashType = PaymentType(v[4].toInt());
        c.seq = v[5].toInt();
        // Cost is the amount of the whole charge, so it is not multiplied by the quantity: 3 items
        // stored with cost 6000 add 6000.
        sum += c.cost; // every charge, whatever its payment type
        rows.push_back(c);
    }
    return rows;
}

ExtraChargeSession::ExtraChargeSession(Room& room, int eSeq) : room_(room), eSeq_(eSeq) {}

namespace {
// Unlike clampedAmount this lets negative money through and only guards the int range.
int clampedMoney(int64_t v) { return int(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }
}

bool ExtraChargeSession::add(const SaleGoods& goods, int quantity, int amount, PaymentType cashType) {
    const QString sql = QStringLiteral("Insert Into Cash(ESeq, GSeq, Cost, Qty, CashType, ATime) Values( ") +
                        QString::number(eSeq_) + u',' + QString::number(goods.seq) + u',' + QString::number(amount) +
                        u',' + QString::number(quantity) + u',' + QString::number(storedCode(cashType)) + u',' +
                        sqlDateTime(Clock::now()) + QStringLiteral(") ");
    return store(sql, cashType, amount);
}

// Removal is a charge with the opposite sign. The cost is widened before it is negated, because
// the smallest int has no positive counterpart.
bool ExtraChargeSession::remove(const ChargeRow& charge) {
    return store(QStringLiteral("Delete From Cash Where Seq = ") + QString::number(charge.seq), charge.cashType,
                 -int64_t(charge.cost));
}

bool ExtraChargeSession::store(const QString& chargeSql, PaymentType cashType, int64_t change) {
    // The charge row, the stay's sum and the room's money are one room event:
    // the money follows every stored charge, and a refused charge changes
    // nothing (the room is read back as stored).
    const bool stored = room_.guarded(
        [&] {
            // The charge row is written first so that the sum selected below already includes it,
            // or no longer does after a removal.
            room_.roomList->tryWrite(chargeSql);
            // A deferred charge changes only the deferred amount: removing one of 2000 from 5000
            // leaves 3000. Other payment types go to the total.
            if (cashType == PaymentType::Deferred) room_.deferred = clampedMoney(room_.deferred + change);
            else room_.totalAmount = clampedMoney(room_.totalAmount + change);
            // The sum is taken from the rows instead of being adjusted, and Coalesce turns it into
            // 0 when the last charge is gone.
            room_.roomList->setStayColumn(QStringLiteral("ADDMoney"),
                                      QStringLiteral("(Select Coalesce(Sum(Cost), 0) From Cash Where ESeq = ") +
                                          QString::number(eSeq_) + u')',
                                      eSeq_);
            room_.roomList->writeRoomMoney(room_.totalAmount, room_.deferred, room_.roomIndex);
        },
        QStringLiteral("추가요금"));
    if (!stored) return false;
    ++changes_;
    room_.view().setInformationBlinking(room_.deferred > 0);
    room_.view().repaintInformation();
    return true;
}

void ExtraChargeSession::finish() {
    if (changes_ == 0) return;
    int64_t sum = 0;
    loadCharges(*room_.roomList, eSeq_, sum); // a failed read leaves the sums to the next close
    // Each charge stored its sums already; closing stores them once more
    // from the rows as they are. When this write fails the room is read back
    // with the money its charges stored, never the money from before.
    if (!room_.guarded(
            [&] {
                room_.roomList->setStayColumn(QStringLiteral("ADDMoney"), QString::number(sum), eSeq_);
                room_.roomList->writeRoomMoney(room_.totalAmount, room_.deferred, room_.roomIndex);
            },
            QStringLiteral("추가요금 합계")))
        return;
    // Cleared only after the event was stored, so a failed finish can be repeated.
    changes_ = 0;
    room_.view().setInformationBlinking(room_.deferred > 0);
    room_.view().repaintInformation();
}
