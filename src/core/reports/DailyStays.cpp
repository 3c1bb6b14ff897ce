/*
 * Builds the daily stay report and carries out the removal of marked stays. A closing time and a
 * date become a DailyStayQuery, its SQL is read once, and each database row turns into a row of
 * display cells while counts and totals add up. The printed page is laid out from that finished
 * report without reading the database again. Cells, heads, widths and print positions all follow
 * the order of DailyStayColumn, so a new column has to be added to each of them. Removal works on
 * stay numbers and touches three tables together.
 */
#include "core/reports/DailyStays.h"
#include "core/rooms/RoomCodes.h"
#include "core/base/BusinessDay.h"
#include "core/base/DisplayTexts.h"
#include "core/base/SqlLiterals.h"
#include "core/db/Database.h"
#include "core/reports/ReportTexts.h"
#include "core/reports/RoomNumbers.h"
#include "core/rooms/Room.h"

QString DailyStayReport::rangeText() const {
    return shortDateTimeText(start) + QStringLiteral(" ~ ") + shortDateTimeText(end);
}
QString DailyStayReport::countText(int type) const { return groupedAmount(counts.at(size_t(type))); }
QString DailyStayReport::sumText(int type) const { return wonAmount(sums.at(size_t(type))); }

bool operatorSeesHiddenStays(OperatorLevel level) {
    return level == OperatorLevel::Installer || level == OperatorLevel::Owner;
}

DailyStayQuery dailyStayQueryFor(DateTime closeTime, DateTime picked, OperatorLevel currentOperator, bool byRoom) {
    return {businessDayStart(closeTime, picked), businessDayEnd(closeTime, picked), byRoom,
            operatorSeesHiddenStays(currentOperator)};
}

// The range opens one second after closing time because both ends are included; otherwise a stay
// at the closing second would fall into two days. With closing time 12:30 and 5 March it runs from
// 5 March 12:30:01 to 6 March 12:30:00. Seconds in the closing time are ignored.
DailyStayQuery businessDayBeginningOn(DateTime closeTime, DateTime day, bool withHidden) {
    const DateTime close = day.dateOnly().addMs(int64_t(closeTime.hour()) * 3600000 + closeTime.minute() * 60000);
    return {close.addSecs(1), close.addDays(1), false, withHidden};
}

QString dailyStaysSql(const DailyStayQuery& q) {
    // buildDailyStays reads these columns by position, v[0] for RIndex up to v[10] for Net, so the
    // order here and the indexes there must change together.
    QString sql = QStringLiteral("Select RIndex, InType, InTime, OutTime, CleanTime, FinishTime,  InMoney, AddMoney, "
                                 "CashType, Seq, Net From Enter  Where (InTime Between ") +
                  sqlDateTime(q.start) + QStringLiteral(" and ") + sqlDateTime(q.end) + QStringLiteral(") ");
    // A stay with any value in Net counts as hidden, so only a null passes here.
    if (!q.withHidden) sql += QStringLiteral(" and (net is null) ");
    // Seq settles stays that share a second, so that a refill lists them alike.
    sql += q.byRoom ? QStringLiteral(" Order by RIndex, InTime, Seq ") : QStringLiteral(" Order by InTime, Seq ");
    return sql;
}

// Makes one pass over the rows in query order, filling the cells and adding up the totals as it
// goes. The counts and sums therefore cover just the stays this query lets through: without
// withHidden, hidden stays are missing from the totals too.
DailyStayReport buildDailyStays(Database& db, const QStringList& roomNumbers, const DailyStayQuery& q) {
    using namespace DailyStayColumn;
    DailyStayReport report;
    report.start = q.start;
    report.end = q.end;
    const DbResult r = db.read(dailyStaysSql(q));
    report.rows.reserve(r.rows.size());
    // Names by code, made once per fill rather than once per row.
    QStringList typeNames, payNames;
    for (int c = 0; c <= 31; ++c) typeNames << inTypeLabel(c);
    for (int c = 0; c <= 3; ++c) payNames << cashTypeLabel(c);
    // A code outside the prepared names gives an empty cell instead of an index out of range.
    auto named = [](const QStringList& names, int code) {
        return code >= 0 && code < names.size() ? names[code] : QString();
    };
    int n = 0;
    for (const DbRow& v : r.rows) {
        DailyStayRow row;
        row.cells.resize(Count);
        row.seq = v[9].toInt();
        row.inType = StayType(v[1].toInt());
        row.hidden = !v[10].isNull();
        row.finished = v[5].toDateTime().isSet();
        // The number is the place in this listing, not the stay number, so it changes with the
        // sort order. The stay number is kept in row.seq, which is what removal needs.
        row.cells[Number] = (row.hidden ? QStringLiteral("▶") : QString()) + QString::number(++n);
        // The column is written with its namespace because Room alone would also name the class
        // from Room.h.
        row.cells[DailyStayColumn::Room] = roomNumberAt(roomNumbers, v[0].toInt());
        row.cells[Type] = named(typeNames, storedCode(row.inType));
        row.cells[In] = shortDateTimeText(v[2].toDateTime());
        row.cells[Out] = shortDateTimeText(v[3].toDateTime());
        row.cells[Clean] = shortDateTimeText(v[4].toDateTime());
        row.cells[Finish] = shortDateTimeText(v[5].toDateTime());
        const int inMoney = v[6].toInt(), addMoney = v[7].toInt();
        if (isOpenType(row.inType)) {
            // Codes counted from DayUse give the slot: day-use 0, overnight 1, long stay 2. The
            // arrays have three slots, so isOpenType must not accept a code beyond those three.
            const size_t column = size_t(storedCode(row.inType) - storedCode(StayType::DayUse));
            row.cells[Charge] = groupedAmount(inMoney);
            ++report.counts[column];
            report.sums[column] += inMoney;
            report.chargeTotal += inMoney;
        } else if (isClosingType(row.inType)) {
            // The charge of a closed stay goes into the cancel column and its total, which keeps
            // chargeTotal to open types. A type that is neither open nor closing leaves both cells
            // empty.
            row.cells[Cancel] = groupedAmount(inMoney);
            report.cancelTotal += inMoney;
        }
        // Extra charges count whatever the type, so extraTotal includes those of cancelled stays.
        row.cells[Extra] = groupedAmount(addMoney);
        report.extraTotal += addMoney;
        row.cells[Payment] = named(payNames, v[8].toInt());
        report.rows << std::move(row);
    }
    // The totals stay outside report.rows, so that the rows hold nothing but stays; cells without
    // a total remain empty.
    report.totals.resize(Count);
    report.totals[Number] = QStringLiteral("합계");
    report.totals[Charge] = groupedAmount(report.chargeTotal);
    report.totals[Extra] = groupedAmount(report.extraTotal);
    report.totals[Cancel] = groupedAmount(report.cancelTotal);
    return report;
}

QStringList dailyStayHeads() {
    return {QStringLiteral("순번"),     QStringLiteral("객실번호"), QStringLiteral("입실형식"), QStringLiteral("입실시간"),
            QStringLiteral("퇴실시간"), QStringLiteral("청소시간"), QStringLiteral("완료시간"), QStringLiteral("객실요금"),
            QStringLiteral("추가요금"), QStringLiteral("취소요금"), QStringLiteral("입금형식")};
}

QVector<int> dailyStayWidths() { return {40, 70, 80, 105, 105, 105, 105, 90, 90, 90, 70}; }

ReportPage dailyStaysPage(const DailyStayReport& report, const QString& dateText) {
    ReportPage page;
    page.title = QStringLiteral("일일 입실내역");
    page.dateText = dateText;
    page.landscape = true;
    page.bandHeight = 20;
    page.lineTop = 18;
    const int lefts[] = {5, 50, 147, 255, 363, 469, 582, 691, 792, 884, 964};
    for (int c = 0; c < DailyStayColumn::Count; ++c) {
        // Each column reaches to 4 units before the next one, and the last to 4 before the band's
        // edge. The first is 50 - 5 - 4 = 41 wide.
        const int next = c + 1 < DailyStayColumn::Count ? lefts[c + 1] : page.bandWidth();
        page.columns << ReportColumn{lefts[c], next - lefts[c] - 4, ReportColumn::Align::Left};
    }
    page.heads = dailyStayHeads();
    for (const DailyStayRow& row : report.rows) page.rows << row.cells;
    page.totals = report.totals;
    return page;
}

std::optional<quint32> dailyStayTextColour(const QString& inTypeName, bool marked) {
    // Blue or red on the navy of a marked row can hardly be read: a mark is
    // white on navy whatever the type.
    if (marked) return 0xFFFFFFu;
    // Cancelled and swapped come first because the tests look for parts of the name: one that
    // holds both "취소" and "대실" must turn out black, not blue.
    if (inTypeName.contains(QStringLiteral("취소")) || inTypeName.contains(QStringLiteral("교체"))) return 0x000000u;
    if (inTypeName.contains(QStringLiteral("대실"))) return 0x0000FFu;
    if (inTypeName.contains(QStringLiteral("숙박"))) return 0xFF0000u;
    return std::nullopt;
}

std::optional<StayRemoval> stayRemovalFor(OperatorLevel level) {
    if (level == OperatorLevel::Manager) return StayRemoval::Hide;
    if (level == OperatorLevel::Installer || level == OperatorLevel::Owner) return StayRemoval::Delete;
    return std::nullopt;
}

// Hides or deletes the given stays in Enter, Cash and Room. Returns true without touching the
// database when there are none, as an empty "In ()" is not valid SQL. Only a DbError is turned
// into false; other exceptions pass to the caller.
bool removeStays(Database& db, StayRemoval how, const QVector<int>& seqs, QString* error) {
    if (seqs.isEmpty()) return true;
    QStringList numbers;
    // The list is built from integers alone, so it can be put straight into the SQL text: 7 and 9
    // give "7,9".
    for (int s : seqs) numbers << QString::number(s);
    const QString list = numbers.join(u',');
    // The same numbers are matched against Seq in Enter but against eSeq in Cash and Room, where
    // they refer to the stay.
    const QStringList statements =
        how == StayRemoval::Hide
            ? QStringList{QStringLiteral("Update Enter Set Net = 1 Where Seq In (") + list + QStringLiteral(") "),
                          QStringLiteral("Update Cash Set Net = 1 Where eSeq In (") + list + QStringLiteral(") "),
                          QStringLiteral("Update Room Set Net = 1 Where eSeq In (") + list + QStringLiteral(") ")}
            : QStringList{QStringLiteral("Delete From Enter Where Seq In (") + list + QStringLiteral(") "),
                          QStringLiteral("Delete From Cash Where eSeq In (") + list + QStringLiteral(") "),
                          QStringLiteral("Delete From Room Where eSeq In (") + list + QStringLiteral(") ")};
    try {
        // All statements go in one call, not three: stayRemovalFailedText tells the user that
        // nothing has changed.
        db.writeAll(statements);
        return true;
    } catch (const DbError& e) {
        // The text is written only on failure, and a caller that passes no pointer just gets
        // false.
        if (error) *error = e.text;
        return false;
    }
}

QString stayRemovalQuestion(StayRemoval how, int count) {
    const QString n = QString::number(count);
    if (how == StayRemoval::Hide)
        return QStringLiteral("표시한 입실내역 ") + n +
               QStringLiteral("건을 숨기시겠습니까?\n추가요금과 객실 신호내역도 함께 숨겨집니다.");
    return QStringLiteral("표시한 입실내역 ") + n +
           QStringLiteral("건을 삭제하시겠습니까?\n추가요금과 객실 신호내역도 함께 지워지며 되돌릴 수 없습니다.");
}

QString stayRemovalFailedText() {
    return QStringLiteral("선택한 입실내역을 처리하지 못했습니다. 아무것도 바뀌지 않았습니다.");
}
