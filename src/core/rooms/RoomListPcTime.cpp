// The log of the periods in which the front-desk computer was off (PcTime).
#include "core/base/SqlLiterals.h"
#include "core/rooms/RoomList.h"

void TRoomList::InsertOffPeriod(int minutes, TDateTime onTime, TDateTime offTime) {
    tryWrite(QStringLiteral("Insert Into PcTime(STime, ETime, TBet) Values(") + SqlDateTime(offTime) +
             QStringLiteral(", ") + SqlDateTime(onTime) + QStringLiteral(", ") + QString::number(minutes) +
             QStringLiteral(") "));
}

QVector<TRoomList::OffPeriod> TRoomList::OffPeriods(TDateTime from, TDateTime to) {
    const DbResult r = db().read(QStringLiteral("Select STime, ETime, TBet From PcTime  Where STime between ") +
                                 SqlDateTime(from) + QStringLiteral(" and ") + SqlDateTime(to));
    QVector<OffPeriod> periods;
    periods.reserve(r.rows.size());
    for (const DbRow& row : r.rows) periods.append({row[0].toDateTime(), row[1].toDateTime(), row[2].toInt()});
    return periods;
}
