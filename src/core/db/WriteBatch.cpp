/*
 * Opens a transaction and registers it with the database as its current batch until commit,
 * failure or destruction ends it.
 */
#include "core/db/WriteBatch.h"

WriteBatch::WriteBatch(Database& db) : db_(db) {
    tx_ = std::make_unique<Transaction>(db, Transaction::Isolation::ReadCommitted);
    db_.batch_ = tx_.get();
}

WriteBatch::~WriteBatch() { close(); }

void WriteBatch::close() {
    // Cleared before the transaction is destroyed, so the database keeps no dangling pointer;
    // another batch's registration is left alone.
    if (db_.batch_ == tx_.get()) db_.batch_ = nullptr;
    tx_.reset(); // rolled back unless committed
}

void WriteBatch::commit() {
    if (!tx_) return;
    try {
        tx_->commit();
    } catch (const DbError&) {
        close();
        throw;
    }
    close();
}

// The savepoint calls need a batch that is still open.
void WriteBatch::mark(const QString& savepoint) { tx_->exec(QStringLiteral("Savepoint ") + savepoint); }
void WriteBatch::release(const QString& savepoint) { tx_->exec(QStringLiteral("Release Savepoint ") + savepoint + QStringLiteral(" Only")); }
void WriteBatch::undoTo(const QString& savepoint) { tx_->exec(QStringLiteral("Rollback To Savepoint ") + savepoint); }
