// The log of the periods in which the front-desk computer was off (PcTime).
#include "core/base/SqlLiterals.h"
#include "core/rooms/RoomList.h"

// The off period starts when the computer goes off, so offTime becomes STime and onTime ETime, the
// reverse of the parameter order. Off at 02:00 and on at 02:45 is stored with the minutes the
// caller passes, which are not checked against the two times.
void RoomList::insertOffPeriod(int minutes, DateTime onTime, DateTime offTime) {
    tryWrite(QStringLiteral("Insert Into PcTime(STime, ETime, TBet) Values(") + sqlDateTime(offTime) +
             QStringLiteral(", ") + sqlDateTime(onTime) + QStringLiteral(", ") + QString::number(minutes) +
             QStringLiteral(") "));
}

// Selects by the start of the period, both bounds included: one that began before `from` is left
// out even if it reaches into the range. The query sets no order.
QVector<RoomList::OffPeriod> RoomList::offPeriods(DateTime from, DateTime to) {
    const DbResult r = db().read(QStringLiteral("Select STime, ETime, TBet From PcTime  Where STime between ") +
                                 sqlDateTime(from) + QStringLiteral(" and ") + sqlDateTime(to));
    QVector<OffPeriod> periods;
    periods.reserve(r.rows.size());
    for (const DbRow& row : r.rows) periods.append({row[0].toDateTime(), row[1].toDateTime(), row[2].toInt()});
    return periods;
}
