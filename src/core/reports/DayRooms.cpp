/*
 * Lays out one business day as a grid of rooms and works out the turnover figures for it.
 * dayRoomLayout makes the blocks with their headings, buildDayRooms drops the stays into them from
 * one sorted read, and a second read feeds the summary. The two reads differ on purpose: the grid
 * leaves out hidden stays when the query says so and stops at seven per room, while the summary
 * counts them all. dayRoomsPage then turns the finished sheet into print rows.
 */
#include "core/reports/DayRooms.h"
#include "core/base/DisplayTexts.h"
#include "core/base/SqlLiterals.h"
#include "core/db/Database.h"
#include "core/rooms/Room.h"
#include <cstdlib>

namespace {
using namespace DayRoomShape;

QString percentText(double value) { return QString::number(value, 'f', 2) + u'%'; }

// Whole minutes, cut off rather than rounded: 119 seconds count as 1. The order of the two times
// does not matter.
qint64 minutesBetween(DateTime a, DateTime b) { return std::llabs(a.ms() - b.ms()) / 60000; }

DayRoomCell heading(const QString& text) { return {DayRoomCell::Kind::Heading, text, 0, {}, {}}; }

// The eight rows of a block, its stay rows numbered "1" to "7".
void addBlock(QVector<QVector<DayRoomCell>>& cells) {
    // Every row gets all its columns at once, so cells can later be set by index without growing
    // the row.
    for (int r = 0; r < RowsPerBlock; ++r) {
        QVector<DayRoomCell> row(Columns);
        if (r > 0) row[0] = heading(QString::number(r));
        cells << row;
    }
}

// Sums up counts and minutes by kind. The full length of a stay is taken, from check-in to finish,
// or to `now` while an open type has no finish time.
TurnoverSummary turnover(Database& db, int rooms, const DailyStayQuery& q, DateTime now) {
    TurnoverSummary s;
    s.rooms = rooms;
    const DbResult r = db.read(turnoverSql(q));
    for (const DbRow& v : r.rows) {
        const StayType type = StayType(v[0].toInt());
        const DateTime in = v[1].toDateTime(), finish = v[2].toDateTime();
        if (type == StayType::DayUse || type == StayType::Overnight || type == StayType::LongStay) {
            const int kind = type == StayType::DayUse ? TurnoverSummary::DayUse : TurnoverSummary::Overnight;
            ++s.counts[size_t(kind)];
            s.minutes[size_t(kind)] += minutesBetween(in, finish.isSet() ? finish : now);
        } else if (type >= StayType::DayUseCancelled && type <= StayType::OvernightSwapped) {
            // Closed stays are counted even without a finish time; only their minutes depend on
            // it.
            ++s.counts[TurnoverSummary::Cancelled];
            // A closed stay without its finish time took no room time.
            if (finish.isSet()) s.minutes[TurnoverSummary::Cancelled] += minutesBetween(in, finish);
        }
    }
    return s;
}
}

QStringList TurnoverSummary::countTexts() const {
    QStringList out;
    for (int c : counts) out << QString::number(c);
    return out;
}

QStringList TurnoverSummary::rateTexts() const {
    // Five empty texts match the five figures of the normal result, and the divisions by the room
    // count below are avoided.
    if (rooms <= 0) return QStringList(5);
    // A room offers 1440 minutes a day. Ten rooms have 14400, so 3600 minutes of day-use show as
    // 25.00%.
    const double capacity = double(rooms) * 1440.0;
    QStringList out;
    qint64 used = 0;
    for (qint64 m : minutes) {
        out << percentText(double(m) * 100.0 / capacity);
        used += m;
    }
    // The vacant share is what the three kinds leave over, so minutes of cancelled stays count as
    // used here.
    out << percentText(double(capacity - double(used)) * 100.0 / capacity);
    // Cancelled stays do not count as turnover. Eight day-use and seven overnight stays in ten
    // rooms give 150.00%.
    out << percentText(double(counts[DayUse] + counts[Overnight]) / double(rooms) * 100.0);
    return out;
}

QString DayRoomSheet::rangeText() const {
    return shortDateTimeText(start) + QStringLiteral(" ~ ") + shortDateTimeText(end);
}

// One statement for every room; each room takes its first seven stays by
// check-in time (Seq settles stays of the same second).
QString dayRoomStaysSql(const DailyStayQuery& q) {
    QString sql = QStringLiteral("Select RIndex, InType, InTime, Seq, Net From Enter  Where InTime Between ") +
                  sqlDateTime(q.start) + QStringLiteral(" and ") + sqlDateTime(q.end);
    if (!q.withHidden) sql += QStringLiteral(" and (net is null) ");
    // buildDayRooms counts the stays of a room by comparing neighbouring rows, so RIndex must stay
    // the first sort key.
    return sql + QStringLiteral(" Order By RIndex, InTime, Seq");
}

QString turnoverSql(const DailyStayQuery& q) {
    return QStringLiteral("Select InType, InTime, FinishTime From Enter  Where InTime Between ") + sqlDateTime(q.start) +
           QStringLiteral(" and ") + sqlDateTime(q.end);
}

DayRoomSheet dayRoomLayout(const QStringList& roomNumbers) {
    DayRoomSheet sheet;
    // The first block is made even without rooms, so that the corner heading below has a cell to
    // go to.
    addBlock(sheet.cells);
    sheet.cells[0][0] = heading(QStringLiteral("순번"));
    const int rooms = int(roomNumbers.size());
    for (int i = 0; i < rooms; ++i) {
        // A new block starts only when a further room needs it: 12 rooms fill one block, the 13th
        // opens the second.
        if (i > 0 && i % RoomsPerBlock == 0) addBlock(sheet.cells);
        // Position 14, the fifteenth room, lands in row 14 / 12 * 8 = 8 and column 14 % 12 + 1 =
        // 3.
        sheet.cells[i / RoomsPerBlock * RowsPerBlock][i % RoomsPerBlock + 1] = heading(roomNumbers[i]);
    }
    sheet.summary.rooms = rooms;
    return sheet;
}

DayRoomSheet buildDayRooms(Database& db, const QStringList& roomNumbers, const DailyStayQuery& q, DateTime now) {
    DayRoomSheet sheet = dayRoomLayout(roomNumbers);
    sheet.start = q.start;
    sheet.end = q.end;
    const int rooms = int(roomNumbers.size());

    QStringList typeNames;
    for (int c = 0; c <= 8; ++c) typeNames << inTypeLabel(c);
    const DbResult r = db.read(dayRoomStaysSql(q));
    int lastRoom = -1, placed = 0;
    for (const DbRow& v : r.rows) {
        const int position = v[0].toInt() - 1;
        if (position < 0 || position >= rooms) continue; // a room no longer on the board
        // Counting starts at 1 because row 0 of a block holds the room numbers. It starts over
        // whenever the room changes, which works only on rows sorted by room.
        placed = position == lastRoom ? placed + 1 : 1;
        lastRoom = position;
        // An eighth stay would land in the next block's heading row, or past the last row. It is
        // left off the grid but still counts in the summary.
        if (placed > StaysPerRoom) continue;
        const int type = v[1].toInt();
        DayRoomCell cell;
        cell.kind = DayRoomCell::Kind::Stay;
        cell.seq = v[3].toInt();
        cell.typeName = (v[4].isNull() ? QString() : QStringLiteral("▶")) +
                        (type >= 0 && type < typeNames.size() ? typeNames[type] : QString());
        cell.inTime = shortDateTimeText(v[2].toDateTime());
        cell.text = cell.typeName + u'|' + cell.inTime + u'|' + QString::number(cell.seq);
        // The second stay of position 14 goes to row 8 + 2 = 10, column 3, two rows below its room
        // number.
        sheet.cells[position / RoomsPerBlock * RowsPerBlock + placed][position % RoomsPerBlock + 1] = cell;
    }
    // This is a read of its own, since the rows above may lack hidden stays and carry no finish
    // time.
    sheet.summary = turnover(db, rooms, q, now);
    return sheet;
}

QVector<int> dayRoomWidths() {
    QVector<int> w{32};
    for (int c = 1; c < Columns; ++c) w << 79;
    return w;
}

QStringList turnoverHeads() {
    return {QString(),           QStringLiteral("대실"), QStringLiteral("숙박"),
            QStringLiteral("취소"), QStringLiteral("공실"), QStringLiteral("회전율")};
}
QStringList turnoverRowHeads() { return {QStringLiteral("건수"), QStringLiteral("시간율")}; }
QVector<int> turnoverWidths() { return {60, 75, 80, 80, 78, 82}; }

ReportPage dayRoomsPage(const DayRoomSheet& sheet, const QString& dateText) {
    ReportPage page;
    page.title = QStringLiteral("일일 입실내역(객실별)");
    page.dateText = dateText;
    page.landscape = true;
    page.bandHeight = 32; // two lines: the type over the check-in time
    page.lineTop = 30;
    // One left edge for each of the thirteen columns; the array must grow with Columns, as the
    // loop reads it by index.
    const int lefts[] = {5, 50, 132, 214, 298, 382, 464, 546, 628, 710, 792, 874, 956};
    for (int c = 0; c < Columns; ++c)
        page.columns << ReportColumn{lefts[c], c == 0 ? lefts[1] - lefts[0] - 4 : 75, ReportColumn::Align::Left};
    // Below the first row every cell of a room column prints as two lines: a
    // stay's type over its time; a later block's room number, having no type,
    // on the second line.
    for (int r = 0; r < sheet.rowCount(); ++r) {
        QStringList band;
        for (int c = 0; c < Columns; ++c) {
            const DayRoomCell& cell = sheet.cells[r][c];
            if (r == 0 || c == 0) band << cell.text;
            else if (cell.isStay()) band << cell.typeName + u'\n' + cell.inTime;
            else band << (cell.text.isEmpty() ? QString() : u'\n' + cell.text);
        }
        page.rows << band;
    }
    return page;
}

// Looks for a part of the name, so the "▶" before a hidden stay's type does not change its colour.
// Names with neither word are black.
quint32 dayRoomTypeColour(const QString& typeName) {
    if (typeName.contains(QStringLiteral("대실"))) return 0x0000FF;
    if (typeName.contains(QStringLiteral("숙박"))) return 0xFF0000;
    return 0x000000;
}
