/*
 * Lists room events as ready cell texts, with elapsed times and signal counts gathered in the same
 * pass. A SignalQuery becomes one SQL statement, listRoomSignals turns its rows into a
 * SignalHistory, and signalHistoryPage lays those same cells out for print. The sort order in the
 * SQL and the elapsed-time rule in the loop both hang on byRoom and must change together. Cells,
 * heads, widths and print positions are matched by index in the order of SignalColumn.
 */
#include "core/reports/SignalHistory.h"
#include "core/base/DisplayTexts.h"
#include "core/base/SqlLiterals.h"
#include "core/db/Database.h"
#include "core/reports/RoomNumbers.h"
#include "core/rooms/Room.h"
#include <cstdlib>

namespace {
// signalHistorySql repeats the two door codes as plain numbers, so a change here has to be made
// there as well.
constexpr int DoorOpened = 24, DoorClosed = 25, CleaningStarted = 16;

// Which summary count an automatic event adds to; -1 for none.
int countedAs(int action) {
    // Two separate ranges share one count: 2 and 12 both give CheckInKey, while 14 lies between
    // them and gives -1.
    if ((action >= 1 && action <= 3) || (action >= 11 && action <= 13)) return SignalCount::CheckInKey;
    if (action == CleaningStarted) return SignalCount::CleaningKey;
    if (action == DoorOpened || action == DoorClosed) return SignalCount::DoorSensor;
    return -1;
}

// The order of the arguments does not matter, and part seconds are dropped: 1999 ms gives 1.
int secondsBetween(DateTime a, DateTime b) { return int(std::llabs(a.ms() - b.ms()) / 1000); }
}

QString SignalHistory::rangeText() const {
    return shortDateTimeText(start) + QStringLiteral(" ~ ") + shortDateTimeText(end);
}

QString SignalHistory::rateText(int kind) const {
    const int count = counts.at(size_t(kind));
    const int sum = counts[0] + counts[1] + counts[2];
    // This test also guards the division: counts only grow from 0, so one above 0 means a sum
    // above 0. Counts of 6, 3 and 1 give 60.0%, 30.0% and 10.0%. Each share is rounded by itself,
    // so 1, 1 and 1 show 33.3% three times.
    if (count <= 0) return QString();
    return QString::number(double(count) * 100.0 / double(sum), 'f', 1) + u'%';
}

QString signalHistorySql(const SignalQuery& q) {
    // listRoomSignals reads these columns by position, 0 for RIndex to 5 for Net, so their order
    // is fixed.
    QString sql = QStringLiteral("Select RIndex, RAction, ATime, Comm, ESeq, Net From Room  Where (ATime Between ") +
                  sqlDateTime(q.start) + QStringLiteral(" and ") + sqlDateTime(q.end) + QStringLiteral(") ");
    // The filters are joined with "and" to the time range, so each one can only narrow the
    // listing.
    if (q.rIndex > 0) sql += QStringLiteral(" and (RIndex = ") + QString::number(q.rIndex) + QStringLiteral(") ");
    if (!q.withHidden) sql += QStringLiteral(" and (net is null) ");
    if (q.withoutDoors) sql += QStringLiteral(" and (RAction not in(24,25)) ");
    // Seq settles events of the same second, so that a refill lists them alike.
    sql += q.byRoom ? QStringLiteral(" Order by RIndex Asc, ATime Asc, Seq Asc ")
                    : QStringLiteral(" Order by ATime Desc, Seq Desc ");
    return sql;
}

SignalHistory listRoomSignals(Database& db, const QStringList& roomNumbers, const SignalQuery& q, DateTime now) {
    using namespace SignalColumn;
    SignalHistory h;
    h.start = q.start;
    h.end = q.end;
    const DbResult r = db.read(signalHistorySql(q));
    QStringList actionNames, originNames;
    // Labels are fetched once before the loop; a code outside 0 to 31, or 0 to 2 for the origin,
    // shows an empty cell.
    for (int c = 0; c <= 31; ++c) actionNames << actionLabel(c);
    for (int c = 0; c <= 2; ++c) originNames << commLabel(c);
    auto named = [](const QStringList& names, int code) {
        return code >= 0 && code < names.size() ? names[code] : QString();
    };
    h.rows.reserve(r.rows.size());
    // Used by the newest-first order only, where the top row is measured against now.
    DateTime previous = now;
    for (int i = 0; i < r.rows.size(); ++i) {
        const DbRow& v = r.rows[i];
        SignalRow row;
        row.cells.resize(Count);
        row.action = v[1].toInt();
        row.eSeq = v[4].toInt();
        row.hidden = !v[5].isNull();
        const DateTime at = v[2].toDateTime();
        const int comm = v[3].toInt();
        // The number is the row's place in this listing, hidden rows included, not a stored key.
        row.cells[Number] = (row.hidden ? QStringLiteral("▶") : QString()) + QString::number(i + 1);
        row.cells[SignalColumn::Room] = roomNumberAt(roomNumbers, v[0].toInt());
        row.cells[Action] = named(actionNames, row.action);
        row.cells[Time] = shortDateTimeSecText(at);
        row.cells[Origin] = named(originNames, comm);
        // Counts come from the listed rows, so whatever the query filters out is missing here too;
        // with withoutDoors the door count stays 0.
        if (comm == storedCode(EventOrigin::Auto)) {
            const int kind = countedAs(row.action);
            if (kind >= 0) ++h.counts[size_t(kind)];
        }
        // By room every row shows the time until the next row's event (the
        // next room's first one included), the last row none; newest first,
        // the time since the newer event above it, or since now at the top.
        int elapsed = 0;
        // With events at 10:00:00 and 10:05:00, by room the first shows 300 seconds and the last
        // 0. Newest first with now at 10:06:00, the later one shows 60 and the earlier one 300.
        if (q.byRoom) {
            if (i + 1 < r.rows.size()) elapsed = secondsBetween(at, r.rows[i + 1][2].toDateTime());
        } else {
            elapsed = secondsBetween(at, previous);
            previous = at;
        }
        row.cells[Elapsed] = hmsText(elapsed);
        h.rows << std::move(row);
    }
    return h;
}

// One head for each SignalColumn value, in that order; the printed page uses them too.
QStringList signalHeads() {
    return {QStringLiteral("순번"),     QStringLiteral("객실명"),       QStringLiteral("내역"),
            QStringLiteral("발생시간"), QStringLiteral("경과시간(초)"), QStringLiteral("입력")};
}
QVector<int> signalWidths() { return {50, 80, 100, 170, 110, 80}; }
// Same order as the SignalCount values, which index the counts.
QStringList signalCountHeads() { return {QStringLiteral("입실키"), QStringLiteral("청소키"), QStringLiteral("문센서")}; }
QStringList signalSummaryRowHeads() { return {QStringLiteral("발생건수"), QStringLiteral("발생율")}; }
QVector<int> signalSummaryWidths() { return {70, 65, 65, 65}; }

QStringList roomSignalHeads() {
    return {QStringLiteral("순번"),     QStringLiteral("객실번호"),     QStringLiteral("신호내역"),
            QStringLiteral("발생시간"), QStringLiteral("경과시간(초)"), QStringLiteral("자동/수동")};
}
QVector<int> roomSignalWidths() { return {50, 80, 100, 170, 110, 80}; }

ReportPage signalHistoryPage(const SignalHistory& history, const QString& dateText) {
    ReportPage page;
    page.title = QStringLiteral("전체객실 신호내역");
    page.dateText = dateText;
    page.form = ReportPage::Form::DayInOut;
    page.newspaperColumns = 2;
    page.landscape = false;
    page.bandHeight = 20;
    page.lineTop = 18;
    // Lefts within one newspaper column of the portrait page.
    const int lefts[] = {1, 45, 95, 170, 260, 320};
    constexpr int ColumnWidth = ReportPage::PortraitBandWidth / 2;
    for (int c = 0; c < SignalColumn::Count; ++c) {
        // Each column ends 2 short of the next one's left, so the first is 45 - 1 - 2 = 42 wide;
        // the last runs to the newspaper column's edge. lefts needs an entry for each SignalColumn
        // value.
        const int next = c + 1 < SignalColumn::Count ? lefts[c + 1] : ColumnWidth;
        page.columns << ReportColumn{lefts[c], next - lefts[c] - 2, ReportColumn::Align::Left};
    }
    page.heads = signalHeads();
    for (const SignalRow& row : history.rows) page.rows << row.cells;
    return page;
}
