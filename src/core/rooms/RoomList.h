#pragma once
// RoomList: the one data-access object of the system. It owns the database
// connection and the settings record; its operations live in files by
// feature (RoomList*.cpp).
#include "core/db/ConnectionState.h"
#include "core/db/Database.h"
#include "core/db/WriteBatch.h"
#include "core/settings/SettingsRecord.h"
#include "core/settings/Lookups.h"
#include "core/settings/Session.h"
#include "core/rooms/RoomCodes.h"
#include "core/rooms/SettingsStore.h"
#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <functional>
#include <QTimer>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

// A failed loading step: the fixed message of the step, and what went wrong.
class LoadError : public std::runtime_error {
public:
    LoadError(const QString& message, const QString& detail)
        : std::runtime_error(message.toStdString()), message(message), detail(detail) {}
    QString message, detail;
};

class Room;

// A numbered record error ("001", "002", "003"): shown to the operator by the
// room operation that met it.
class RecordError : public std::runtime_error {
public:
    explicit RecordError(const QString& message) : std::runtime_error(message.toStdString()), message(message) {}
    QString message;
};

// What the room list and its rooms tell the board. Every method has a
// do-nothing default so that the domain runs without any window.
class RoomListObserver {
public:
    virtual ~RoomListObserver() = default;
    virtual void countersChanged() {}                                   // time window redraws its counters
    virtual void roomCreated(Room& room) { (void)room; }               // the board makes its tile
    virtual void roomsFreeing() {}                                      // the board drops its tiles
    virtual void statusLine(const QString& num, RoomAction action) { (void)num; (void)action; } // status list
    virtual void countAction(RoomAction action) { (void)action; }       // day counters
    virtual void announce(Room& room, Announcement what) { (void)room; (void)what; } // voice
    // Reservation dialog for a room: true when it closed with OK; `arrival`
    // then holds the chosen date and time of arrival.
    virtual bool reserveDialog(Room& room, DateTime date, int mode, DateTime& arrival) {
        (void)room; (void)date; (void)mode; (void)arrival;
        return false;
    }
    // A room event was rolled back: nothing of it is stored and the room
    // shows what is. `what` names what was lost ("대실", "추가요금").
    virtual void eventNotStored(Room& room, const QString& what) { (void)room; (void)what; }
    virtual void minuteTicked() {}
    virtual void recordsPurged() {} // after the early-morning purge: time for the daily backup
};

// Columns of the RStatus row; Money is TotalMoney, OutMoney and InMoney.
namespace StatusColumn {
enum : unsigned {
    Status = 1u << 0, InType = 1u << 1, DoorClose = 1u << 2, InTime = 1u << 3, STime = 1u << 4, ATime = 1u << 5,
    Comm = 1u << 6, ESeq = 1u << 7, RAction = 1u << 8, Money = 1u << 9,
};
}
// The sets the room operations write.
namespace StatusColumns {
using namespace StatusColumn;
constexpr unsigned checkIn = Status | InType | InTime | STime | Comm | ESeq | RAction | Money; // a new stay
constexpr unsigned Reset = Status | InType | InTime | STime | ATime | Comm | RAction | Money;   // a stay ended
constexpr unsigned Charge = Status | InType | Comm | RAction | Money;                            // in-type or money change
constexpr unsigned Time = Status | STime | Comm | RAction;                                       // status change
constexpr unsigned Door = DoorClose | Comm | RAction;
}

class StoredRooms;
class RoomList : public QObject {
    Q_OBJECT
public:
    // hostPrefix: "" for the local file, else the remote database host prefix.
    RoomList(const QString& hostPrefix, const QString& programDir, QObject* parent = nullptr);
    // On a connection the caller has opened already (remote client mode
    // opens it within a time bound before anything else runs).
    RoomList(std::unique_ptr<Database> database, const QString& programDir, QObject* parent = nullptr);
    ~RoomList() override;

    static QString databaseName(const QString& hostPrefix, const QString& programDir);

    Database& db() { return *database_; }
    // Whether the database can be written; it reads every room back by
    // itself when writing works again after an outage.
    ConnectionState& connection() { return *connection_; }
    SettingsRecord* settingsRecord;
    const QString& programDir() const { return programDir_; }

    // Mode and operator of this run: the program's own session once the
    // composition root hands it over, else one of the list's own (tests).
    Session& session() const { return *session_; }
    void useSession(Session& session) { session_ = &session; }
    // The lists the screens pick names from, held the same way.
    Lookups& lookups() const { return *lookups_; }
    void useLookups(Lookups& lookups) { lookups_ = &lookups; }

    void setObserver(RoomListObserver* o) { observer_ = o; }
    RoomListObserver& observer() { return observer_ ? *observer_ : noObserver_; }

    // Write pattern for the writes whose failure the system does not report:
    // rolled back, logged to stderr, false returned.
    bool tryWrite(const QString& sql);
    bool tryWriteAll(const QStringList& statements);
    int failedWrites() const { return failedWrites_; } // grows with every failed write
    void noteSilentFailure(const QString& sql, const DbError& e); // logged and counted as a failed write

    // Loading sequence of start-up. Throws LoadError with the failed step's message.
    using Progress = std::function<void(int percent, const QString& text)>;
    void loadAll(bool createRooms, const Progress& progress = {});

    // The settings row and its record.
    SettingsStore& settingsStore() { return *settingsStore_; }

    // Rooms: position i holds RIndex i + 1.
    int count() const { return int(rooms_.size()); }
    Room* roomAt(int i) const { return rooms_.at(size_t(i)).get(); }
    Room* roomByIndex(int rIndex) const; // nullptr when out of range
    void loadDoorImages(int tileHeight);
    QString doorOpenImage, doorCloseImage; // files the tiles draw
    void loadRooms(bool create);
    void freeRooms();

    // Room configuration and rates.
    void insertRoomConfig(const QStringList& nameValuePairs);
    void updateRoomConfig(const QStringList& nameValuePairs);
    void setRoomConfigField(const QString& column, const QString& value, int rIndex);
    void insertRoomRates(int rIndex);
    void updateRoomRates(int rIndex, int rest, int wRest, int sleep, int wSleep);

    // Operations on all rooms.
    void setViewOption(int n);
    void filterRooms(int kind);
    void setVacantRoomsOvernight();
    void setVacantRoomsDayUse();
    void restoreVacantRooms();

    // Stay, status and event records.
    int insertStay(const Room& r);   // new Seq; RecordError 001
    void updateStay(const Room& r);  // RecordError 003
    void closeStay(const Room& r);
    void setStayColumn(const QString& column, const QString& value, int eSeq);
    void insertRoomStatus(int rIndex);
    // The one writer of a room's status row: the columns named (StatusColumn
    // bits, or one of the StatusColumns sets) from the room's fields. False
    // when the write failed (rolled back and logged).
    bool writeStatus(const Room& r, unsigned columns);
    void writeDoor(const Room& r);   // StatusColumns::Door; RecordError 002
    void setStatusColumn(const QString& column, const QString& value, const QString& rIndex);
    RoomAction reloadRoomStatus(int rIndex);
    // Reads the room back as the database has it (status row, open stay,
    // configuration), with the day counters; repaints its tile. Never throws:
    // it runs after a failed room event.
    void restoreRoom(Room& r);
    void reloadAllRooms(); // every room and the counters as stored; tiles and doors repainted
    // The same read that throws (DbError) and returns the stored RAction: a
    // remote client follows the front desk with it, stay and guest included.
    RoomAction reloadRoom(Room& r);
    // Inside the room's open event, under a RoomGuard of the room: locks the
    // room's RStatus row and throws RoomChanged (the guard marked refused)
    // unless the stored room is still what the guard saw. Nothing without a guard.
    void checkRoomAsSeen(Room& r);
    // After the room's event was committed: what it wrote is what its guard sees.
    void seenAsWritten(Room& r);
    bool inRoomEvent(const Room& r) const; // an event of this room is open
    // Runs `task` once the room event now open is stored (its transaction,
    // or the batch that holds it, committed); at once when no event is open.
    // A rolled-back event drops its tasks. What must never take a room event
    // down with it (the day counters) goes this way.
    void whenCommitted(std::function<void()> task);
    void appendRoomEvent(const Room& r);
    void writeRoomMoney(int totalMoney, int outMoney, int rIndex);

    // Housekeeping.
    void minuteTick();        // runs once per clock minute
    void handleMinute(DateTime minute);
    bool reinitializeAll();
    bool resetAllData();
    DateTime lastHandledMinute() const { return lastMinute_; }

    int markedRoom = 0;

    // A room operation may show a modal message, whose event loop would let
    // timer ticks and serial data in: those wait until the operation ends and
    // then run in the order they came. Menus and dialogs hold nothing: they
    // take a RoomGuard instead, and their saves check the room.
    class OperationScope {
    public:
        explicit OperationScope(RoomList& list);
        ~OperationScope();
    private:
        RoomList& list_;
    };
    bool busy() const { return operationDepth_ > 0; }

    // The time a room event happened: the arrival of the controller's frame
    // being applied (EventTime), else the clock. Rates, times and rows of
    // room events take it. A frame's events are never checked against a
    // RoomGuard: they happen to the room as it is.
    DateTime now() const { return eventTimes_.empty() ? Clock::now() : eventTimes_.back(); }
    class EventTime {
    public:
        EventTime(RoomList& list, DateTime at) : list_(list) { list_.eventTimes_.push_back(at); }
        ~EventTime() { list_.eventTimes_.pop_back(); }
    private:
        RoomList& list_;
    };

    // The room events of one serial delivery share one transaction, so that
    // the engine forces its pages to disk once for many events; each event
    // still stands or falls on its own savepoint. The batch commits at the
    // scope's end, before a message is shown and when it has been open for
    // BatchMs; relay notices go out once it is committed. When the commit
    // fails, every room of the batch is read back from the database.
    static constexpr int BatchMs = 100;
    class EventBatch {
    public:
        explicit EventBatch(RoomList& list);
        ~EventBatch();
        void checkpoint(); // commits when the batch has been open for BatchMs
    private:
        RoomList& list_;
        bool owner_ = false;
    };
    // Batches of room events committed so far: a caller learns from it
    // whether what it wrote before a checkpoint is stored.
    int64_t committedBatches() const { return committedBatches_; }
    void runWhenIdle(std::function<void()> task);

private:
    friend class RoomEvent;
    struct OpenEvent {
        Room* room = nullptr;
        std::unique_ptr<Transaction> ownTx; // none inside a batch
        Transaction* tx = nullptr;           // the event's own or the batch's
        QString savepoint;                   // inside a batch
        bool failed = false;
        QString what;             // what the event stores, when the action code does not say it
        std::vector<int> notices; // relay notices, sent once the event is committed
        std::vector<std::function<void()>> committed; // whenCommitted tasks
    };
    std::vector<std::unique_ptr<OpenEvent>> events_; // innermost last
    struct OpenBatch {
        std::unique_ptr<WriteBatch> batch;
        QElapsedTimer age;
        std::vector<int> notices;
        std::vector<Room*> rooms; // whose events it holds
        std::vector<std::pair<Room*, QString>> held; // each event: its room and what it stores
        std::vector<std::function<void()>> committed;  // whenCommitted tasks
    };
    std::unique_ptr<OpenBatch> batch_;
    void beginBatch();
    void commitBatch();
    // A write as part of the open room event; a failure marks the event
    // failed and, unless `quiet`, throws EventAborted.
    bool eventWrite(const QString& sql, bool quiet);
    // Like tryWrite, but inside a room event a failure returns false (the
    // event is failed all the same) so that the caller can raise its own error.
    bool writeOrFail(const QString& sql);
    std::vector<DateTime> eventTimes_;
    // One row of the room query into the room, as a fresh load would have it.
    void storedRoomInto(Room& r, const DbRow& row);
    // Status, InType, DoorClose, InTime, STime, ATime, Comm of an RStatus row,
    // from column `first` on, into the room: the one copy of a status row.
    static void copyStatusColumns(Room& r, const DbRow& v, int first);
    void notifyRelay(int rIndex);
    void copyRoomRow(Room& r, const DbRow& v); // one row of the room query
    void scheduleNextTick();
    void startMinuteTimer();
    std::vector<std::unique_ptr<Room>> rooms_;
    QTimer minuteTimer_;
    DateTime lastMinute_;
    bool hasCaptionColumn_ = false;
    int operationDepth_ = 0;
    int failedWrites_ = 0;
    int64_t committedBatches_ = 0;
    std::vector<std::function<void()>> idleTasks_;

private:
    QString programDir_;
    std::unique_ptr<Database> database_;
    std::unique_ptr<ConnectionState> connection_;
    std::unique_ptr<StoredRooms> stored_; // what a room falls back to when it cannot be read back
    std::unique_ptr<SettingsStore> settingsStore_;
    void watchConnection();
    RoomListObserver* observer_ = nullptr;
    RoomListObserver noObserver_;
    Session ownSession_;
    Session* session_ = &ownSession_;
    Lookups ownLookups_;
    Lookups* lookups_ = &ownLookups_;
};
