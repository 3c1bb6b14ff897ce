#pragma once
// Many small writes in one transaction: the engine forces its pages to disk
// once for the whole batch instead of once for every write. While the batch
// is open, the database's own write and read calls run inside it, so that a
// read sees what the batch wrote and no write of ours ever waits for a row
// that the batch holds. Parts that must stand or fall on their own mark a
// savepoint and release it, or roll back to it.
#include "core/db/Database.h"

class WriteBatch {
public:
    explicit WriteBatch(Database& db); // DbError when no transaction can be started
    ~WriteBatch();                     // rolls back what was not committed
    WriteBatch(const WriteBatch&) = delete;
    WriteBatch& operator=(const WriteBatch&) = delete;

    Transaction& transaction() { return *tx_; }
    // Commits everything; the batch is closed afterwards, whatever happens
    // (DbError: nothing of it was stored).
    void commit();

    void mark(const QString& savepoint);
    void release(const QString& savepoint);
    void undoTo(const QString& savepoint);

private:
    void close();
    Database& db_;
    std::unique_ptr<Transaction> tx_;
};
