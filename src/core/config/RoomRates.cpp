#include "core/config/RoomRates.h"
#include "core/base/BusinessDay.h"
#include "core/rooms/Room.h"
#include "core/rooms/RoomList.h"

QVector<RateRow> RoomRateRows(TRoomList& list) {
    QVector<RateRow> rows;
    for (int k = 0; k < list.count(); ++k) {
        const TRoom& r = *list.Rooms(k);
        rows << RateRow{r.Num, r.Rest, r.WRest, r.Sleep, r.WSleep};
    }
    return rows;
}

int RateOfText(const QString& text) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : 0;
}

bool SaveRoomRates(TRoomList& list, const QVector<RateRow>& rows, bool friday, bool saturday) {
    const int n = std::min(int(rows.size()), list.count());
    QStringList statements;
    for (int k = 0; k < n; ++k) {
        const RateRow& r = rows[k];
        statements << QStringLiteral("Update Or Insert Into RMoney(RIndex, Rest, WRest, Sleep, WSleep) Values(%1, %2, %3, %4, %5) "
                                     "Matching (RIndex)")
                          .arg(k + 1).arg(r.rest).arg(r.wRest).arg(r.sleep).arg(r.wSleep);
    }
    statements << QStringLiteral("Update RGlobal Set Sat=%1, Sun=%2").arg(FlagValue(saturday)).arg(FlagValue(friday));
    if (!list.tryWriteAll(statements)) return false;
    for (int k = 0; k < n; ++k) {
        TRoom& room = *list.Rooms(k);
        room.Rest = rows[k].rest;
        room.WRest = rows[k].wRest;
        room.Sleep = rows[k].sleep;
        room.WSleep = rows[k].wSleep;
    }
    list.Global->Sat = FlagValue(saturday);
    list.Global->Sun = FlagValue(friday);
    return true;
}
