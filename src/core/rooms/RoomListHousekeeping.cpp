// The minute tick and the purge and reset of records.
#include "core/rooms/Room.h"
#include "core/base/SqlLiterals.h"
#include "core/base/BusinessDay.h"
#include "core/rooms/RoomList.h"
#include "core/rooms/StoredRooms.h"
#include "core/rooms/RoomDisplay.h"
#include <QTimer>
#include <algorithm>
#include <iterator>

namespace {
constexpr int64_t MsPerMinute = 60000;
constexpr int64_t MaxCatchUpMinutes = 24 * 60;
DateTime minuteOf(DateTime t) { return DateTime::fromMs(t.ms() - ((t.ms() % MsPerMinute) + MsPerMinute) % MsPerMinute); }
int minuteOfDay(DateTime t) { return t.hour() * 60 + t.minute(); }
// Stays still open in some room, by the status rows every workstation shares.
const QString OpenStayOf = QStringLiteral(
    "exists (select 1 from RStatus s where s.ESeq = %1 and s.Status in (4,5,6,7,8,9,11) and s.ESeq > 0)");
}

// ------------------------------------------------------------------ operation scope

RoomList::OperationScope::OperationScope(RoomList& list) : list_(list) { ++list_.operationDepth_; }

RoomList::OperationScope::~OperationScope() {
    if (--list_.operationDepth_ > 0) return;
    // Run what waited, in arrival order; a task may queue more.
    while (list_.operationDepth_ == 0 && !list_.idleTasks_.empty()) {
        auto task = std::move(list_.idleTasks_.front());
        list_.idleTasks_.erase(list_.idleTasks_.begin());
        task();
    }
}

void RoomList::runWhenIdle(std::function<void()> task) {
    if (busy()) idleTasks_.push_back(std::move(task));
    else task();
}

// ------------------------------------------------------------------ minute tick

void RoomList::scheduleNextTick() {
    const int64_t intoMinute = ((Clock::now().ms() % MsPerMinute) + MsPerMinute) % MsPerMinute;
    minuteTimer_.start(int(MsPerMinute - intoMinute + 20));
}

void RoomList::minuteTick() {
    if (busy()) { // a modal message is up: handle the minutes once it is gone
        runWhenIdle([this] { minuteTick(); });
        return;
    }
    const DateTime now = minuteOf(Clock::now());
    if (!settingsLoaded_) {
        // Settings never read hold zeros: the minutes pass without housekeeping.
        lastMinute_ = now;
        if (minuteTimer_.isActive() || !Clock::isFixed()) scheduleNextTick();
        return;
    }
    if (!lastMinute_.isSet() || now < lastMinute_) lastMinute_ = now.addMs(-MsPerMinute); // first tick, clock set back
    DateTime m = lastMinute_.addMs(MsPerMinute);
    if ((now.ms() - m.ms()) / MsPerMinute > MaxCatchUpMinutes) m = now.addMs(-MaxCatchUpMinutes * MsPerMinute);
    for (; m <= now; m = m.addMs(MsPerMinute)) {
        lastMinute_ = m;
        handleMinute(m);
    }
    for (auto& r : rooms_) r->view().refreshTimes();
    observer().minuteTicked();
    if (minuteTimer_.isActive() || !Clock::isFixed()) scheduleNextTick();
}

void RoomList::handleMinute(DateTime m) {
    if (!settingsLoaded_) return;
    for (auto& r : rooms_) {
        if (r->actionTime.isSet() && minuteOf(r->actionTime) == m) {
            observer().announce(*r, Announcement::MorningCall);
            observer().statusLine(r->roomNumber, RoomAction::MorningCall);
        }
        // Day-use limit: announced once, in the minute it is reached.
        if (r->statusCode == RoomStatus::DayUse && settingsRecord->dayUseLimit > 0 && RoomDisplay::dayUseLimitMinute(r->statusTime, settingsRecord->dayUseLimit) == m)
            observer().announce(*r, Announcement::DayUseOver);
    }
    const int hm = minuteOfDay(m);
    if (hm == minuteOfDay(settingsRecord->closingTime)) {
        settingsRecord->dayUseCount = 0;
        settingsRecord->overnightCount = 0;
        setSetting(QStringLiteral("RestCnt"), QStringLiteral("0"));
        setSetting(QStringLiteral("SleepCnt"), QStringLiteral("0"));
        stored_->keepCounters(*settingsRecord);
        observer().countersChanged();
    }
    if (hm == 5 * 60) purgeOldRecordsInSteps([this] { observer().recordsPurged(); });
    if (isFlagOn(settingsRecord->autoOvernight)) {
        if (hm == minuteOfDay(settingsRecord->overnightFrom)) setVacantRoomsOvernight();
        else if (hm == minuteOfDay(settingsRecord->dayUseFrom)) setVacantRoomsDayUse();
    }
}

// ------------------------------------------------------------------ purge and reset

namespace {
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
}

bool RoomList::purgeStep(const PurgeLimit& limit) {
    const QString rows = QStringLiteral(" ROWS ") + QString::number(PurgeStepRows) + QStringLiteral(";\n");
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
        Transaction tx(db());
        const DbResult r = tx.exec(sql);
        tx.commit();
        return !r.isEmpty() && r.value(0, 0).toInt() >= PurgeStepRows;
    } catch (const DbError& e) {
        logSilentFailure(sql, e);
        ++failedWrites_;
        return false; // tried again at the next purge
    }
}

RoomList::PurgeLimit RoomList::purgeLimit() const { return {Clock::now(), settingsRecord->keepingDays}; }

void RoomList::purgeOldRecords() {
    const PurgeLimit limit = purgeLimit();
    while (purgeStep(limit)) {
    }
}

void RoomList::purgeOldRecordsInSteps(std::function<void()> done) { continuePurge(purgeLimit(), std::move(done)); }

void RoomList::continuePurge(const PurgeLimit& limit, std::function<void()> done) {
    if (!purgeStep(limit)) {
        if (done) done();
        return;
    }
    // The board's frames, ticks and clicks run between two steps.
    QTimer::singleShot(0, this, [this, limit, done = std::move(done)]() mutable { continuePurge(limit, std::move(done)); });
}

namespace {
QStringList resetAllDataStatements() {
    return {QStringLiteral("Delete From Cash"),          QStringLiteral("Delete From Emp Where SEQ > 4"),
            QStringLiteral("Delete From EmpWork"),       QStringLiteral("Delete From Enter"),
            QStringLiteral("Delete From Expense"),       QStringLiteral("Delete From Goods Where SEQ > 10"),
            QStringLiteral("Delete From KReserve"),      QStringLiteral("Delete From Member Where SEQ > 8"),
            QStringLiteral("Delete From PCTime"),        QStringLiteral("Delete From RConfig"),
            QStringLiteral("Delete From RMoney"),        QStringLiteral("Delete From Room"),
            QStringLiteral("Delete From RStatus Where RIndex > 0"), QStringLiteral("Delete From Schedule")};
}
}

bool RoomList::resetAllData() { return tryWriteAll(resetAllDataStatements()); }

bool RoomList::reinitializeAll() {
    // Settings and data go together or not at all; the rooms stay until both are written.
    const QString now = sqlDateTime(Clock::now());
    QStringList statements{resetSettingsStatement(now)};
    statements += resetAllDataStatements();
    if (!tryWriteAll(statements)) return false;
    freeRooms();
    settingsRecord->applyFactoryValues();
    settingsLoaded_ = true;
    return true;
}
