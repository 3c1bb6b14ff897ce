#pragma once
// The room rates screen's rows and their save.
#include <QString>
#include <QVector>

class RoomList;

struct RateRow {
    QString num;
    int rest = 0, wRest = 0, sleep = 0, wSleep = 0;
};

// One row per room in list order (row k is RIndex k + 1), from the room records.
QVector<RateRow> roomRateRows(RoomList& list);

// The highest rate a room can have: the settlement dialog takes no higher price.
constexpr int MaxRate = 1000000;

// A rate cell as a whole number of won, typed as the grid shows it
// ("45,000") or plain ("45000"); 0 when it is not a number.
int rateOfText(const QString& text);

enum class RateProblem { None, NotANumber, Negative, TooHigh };
// What is wrong with a typed rate: an empty cell is 0; digits with or
// without "," are a rate from 0 to MaxRate; anything else is refused.
RateProblem checkRateText(const QString& text);

struct RateCell {
    QString num;    // the room number
    QString column; // the column's title ("대실", …)
    QString text;   // as typed
};
// The operator's message naming every refused cell; empty when all are rates.
QString ratesRefusal(const QVector<RateCell>& cells);

// Writes the rates of every row (a room without a rate row gets one) and the
// Friday and Saturday weekend flags in one transaction; the room records and
// the settings record follow only once it is committed. Rows beyond the room
// list are ignored. False when nothing was written.
bool saveRoomRates(RoomList& list, const QVector<RateRow>& rows, bool friday, bool saturday);
