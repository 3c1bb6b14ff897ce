/*
 * Gathers one stay into display texts with three reads: the stay row, its charges and its room
 * events. loadStayDetail gives up after the first read when the stay is gone; otherwise it formats
 * each row into cells. The statements and the loader agree on column positions, and the head and
 * width lists follow the order in which the loader fills the cells.
 */
#include "core/reports/StayDetail.h"
#include "core/base/DisplayTexts.h"
#include "core/db/Database.h"
#include "core/reports/RoomNumbers.h"
#include "core/rooms/Room.h"
#include "core/base/DisplayTexts.h"

QString StayDetailSql::stay(int seq) {
    // The loader reads these by position; the last four are the times, in the order stayTimeHeads
    // titles them.
    return QStringLiteral("Select RIndex, InMoney, Member, Man, Woman, Carnum, Memo, InType, CashType,  InTime, "
                          "OutTime, CleanTime, FinishTime From Enter  Where Seq = ") +
           QString::number(seq);
}

// Time order, not the order the database happens to return; Seq settles
// rows of the same second.
QString StayDetailSql::charges(int seq) {
    // The outer join keeps a charge whose goods entry no longer exists; an inner join would drop
    // it from the list.
    return QStringLiteral("Select g.Name, c.Cost, c.ATime, c.CashType From Cash c Left Outer Join Goods g "
                          "On(c.GSeq=g.Seq) Where c.ESeq = ") +
           QString::number(seq) + QStringLiteral(" Order By c.ATime, c.Seq");
}

QString StayDetailSql::events(int seq) {
    return QStringLiteral("Select RIndex, RAction, ATime, Comm From Room  Where ESeq = ") + QString::number(seq) +
           QStringLiteral(" Order By ATime, Seq");
}

namespace {
QString customerName(const QList<CustomerRecord>& customers, int member) {
    // A member number of 0 or less stands for no customer, so the list is not searched.
    if (member <= 0) return QString();
    for (const CustomerRecord& c : customers)
        if (c.seq == member) return c.name;
    // A number that is not in the passed list also gives an empty name.
    return QString();
}
}

std::optional<StayDetail> loadStayDetail(Database& db, const QStringList& roomNumbers, const QList<CustomerRecord>& customers,
                                         int seq) {
    const DbResult stay = db.read(StayDetailSql::stay(seq));
    // Only a missing stay ends the load; a stay without charges or events comes back with those
    // lists empty.
    if (stay.isEmpty()) return std::nullopt;
    const DbRow& v = stay.rows[0];
    StayDetail d;
    d.seq = seq;
    d.roomNum = roomNumberAt(roomNumbers, v[0].toInt());
    d.inMoney = moneyText(v[1].toInt());
    d.member = customerName(customers, v[2].toInt());
    d.person = QStringLiteral("남") + QString::number(v[3].toInt()) + QStringLiteral(" 여") + QString::number(v[4].toInt());
    d.carNum = v[5].toText();
    d.memo = v[6].toText();
    d.inType = StayType(v[7].toInt());
    d.cashType = PaymentType(v[8].toInt());
    // Columns 9 to 12 are InTime, OutTime, CleanTime and FinishTime.
    for (int c = 9; c <= 12; ++c) d.times << shortDateTimeText(v[c].toDateTime());

    const DbResult charges = db.read(StayDetailSql::charges(seq));
    // Charges are numbered from 1 in time order; this is not the Seq of the Cash row. The cells
    // put the time before the amount, while the statement selects Cost before ATime.
    int n = 0;
    for (const DbRow& c : charges.rows)
        d.charges << QStringList{QString::number(++n), c[0].toText(), shortDateTimeText(c[2].toDateTime()),
                                 moneyText(c[1].toInt()), cashTypeLabel(c[3].toInt())};

    const DbResult events = db.read(StayDetailSql::events(seq));
    for (int i = 0; i < events.rows.size(); ++i) {
        const DbRow& s = events.rows[i];
        const DateTime at = s[2].toDateTime();
        int64_t seconds = 0;
        // Looks ahead one row, so the last event keeps 0. Events at 10:00:00 and 10:01:30 give the
        // first one 90 seconds.
        if (i + 1 < events.rows.size()) seconds = std::abs(events.rows[i + 1][2].toDateTime().ms() - at.ms()) / 1000;
        d.events << QStringList{QString::number(i + 1), actionLabel(s[1].toInt()), shortDateTimeSecText(at),
                                 hmsText(int(seconds)), commLabel(s[3].toInt())};
    }
    return d;
}

QString stayGoneText() { return QStringLiteral("입실정보가 시간경과로 인해 삭제 되었습니다"); }

// Titles the five cells of a charge row in the order loadStayDetail appends them.
QStringList stayChargeHeads() {
    return {QStringLiteral("추가요금"), QStringLiteral("추가품목"), QStringLiteral("발생시간"), QStringLiteral("금액"),
            QStringLiteral("입금형식")};
}
QVector<int> stayChargeWidths() { return {70, 150, 120, 110, 85}; }
// Titles the event cells in the same way: number, action, time, elapsed, origin.
QStringList staySignalHeads() {
    return {QStringLiteral("순번"), QStringLiteral("신호내역"), QStringLiteral("발생시간"), QStringLiteral("경과시간(초)"),
            QStringLiteral("자동/수동")};
}
QVector<int> staySignalWidths() { return {70, 150, 140, 110, 85}; }
QStringList stayTimeHeads() {
    return {QStringLiteral("입실시간"), QStringLiteral("퇴실시간"), QStringLiteral("청소시간"), QStringLiteral("완료시간")};
}

std::optional<quint32> signalTextColour(const QString& name) {
    // The rules match parts of a name, and the first hit from the top wins, so their order
    // matters. A name holding both 숙박 and 예약 takes 0xFF0000 because 숙박 stands earlier.
    const struct { const char* part; quint32 colour; } rules[] = {
        {"대실", 0x0000FF}, {"숙박", 0xFF0000}, {"퇴실", 0x808000}, {"외출", 0x808000},
        {"청소", 0x008000}, {"완료", 0x008000}, {"예약", 0x344972}, {"문", 0x800080},
        {"정산", 0x808080}, {"공사", 0x000000}, {"모닝", 0x000000},
    };
    for (const auto& r : rules)
        if (name.contains(QString::fromUtf8(r.part))) return r.colour;
    return std::nullopt;
}
