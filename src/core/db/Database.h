#pragma once
// Thin wrapper over the Firebird client (OO API). Statements are whole texts in
// CP949 (the connection sets no character set); text columns come back as raw
// bytes and are decoded at the edge with fromCp949.
#include "core/base/DateTime.h"
#include "core/db/DatabaseFault.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>
#include <stdexcept>

class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message, DbFault fault = DbFault::None)
        : std::runtime_error(message.toStdString()), text(message), fault(fault) {}
    QString text;
    DbFault fault; // a cause outside the statement (server gone, disk full, read-only file)
};

class DbValue {
public:
    enum Kind { Null, Int, Float, Text, Stamp };
    DbValue() = default;
    static DbValue ofInt(int64_t v) { DbValue d; d.kind_ = Int; d.i_ = v; return d; }
    static DbValue ofFloat(double v) { DbValue d; d.kind_ = Float; d.f_ = v; return d; }
    static DbValue ofText(QByteArray v) { DbValue d; d.kind_ = Text; d.b_ = std::move(v); return d; }
    static DbValue ofStamp(DateTime v) { DbValue d; d.kind_ = Stamp; d.t_ = v; return d; }

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Null; }
    // Null reads as 0, the empty text or no date, as every loader of the system expects.
    int64_t toInt64() const;
    int toInt() const { return int(toInt64()); }
    double toDouble() const;
    QString toText() const;      // decoded from CP949
    QByteArray toBytes() const;  // the stored bytes
    DateTime toDateTime() const;

private:
    Kind kind_ = Null;
    int64_t i_ = 0;
    double f_ = 0;
    QByteArray b_;
    DateTime t_;
};

using DbRow = QVector<DbValue>;

struct DbResult {
    QStringList columns;
    QVector<DbRow> rows;
    bool isEmpty() const { return rows.isEmpty(); }
    const DbValue& value(int row, int col) const { return rows.at(row).at(col); }
};

class Database;
class WriteBatch;

// One transaction; rolled back when it goes out of scope uncommitted.
class Transaction {
public:
    // Snapshot: the engine's default (concurrency, wait). ReadCommitted sees
    // what other desks committed and gives up on a locked row after a few
    // seconds instead of waiting for ever.
    enum class Isolation { Snapshot, ReadCommitted };
    explicit Transaction(Database& db, Isolation isolation = Isolation::Snapshot);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    DbResult exec(const QString& sql);
    // The same with `?` markers bound to `params` in order: values that come
    // from outside (another database file) never become statement text. A
    // Null value binds SQL NULL.
    DbResult exec(const QString& sql, const QVector<DbValue>& params);
    void commit();
    void rollback();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

class Database {
public:
    // name: a file path (embedded engine) or "host[/port]:path" (server).
    Database(QString name, QString user, QString password);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& name() const { return name_; }
    // Another database file, reached with this connection's account.
    std::unique_ptr<Database> sibling(const QString& otherName) const {
        return std::make_unique<Database>(otherName, user_, password_);
    }
    bool isOpen() const;
    void open();  // statements open the connection themselves when needed
    void close(); // detach; always before the program exits

    // Write pattern: start, execute, commit; on error roll back and throw.
    // While a WriteBatch is open on this database, these four run inside the
    // batch's transaction instead (a failed statement changes nothing) and
    // are committed with it.
    void write(const QString& sql);
    void writeAll(const QStringList& statements); // all in one transaction (or none)
    // Insert ... Returning: the returned row, committed with the insert.
    DbResult writeReturning(const QString& sql);
    // Read pattern: the rows in order; errors travel to the caller.
    DbResult read(const QString& sql);
    // The open batch's transaction, if any.
    Transaction* batchTransaction() const { return batch_; }

    // Told of every error whose cause lies outside the statement (DbFault),
    // on the thread that met it, before the error is thrown.
    using FaultListener = std::function<void(const DbError&)>;
    void setFaultListener(FaultListener listener) { faultListener_ = std::move(listener); }

    // Creates an empty database file (dialect 3, page size 8192).
    // Forced (synchronous) writes stay on in every installation; only scratch
    // databases, such as test copies, may do without them.
    static void create(const QString& name, const QString& user, const QString& password, bool forcedWrites = true);
    // Turns forced writes of a database file on or off; nobody else may be
    // attached. Bulk fills run without them and turn them on again after.
    static void setForcedWrites(const QString& name, const QString& user, const QString& password, bool on);

private:
    friend class Transaction;
    friend class WriteBatch;
    struct Impl;
    std::unique_ptr<Impl> d;
    QString name_, user_, password_;
    Transaction* batch_ = nullptr;
    FaultListener faultListener_;
    DbError failure(const void* status) const; // the error of an engine status, told to the listener
};

// The database client shuts every connection down by itself when SIGINT or
// SIGTERM comes; a program that stops in its own order (settings saved, then
// detached) refuses that shutdown with this.
void refuseClientShutdownOnSignals();

// Logs a write that the system lets fail silently: the operator is not
// interrupted, but the failure is never invisible.
void logSilentFailure(const QString& sql, const DbError& e);
