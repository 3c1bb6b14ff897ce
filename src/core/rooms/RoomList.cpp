/*
 * Builds and tears down the object that owns the database connection, the settings record and the
 * rooms, runs the start-up load, and holds the write functions that the room operations call. A
 * write takes one of two paths: with no room event open it goes straight to the database and a
 * failure comes back as false; with one open it joins the innermost event's transaction, where a
 * failure marks the event failed. The load runs in a fixed order of steps, since later ones use
 * what earlier ones have read.
 */
#include "core/rooms/RoomList.h"
#include "core/db/SchemaVersion.h"
#include "core/settings/LocalSettings.h"
#include "core/rooms/Room.h"
#include "core/rooms/RoomEvent.h"
#include "core/rooms/SettingsStore.h"
#include "core/rooms/StoredRooms.h"

RoomList::RoomList(const QString& hostPrefix, const QString& programDir, QObject* parent)
    : QObject(parent), settingsRecord(new SettingsRecord(this)), programDir_(programDir) {
    database_ = std::make_unique<Database>(databaseName(hostPrefix, programDir),
                                           LocalSettings::databaseUser(), LocalSettings::databasePassword());
    watchConnection();
    startMinuteTimer();
}

RoomList::RoomList(std::unique_ptr<Database> database, const QString& programDir, QObject* parent)
    : QObject(parent), settingsRecord(new SettingsRecord(this)), programDir_(programDir), database_(std::move(database)) {
    watchConnection();
    startMinuteTimer();
}

// Needs database_ in place, because ConnectionState is built on a reference to it. SettingsStore
// likewise keeps to the StoredRooms made just before it.
void RoomList::watchConnection() {
    stored_ = std::make_unique<StoredRooms>();
    settingsStore_ = std::make_unique<SettingsStore>(*this, *stored_);
    connection_ = std::make_unique<ConnectionState>(*database_);
    // Changes nothing, yet is stored: proof that the file takes writes again.
    connection_->setWriteProbe(QStringLiteral("Update RGlobal Set Net = Net"));
    // What the board showed while nothing could be stored may be what failed.
    connect(connection_.get(), &ConnectionState::recovering, this, &RoomList::reloadAllRooms);
}

void RoomList::startMinuteTimer() {
    // The tick follows the clock's minutes; the minute the list is made in counts as handled.
    minuteTimer_.setSingleShot(true);
    connect(&minuteTimer_, &QTimer::timeout, this, &RoomList::minuteTick);
    // Rounds down to the whole minute: a list made at 10:15:42 stores 10:15:00, so 10:16 is the
    // first minute handled.
    lastMinute_ = DateTime::fromMs(Clock::now().ms() - Clock::now().ms() % 60000);
    scheduleNextTick();
}

RoomList::~RoomList() {
    minuteTimer_.stop();
    freeRooms();
    // ConnectionState was built on the database, so it goes before the database is closed.
    connection_.reset();
    database_->close();
    delete settingsRecord;
}

QString RoomList::databaseName(const QString& hostPrefix, const QString& programDir) {
    // The prefix is joined without a separator, so it must bring its own: "host:" gives
    // "host:data/innboard.gdb". The same holds for programDir and its closing slash.
    if (!hostPrefix.isEmpty()) return hostPrefix + QStringLiteral("data/innboard.gdb");
    const QString file = programDir + QStringLiteral("data/innboard.gdb");
    const QString host = LocalSettings::databaseHost();
    return host.isEmpty() ? file : host + u':' + file;
}

void RoomList::noteSilentFailure(const QString& sql, const DbError& e) {
    logSilentFailure(sql, e);
    ++failedWrites_;
}

bool RoomList::tryWrite(const QString& sql) {
    // Inside an event a failure leaves as EventAborted, so a caller sees false only when no event
    // is open.
    if (!events_.empty()) return eventWrite(sql, false);
    try {
        database_->write(sql);
        return true;
    } catch (const DbError& e) {
        logSilentFailure(sql, e);
        ++failedWrites_;
        return false;
    }
}

bool RoomList::tryWriteAll(const QStringList& statements) {
    if (!events_.empty()) {
        // The first failing statement throws out of the loop, so reaching the return means that
        // all of them ran.
        for (const QString& sql : statements) eventWrite(sql, false);
        return true;
    }
    try {
        database_->writeAll(statements);
        return true;
    } catch (const DbError& e) {
        logSilentFailure(statements.join(QStringLiteral(";\n")), e);
        ++failedWrites_;
        return false;
    }
}

bool RoomList::eventWrite(const QString& sql, bool quiet) {
    OpenEvent& e = *events_.back();
    // Once a write has failed, later ones of the same event are not sent to the database; they
    // fail at once. Callers must make sure that an event is open, as events_.back() needs one.
    if (!e.failed) {
        try {
            e.tx->exec(sql);
            return true;
        } catch (const DbError& err) {
            logSilentFailure(sql, err);
            ++failedWrites_;
            e.failed = true;
        }
    }
    if (quiet) return false;
    throw EventAborted();
}

bool RoomList::writeOrFail(const QString& sql) {
    return events_.empty() ? tryWrite(sql) : eventWrite(sql, true);
}

void RoomList::loadAll(bool createRooms, const Progress& progress) {
    struct Step {
        int percent;
        const char* progressText;
        const char* failure;
        std::function<void()> run;
    };
    const Step steps[] = {
        // An older file is brought up to date before anything reads it.
        {20, "글로벌 데이터 읽는 중...", "글로벌 데이터 읽는데 실패하였습니다.", [this] { upgradeSchema(db()); settingsStore_->load(); }},
        {0, nullptr, "이미지 데이터 읽는데 실패하였습니다.", [this] { loadDoorImages(settingsRecord->tileHeightSetting); }},
        {30, "객실 데이터 읽는 중...", "객실 데이터 읽는데 실패하였습니다.", [this, createRooms] { loadRooms(createRooms); }},
    };
    // The first failure ends the load, and what earlier steps have read stays. The image step has
    // no text and so reports no progress; it comes after the settings because it takes the tile
    // height from them.
    for (const Step& step : steps) {
        if (progress && step.progressText) progress(step.percent, QString::fromUtf8(step.progressText));
        try {
            step.run();
        } catch (const SchemaTooNew& e) {
            // This error brings its own message, which replaces the fixed text of the step.
            throw LoadError(e.message, QString());
        } catch (const DbError& e) {
            throw LoadError(QString::fromUtf8(step.failure), e.text);
        } catch (const std::exception& e) {
            throw LoadError(QString::fromUtf8(step.failure), QString::fromUtf8(e.what()));
        }
    }
}
