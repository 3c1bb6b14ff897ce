#pragma once
// Whether the database can be written, as a state of its own. An error whose
// cause lies outside the statement (DbFault: the server gone, the disk full,
// the file read-only) puts the state down once; it is said once (lost), and
// every RetryMs the state tries again by itself: it reconnects when the
// connection was lost, then proves that the database answers (and, where
// the file refused to be written, that a write is stored). When it does,
// `recovering` lets the owners catch up (read every room again, store what
// was kept meanwhile); only when that went through without a new fault is
// the state up again and `restored` said.
#include "core/db/Database.h"
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class ConnectionState : public QObject {
    Q_OBJECT
public:
    static constexpr int RetryMs = 3000;

    // Listens to the database's faults for as long as it lives.
    explicit ConnectionState(Database& db, QObject* parent = nullptr);
    ~ConnectionState() override;

    bool down() const { return fault_ != DbFault::None; }
    DbFault fault() const { return fault_; }
    // A statement that writes and changes nothing, run to prove that the file
    // takes writes again; without one, an answer to a read is enough.
    void setWriteProbe(const QString& sql) { writeProbe_ = sql; }
    void setRetryMs(int ms) { retry_.setInterval(ms); }
    int retryMs() const { return retry_.interval(); }
    // Outages so far (each said once).
    int outages() const { return outages_; }

    // One attempt now (the timer's): true when the database works again.
    bool retryNow();

    // The texts of the two moments, in the operator's words.
    static QString lostText(DbFault fault, int retryMs, const QString& note = {});
    // A sentence for the lost message: what is done meanwhile with what comes in.
    void setLostNote(const QString& note) { lostNote_ = note; }
    static QString restoredText(int64_t downMs);

signals:
    void lost(const QString& message);     // once per outage, after the failed statement returned
    void recovering();                     // the database answers again: catch up now
    void restored(const QString& message); // caught up: writing works again

private:
    void noteFault(const DbError& e);
    Database& db_;
    DbFault fault_ = DbFault::None;
    bool recovering_ = false;
    bool faultWhileRecovering_ = false;
    int outages_ = 0;
    QString writeProbe_, lostNote_;
    QTimer retry_;
    QElapsedTimer downFor_;
};
