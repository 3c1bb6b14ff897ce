#include "core/rooms/StayMoney.h"
#include "core/rooms/Room.h"
#include "core/base/SqlLiterals.h"
#include "core/rooms/RoomList.h"
#include <algorithm>

int ClampedAmount(int64_t price, int64_t quantity) {
    const int64_t v = price * quantity;
    return int(std::clamp<int64_t>(v, 0, MaxDialogAmount));
}

int SettlementPrice(const TRoom& room, int inType, int nights) {
    switch (inType) {
    case itDayUse: return ClampedAmount(room.DayUseRate(), 1);
    case itOvernight: return ClampedAmount(room.OvernightRate(), 1);
    default: return ClampedAmount(room.OvernightRate(), nights);
    }
}

StayForSettlement LoadStayForSettlement(TRoomList& list, int eSeq) {
    StayForSettlement s;
    const DbResult r = list.db().read(
        QStringLiteral("Select Intype, Cashtype, InTime, InMoney, Member,  Memo, RIndex  From Enter Where seq = ") +
        QString::number(eSeq));
    if (r.isEmpty()) return s;
    const DbRow& v = r.rows.first();
    s.found = true;
    s.inType = v[0].toInt();
    s.cashType = v[1].isNull() ? 1 : v[1].toInt();
    s.inTime = v[2].toDateTime();
    s.inMoney = v[3].toInt();
    s.member = v[4].toInt();
    s.memo = v[5].toText();
    s.rIndex = v[6].toInt();
    return s;
}

int LongStayNights(TDateTime inTime, TDateTime plannedEnd) {
    return int((plannedEnd.ms() - inTime.ms()) / TDateTime::MsPerDay);
}

QVector<SaleGoods> LoadSaleGoods(TRoomList& list) {
    QVector<SaleGoods> goods;
    const DbResult r = list.db().read(QStringLiteral("Select Seq, Name, OutPrice From Goods Where (Seq > 10) and (Mode = 1)"));
    for (const DbRow& v : r.rows) goods.push_back({v[0].toInt(), v[1].toText(), v[2].toInt()});
    return goods;
}

QVector<ChargeRow> LoadCharges(TRoomList& list, int eSeq, int64_t& sum) {
    QVector<ChargeRow> rows;
    sum = 0;
    const DbResult r = list.db().read(
        QStringLiteral("Select g.name, c.ATime, c.Cost, c.Qty, c.CashType, c.Seq  From Cash c Left Outer Join Goods g "
                       "On(c.gseq=g.seq)  Where ESeq = ") + QString::number(eSeq) + QStringLiteral(" Order By c.Seq"));
    for (const DbRow& v : r.rows) {
        ChargeRow c;
        c.goodsName = v[0].toText();
        c.at = v[1].toDateTime();
        c.cost = v[2].toInt();
        c.qty = v[3].toInt();
        c.cashType = v[4].toInt();
        c.seq = v[5].toInt();
        sum += c.cost; // every charge, whatever its payment type
        rows.push_back(c);
    }
    return rows;
}

ExtraChargeSession::ExtraChargeSession(TRoom& room, int eSeq) : room_(room), eSeq_(eSeq) {}

bool ExtraChargeSession::add(const SaleGoods& goods, int quantity, int amount, int cashType) {
    const QString sql = QStringLiteral("Insert Into Cash(ESeq, GSeq, Cost, Qty, CashType, ATime) Values( ") +
                        QString::number(eSeq_) + u',' + QString::number(goods.seq) + u',' + QString::number(amount) +
                        u',' + QString::number(quantity) + u',' + QString::number(cashType) + u',' +
                        SqlDateTime(Clock::now()) + QStringLiteral(") ");
    if (!room_.List->tryWrite(sql)) return false;
    if (cashType == cashDeferred) room_.OutMoney = int(std::clamp<int64_t>(int64_t(room_.OutMoney) + amount, INT32_MIN, INT32_MAX));
    else room_.TotalMoney = int(std::clamp<int64_t>(int64_t(room_.TotalMoney) + amount, INT32_MIN, INT32_MAX));
    ++changes_;
    return true;
}

bool ExtraChargeSession::remove(const ChargeRow& charge) {
    if (!room_.List->tryWrite(QStringLiteral("Delete From Cash Where Seq = ") + QString::number(charge.seq))) return false;
    if (charge.cashType == cashDeferred) room_.OutMoney -= charge.cost;
    else room_.TotalMoney -= charge.cost;
    ++changes_;
    return true;
}

void ExtraChargeSession::finish() {
    if (changes_ == 0) return;
    int64_t sum = 0;
    LoadCharges(*room_.List, eSeq_, sum); // a failed read leaves the sums to the next close
    // The stay's sum and the room's money go together.
    if (!room_.guarded([&] {
            room_.List->SetStayColumn(QStringLiteral("ADDMoney"), QString::number(sum), eSeq_);
            room_.List->WriteRoomMoney(room_.TotalMoney, room_.OutMoney, room_.RIndex);
        }))
        return;
    changes_ = 0;
    room_.view().setInformationBlinking(room_.OutMoney > 0);
    room_.view().repaintInformation();
}
