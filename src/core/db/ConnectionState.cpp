#include "core/db/ConnectionState.h"
#include <algorithm>
#include <cstdio>

ConnectionState::ConnectionState(Database& db, QObject* parent) : QObject(parent), db_(db) {
    retry_.setInterval(RetryMs);
    connect(&retry_, &QTimer::timeout, this, [this] { retryNow(); });
    db_.setFaultListener([this](const DbError& e) { noteFault(e); });
}

ConnectionState::~ConnectionState() { db_.setFaultListener({}); }

void ConnectionState::noteFault(const DbError& e) {
    if (recovering_) {
        // Trying again or catching up failed: the outage goes on, and is not said again.
        faultWhileRecovering_ = true;
        fault_ = e.fault;
        return;
    }
    if (down()) {
        fault_ = e.fault; // the latest cause is the one to mend
        return;
    }
    fault_ = e.fault;
    ++outages_;
    downFor_.start();
    fprintf(stderr, "database: cannot write (%s); trying again every %d s\n", qPrintable(e.text), retry_.interval() / 1000);
    // Told after the statement that met the fault has unwound: the operator's
    // message never opens inside a transaction.
    const QString message = lostText(fault_, retry_.interval(), lostNote_);
    QMetaObject::invokeMethod(this, [this, message] {
        if (!down()) return;
        emit lost(message);
        if (!retry_.isActive()) retry_.start();
    }, Qt::QueuedConnection);
}

bool ConnectionState::retryNow() {
    if (!down()) {
        retry_.stop();
        return true;
    }
    if (db_.batchTransaction()) return false; // a batch is still being unwound: next time
    // A broken connection is dropped and made anew; a refused file keeps its
    // connection, which takes writes again once the file does.
    const DbFault was = fault_;
    if (was == DbFault::ConnectionLost) db_.close();
    recovering_ = true;
    faultWhileRecovering_ = false;
    try {
        Transaction t(db_, Transaction::Isolation::ReadCommitted); // never waits long for a row
        t.exec(writeProbe_.isEmpty() || was == DbFault::ConnectionLost ? QStringLiteral("Select 1 From RDB$Database")
                                                                       : writeProbe_);
        t.commit();
    } catch (const DbError& e) {
        // The fault listener has seen it when it was one of ours; anything
        // else (a server that refuses us for now) waits all the same.
        if (e.fault == DbFault::None) faultWhileRecovering_ = true;
    }
    if (!faultWhileRecovering_) {
        // Catching up writes as usual; a fault meanwhile puts the state down again.
        fault_ = DbFault::None;
        emit recovering();
    }
    recovering_ = false;
    if (faultWhileRecovering_) {
        if (fault_ == DbFault::None) fault_ = was;
        return false;
    }
    retry_.stop();
    const int64_t ms = downFor_.elapsed();
    fprintf(stderr, "database: writing works again after %lld s\n", static_cast<long long>(ms / 1000));
    emit restored(restoredText(ms));
    return true;
}

QString ConnectionState::lostText(DbFault fault, int retryMs, const QString& note) {
    return QStringLiteral("데이터베이스를 사용할 수 없습니다: %1.\n").arg(dbFaultText(fault)) +
           (note.isEmpty() ? QString() : note + u'\n') +
           QStringLiteral("%1초마다 다시 시도합니다.").arg(std::max(1, retryMs / 1000));
}

QString ConnectionState::restoredText(int64_t downMs) {
    return QStringLiteral("데이터베이스에 다시 저장할 수 있습니다(%1초 동안 중단). 모든 객실을 다시 읽었습니다.")
        .arg(std::max<int64_t>(1, (downMs + 500) / 1000));
}
