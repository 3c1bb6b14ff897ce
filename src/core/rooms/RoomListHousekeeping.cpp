// The minute tick and the reset of records.
#include "core/rooms/Room.h"
#include "core/base/SqlLiterals.h"
#include "core/base/BusinessDay.h"
#include "core/rooms/RoomList.h"
#include "core/rooms/StoredRooms.h"
#include "core/rooms/RecordPurge.h"
#include "core/rooms/SettingsStore.h"
#include "core/rooms/DayUseLimit.h"
#include <QTimer>
#include <algorithm>
#include <iterator>

namespace {
constexpr int64_t MsPerMinute = 60000;
constexpr int64_t MaxCatchUpMinutes = 24 * 60;
// Rounds down for times before the epoch too: -1 ms has remainder -1, which becomes 59999, and the
// result is -60000 rather than 0.
DateTime minuteOf(DateTime t) { return DateTime::fromMs(t.ms() - ((t.ms() % MsPerMinute) + MsPerMinute) % MsPerMinute); }
int minuteOfDay(DateTime t) { return t.hour() * 60 + t.minute(); }
}

// ------------------------------------------------------------------ operation scope

RoomList::OperationScope::OperationScope(RoomList& list) : list_(list) { ++list_.operationDepth_; }

// An inner scope only lowers the depth; the outermost one runs the queue. An exception must not
// escape a task, since leaving a destructor that way ends the program.
RoomList::OperationScope::~OperationScope() {
    if (--list_.operationDepth_ > 0) return;
    // Run what waited, in arrival order; a task may queue more.
    while (list_.operationDepth_ == 0 && !list_.idleTasks_.empty()) {
        // The task leaves the queue before it runs: it may open a scope of its own, whose end
        // works through the same queue.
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
    // At 10:15:42.300 this is 42300, so the timer runs 17720 ms and is due at 10:16:00.020, just
    // past the change of minute.
    const int64_t intoMinute = ((Clock::now().ms() % MsPerMinute) + MsPerMinute) % MsPerMinute;
    minuteTimer_.start(int(MsPerMinute - intoMinute + 20));
}

void RoomList::minuteTick() {
    if (busy()) { // a modal message is up: handle the minutes once it is gone
        // The single-shot timer is not restarted on this path; the queued call does that when it
        // runs.
        runWhenIdle([this] { minuteTick(); });
        return;
    }
    const DateTime now = minuteOf(Clock::now());
    if (!settingsStore_->loaded()) {
        // Settings never read hold zeros: the minutes pass without housekeeping.
        lastMinute_ = now;
        // With a fixed clock a timer that has fired stays off, while one still pending is started
        // afresh.
        if (minuteTimer_.isActive() || !Clock::isFixed()) scheduleNextTick();
        return;
    }
    // If the clock goes back from 10:30 to 10:10, this stores 10:09 and only 10:10 is handled now.
    // A second call within the same minute finds m later than now and handles nothing.
    if (!lastMinute_.isSet() || now < lastMinute_) lastMinute_ = now.addMs(-MsPerMinute); // first tick, clock set back
    DateTime m = lastMinute_.addMs(MsPerMinute);
    // After a gap of three days the loop starts 24 hours before now, so it still meets each time
    // of day without replaying the whole gap.
    if ((now.ms() - m.ms()) / MsPerMinute > MaxCatchUpMinutes) m = now.addMs(-MaxCatchUpMinutes * MsPerMinute);
    for (; m <= now; m = m.addMs(MsPerMinute)) {
        // Set before the work, so that an exception from handleMinute does not make the next call
        // repeat this minute.
        lastMinute_ = m;
        handleMinute(m);
    }
    for (auto& r : rooms_) r->view().refreshTimes();
    observer().minuteTicked();
    if (minuteTimer_.isActive() || !Clock::isFixed()) scheduleNextTick();
}

// Expects a whole minute, because the times below are rounded down and compared for equality.
// During catch-up m lies in the past, so nothing here may use the clock in its place.
void RoomList::handleMinute(DateTime m) {
    if (!settingsStore_->loaded()) return;
    for (auto& r : rooms_) {
        // An actionTime of 07:00:30 matches the 07:00 tick.
        if (r->actionTime.isSet() && minuteOf(r->actionTime) == m) {
            observer().announce(*r, Announcement::MorningCall);
            observer().statusLine(r->roomNumber, RoomAction::MorningCall);
        }
        // Day-use limit: announced once, in the minute it is reached.
        if (r->statusCode == RoomStatus::DayUse && settingsRecord->dayUseLimit > 0 && dayUseLimitMinute(r->statusTime, settingsRecord->dayUseLimit) == m)
            observer().announce(*r, Announcement::DayUseOver);
    }
    const int hm = minuteOfDay(m);
    // Only the time of day of closingTime counts. The zeros go to the record, the settings row and
    // the stored copy, so that a later fallback does not bring the old counts back.
    if (hm == minuteOfDay(settingsRecord->closingTime)) {
        settingsRecord->dayUseCount = 0;
        settingsRecord->overnightCount = 0;
        settingsStore_->set(QStringLiteral("RestCnt"), QStringLiteral("0"));
        settingsStore_->set(QStringLiteral("SleepCnt"), QStringLiteral("0"));
        stored_->keepCounters(*settingsRecord);
        observer().countersChanged();
    }
    // 300 minutes after midnight is 05:00. The observer is told through the callback handed to the
    // purge, not after this call returns.
    if (hm == 5 * 60) RecordPurge::purgeInSteps(*this, [this] { observer().recordsPurged(); });
    if (isFlagOn(settingsRecord->autoOvernight)) {
        // If both times fall on the same minute, the overnight change wins and the day-use change
        // is not made.
        if (hm == minuteOfDay(settingsRecord->overnightFrom)) setVacantRoomsOvernight();
        else if (hm == minuteOfDay(settingsRecord->dayUseFrom)) setVacantRoomsDayUse();
    }
}

// ------------------------------------------------------------------ purge and reset

namespace {
// Some tables keep their low-numbered rows: the operator accounts (Emp 1 to 4), Goods up to 10,
// the placeholder members up to 8, and RStatus rows with an RIndex of 0 or less.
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
    // The settings statement joins the same list as the deletes, so that one call writes them
    // together.
    QStringList statements{SettingsStore::resetStatement(now)};
    statements += resetAllDataStatements();
    // On a false result the rooms and the settings record in memory are left as they were.
    if (!tryWriteAll(statements)) return false;
    freeRooms();
    settingsStore_->factoryValuesWritten();
    return true;
}
