#pragma once
// The room-by-room day sheet ("일일 입실내역(객실별)"): the rooms side by
// side, twelve to a block of eight rows, each with the first seven stays of
// one business day under it; and the turnover summary below it: counts, the
// share of the rooms' minutes each kind of stay took, the vacant share and
// the turnover rate.
#include "core/base/DateTime.h"
#include "core/reports/DailyStays.h"
#include "core/reports/ReportPage.h"
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

class Database;

namespace DayRoomShape {
constexpr int Columns = 13;       // column 0 numbers the rows, 1-12 hold rooms
constexpr int RoomsPerBlock = 12;
constexpr int RowsPerBlock = 8;   // the room numbers, then seven stays
constexpr int StaysPerRoom = 7;
}

struct DayRoomCell {
    enum class Kind { Empty, Heading, Stay };
    Kind kind = Kind::Empty;
    QString text;     // a heading, or "type|mm-dd hh:mm|stay number"
    int seq = 0;      // the stay number of a stay cell: what a double click opens
    QString typeName; // a stay's in-type name, "▶" before it when hidden
    QString inTime;   // a stay's check-in time, "mm-dd hh:mm"

    bool isStay() const { return kind == Kind::Stay; }
};

// Counts and minutes by kind: day-use, overnight (long stays included),
// cancelled (closing codes 4-8).
struct TurnoverSummary {
    enum : int { DayUse, Overnight, Cancelled };
    std::array<int, 3> counts{};
    std::array<qint64, 3> minutes{};
    int rooms = 0;

    // Row 1 of the summary: the three counts.
    QStringList countTexts() const;
    // Row 2: the three time shares, the vacant share and the turnover rate as
    // "#0.00%"; all empty without rooms, which have no capacity to share.
    QStringList rateTexts() const;
};

struct DayRoomSheet {
    DateTime start, end;
    QVector<QVector<DayRoomCell>> cells; // rows of DayRoomShape::Columns cells
    TurnoverSummary summary;

    int rowCount() const { return int(cells.size()); }
    QString rangeText() const; // "mm-dd hh:mm ~ mm-dd hh:mm"
};

// Stays for the sheet: hidden ones only when the query asks for them.
QString dayRoomStaysSql(const DailyStayQuery& q);
// Stays for the summary: hidden ones count for everybody.
QString turnoverSql(const DailyStayQuery& q);

// The blocks with their headings and no stays.
DayRoomSheet dayRoomLayout(const QStringList& roomNumbers);
// roomNumbers: the room list in its order (position i is RIndex i + 1).
// Stays still open count their minutes up to `now`.
DayRoomSheet buildDayRooms(Database& db, const QStringList& roomNumbers, const DailyStayQuery& q, DateTime now);

QVector<int> dayRoomWidths();
QStringList turnoverHeads();    // "", "대실", "숙박", "취소", "공실", "회전율"
QStringList turnoverRowHeads(); // "건수", "시간율"
QVector<int> turnoverWidths();

// The printout: landscape (thirteen columns do not fit a portrait page), each
// stay as its type over its check-in time.
ReportPage dayRoomsPage(const DayRoomSheet& sheet, const QString& dateText);

// The colour of a stay's type on the sheet (0xRRGGBB).
quint32 dayRoomTypeColour(const QString& typeName);
