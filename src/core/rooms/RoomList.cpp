#include "core/rooms/RoomList.h"
#include "core/db/SchemaVersion.h"
#include "core/settings/LocalSettings.h"
#include "core/rooms/Room.h"
#include "core/rooms/RoomEvent.h"
#include "core/rooms/StoredRooms.h"

TRoomList::TRoomList(const QString& hostPrefix, const QString& programDir, QObject* parent)
    : QObject(parent), Global(new TGlobal(this)), programDir_(programDir) {
    database_ = std::make_unique<Database>(DatabaseName(hostPrefix, programDir),
                                           LocalSettings::databaseUser(), LocalSettings::databasePassword());
    watchConnection();
    startMinuteTimer();
}

TRoomList::TRoomList(std::unique_ptr<Database> database, const QString& programDir, QObject* parent)
    : QObject(parent), Global(new TGlobal(this)), programDir_(programDir), database_(std::move(database)) {
    watchConnection();
    startMinuteTimer();
}

void TRoomList::watchConnection() {
    stored_ = std::make_unique<StoredRooms>();
    connection_ = std::make_unique<ConnectionState>(*database_);
    // Changes nothing, yet is stored: proof that the file takes writes again.
    connection_->setWriteProbe(QStringLiteral("Update RGlobal Set Net = Net"));
    // What the board showed while nothing could be stored may be what failed.
    connect(connection_.get(), &ConnectionState::recovering, this, &TRoomList::ReloadAllRooms);
}

void TRoomList::startMinuteTimer() {
    // The tick follows the clock's minutes; the minute the list is made in counts as handled.
    minuteTimer_.setSingleShot(true);
    connect(&minuteTimer_, &QTimer::timeout, this, &TRoomList::MinuteTick);
    lastMinute_ = TDateTime::fromMs(Clock::now().ms() - Clock::now().ms() % 60000);
    scheduleNextTick();
}

TRoomList::~TRoomList() {
    minuteTimer_.stop();
    FreeRooms();
    connection_.reset();
    database_->close();
    delete Global;
}

QString TRoomList::DatabaseName(const QString& hostPrefix, const QString& programDir) {
    if (!hostPrefix.isEmpty()) return hostPrefix + QStringLiteral("data/innboard.gdb");
    const QString file = programDir + QStringLiteral("data/innboard.gdb");
    const QString host = LocalSettings::databaseHost();
    return host.isEmpty() ? file : host + u':' + file;
}

bool TRoomList::tryWrite(const QString& sql) {
    if (!events_.empty()) return eventWrite(sql, false);
    try {
        database_->write(sql);
        return true;
    } catch (const DbError& e) {
        LogSilentFailure(sql, e);
        ++failedWrites_;
        return false;
    }
}

bool TRoomList::tryWriteAll(const QStringList& statements) {
    if (!events_.empty()) {
        for (const QString& sql : statements) eventWrite(sql, false);
        return true;
    }
    try {
        database_->writeAll(statements);
        return true;
    } catch (const DbError& e) {
        LogSilentFailure(statements.join(QStringLiteral(";\n")), e);
        ++failedWrites_;
        return false;
    }
}

bool TRoomList::eventWrite(const QString& sql, bool quiet) {
    OpenEvent& e = *events_.back();
    if (!e.failed) {
        try {
            e.tx->exec(sql);
            return true;
        } catch (const DbError& err) {
            LogSilentFailure(sql, err);
            ++failedWrites_;
            e.failed = true;
        }
    }
    if (quiet) return false;
    throw EventAborted();
}

bool TRoomList::writeOrFail(const QString& sql) {
    return events_.empty() ? tryWrite(sql) : eventWrite(sql, true);
}

void TRoomList::LoadAll(bool createRooms, const Progress& progress) {
    struct Step {
        int percent;
        const char* progressText;
        const char* failure;
        std::function<void()> run;
    };
    const Step steps[] = {
        // An older file is brought up to date before anything reads it.
        {20, "글로벌 데이터 읽는 중...", "글로벌 데이터 읽는데 실패하였습니다.", [this] { UpgradeSchema(db()); LoadSettings(); }},
        {0, nullptr, "이미지 데이터 읽는데 실패하였습니다.", [this] { LoadDoorImages(Global->RHeight); }},
        {30, "객실 데이터 읽는 중...", "객실 데이터 읽는데 실패하였습니다.", [this, createRooms] { LoadRooms(createRooms); }},
        {50, "사용자 데이터 읽는 중...", "사용자 데이터 읽는데 실패하였습니다.", [this] { LoadEmployees(); }},
        {55, "사용자 데이터 읽는 중...", "사용자2 데이터 읽는데 실패하였습니다.", [this] { LoadOperators(); }},
        {60, "고객 데이터 읽는 중...", "고객 데이터 읽는데 실패하였습니다.", [this] { LoadCustomers(); }},
    };
    for (const Step& step : steps) {
        if (progress && step.progressText) progress(step.percent, QString::fromUtf8(step.progressText));
        try {
            step.run();
        } catch (const SchemaTooNew& e) {
            throw LoadError(e.message, QString());
        } catch (const DbError& e) {
            throw LoadError(QString::fromUtf8(step.failure), e.text);
        } catch (const std::exception& e) {
            throw LoadError(QString::fromUtf8(step.failure), QString::fromUtf8(e.what()));
        }
    }
}
