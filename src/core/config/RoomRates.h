#pragma once
// The room rates screen's rows and their save.
#include <QString>
#include <QVector>

class TRoomList;

struct RateRow {
    QString num;
    int rest = 0, wRest = 0, sleep = 0, wSleep = 0;
};

// One row per room in list order (row k is RIndex k + 1), from the room records.
QVector<RateRow> RoomRateRows(TRoomList& list);

// A rate cell as a whole number of won; 0 when it is not a number.
int RateOfText(const QString& text);

// Writes the rates of every row (a room without a rate row gets one) and the
// Friday and Saturday weekend flags in one transaction; the room records and
// the settings record follow only once it is committed. Rows beyond the room
// list are ignored. False when nothing was written.
bool SaveRoomRates(TRoomList& list, const QVector<RateRow>& rows, bool friday, bool saturday);
