#include "core/rooms/RecordPurge.h"
#include "core/base/SqlLiterals.h"
#include "core/rooms/RoomList.h"
#include <QTimer>
#include <iterator>

namespace RecordPurge {
namespace {
// Stays still open in some room, by the status rows every workstation shares.
const QString OpenStayOf = QStringLiteral(
    "exists (select 1 from RStatus s where s.ESeq = %1 and s.Status in (4,5,6,7,8,9,11) and s.ESeq > 0)");

// When a purge started and the SaveDay it was started with.
struct Limit {
    DateTime now;
    int keepDays = 0;
};

// The stored SaveDay as the purge keeps it (keepingDaysOf), in SQL.
QString keepingDaysSql(const QString& stored) {
    QString sql = QStringLiteral("CASE WHEN ") + stored + QStringLiteral(" IS NULL OR ") + stored +
                  QStringLiteral(" < 1 THEN ") + QString::number(FactorySaveDay);
    for (int days : KeepingPeriods)
        sql += QStringLiteral(" WHEN ") + stored + QStringLiteral(" <= ") + QString::number(days) +
               QStringLiteral(" THEN ") + QString::number(days);
    return sql + QStringLiteral(" ELSE ") + QString::number(KeepingPeriods[std::size(KeepingPeriods) - 1]) +
           QStringLiteral(" END");
}

bool purgeStep(RoomList& list, const Limit& limit) {
    const QString rows = QStringLiteral(" ROWS ") + QString::number(StepRows) + QStringLiteral(";\n");
    // The cut-off is settled again inside the transaction: never later than
    // the keeping time the settings row holds now, nor than the shortest
    // period, whatever the settings in memory say.
    const QString sql =
        QStringLiteral("EXECUTE BLOCK RETURNS (N INTEGER) AS\nDECLARE CUT TIMESTAMP;\nDECLARE KEEP INTEGER;\n"
                       "DECLARE LATEST TIMESTAMP;\nBEGIN\n  N = 0;\n  CUT = ") +
        sqlDateTime(limit.now.addDays(-keepingDaysOf(limit.keepDays))) +
        QStringLiteral(";\n  KEEP = NULL;\n  SELECT FIRST 1 SaveDay FROM RGlobal INTO :KEEP;\n  KEEP = ") +
        keepingDaysSql(QStringLiteral("KEEP")) + QStringLiteral(";\n  LATEST = DATEADD(-KEEP DAY TO CAST(") +
        sqlDateTime(limit.now) + QStringLiteral(" AS TIMESTAMP));\n  IF (CUT > LATEST) THEN CUT = LATEST;\n") +
        QStringLiteral("  DELETE FROM Enter WHERE InTime < :CUT and not ") + OpenStayOf.arg(QStringLiteral("Enter.Seq")) +
        rows + QStringLiteral("  IF (ROW_COUNT > N) THEN N = ROW_COUNT;\n") +
        QStringLiteral("  DELETE FROM Cash WHERE ATime < :CUT and not ") + OpenStayOf.arg(QStringLiteral("Cash.ESeq")) +
        rows + QStringLiteral("  IF (ROW_COUNT > N) THEN N = ROW_COUNT;\n") +
        QStringLiteral("  DELETE FROM Room WHERE ATime < :CUT") + rows +
        QStringLiteral("  IF (ROW_COUNT > N) THEN N = ROW_COUNT;\n  SUSPEND;\nEND");
    try {
        Transaction tx(list.db());
        const DbResult r = tx.exec(sql);
        tx.commit();
        return !r.isEmpty() && r.value(0, 0).toInt() >= StepRows;
    } catch (const DbError& e) {
        list.noteSilentFailure(sql, e);
        return false; // tried again at the next purge
    }
}

Limit limitNow(const RoomList& list) { return {Clock::now(), list.settingsRecord->keepingDays}; }

void continuePurge(RoomList& list, const Limit& limit, std::function<void()> done) {
    if (!purgeStep(list, limit)) {
        if (done) done();
        return;
    }
    // The board's frames, ticks and clicks run between two steps.
    QTimer::singleShot(0, &list, [&list, limit, done = std::move(done)]() mutable { continuePurge(list, limit, std::move(done)); });
}
}

void purgeAll(RoomList& list) {
    const Limit limit = limitNow(list);
    while (purgeStep(list, limit)) {
    }
}

void purgeInSteps(RoomList& list, std::function<void()> done) { continuePurge(list, limitNow(list), std::move(done)); }
}
