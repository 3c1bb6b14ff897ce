/*
 * Runs SQL through the Firebird client and turns its rows into DbValue objects. The statement
 * methods of Database go through a Transaction of their own, or through the open batch's when
 * there is one. The Transaction opens the connection when needed, and its exec prepares the text,
 * binds the parameters and decodes the rows. Engine errors met while connecting, executing or
 * committing pass through Database::failure, which classifies them and tells the fault listener
 * before the DbError is thrown. Errors while detaching or rolling back are only logged, because
 * those steps also run from destructors.
 */
#include "core/db/Database.h"
#include "core/base/Cp949.h"
#include <firebird/Interface.h>
#include <ibase.h>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <vector>

using namespace Firebird;

namespace {
// Fetched on the first call and kept in the static for the rest of the process.
IMaster* master() {
    static IMaster* m = fb_get_master_interface();
    return m;
}

// Text beyond the 2048-byte buffer is cut off. The cast is there because formatStatus takes a
// non-const status.
QString statusText(const IStatus* status) {
    char buf[2048];
    master()->getUtilInterface()->formatStatus(buf, sizeof buf, const_cast<IStatus*>(status));
    return fromCp949(QByteArray(buf));
}

// A status that throws FbException on every error, disposed with its scope.
struct Status {
    ThrowStatusWrapper w{master()->getStatus()};
    ~Status() { w.dispose(); }
    // Lets `&st` in a call hand over the wrapper itself, the pointer type the interface methods
    // expect.
    ThrowStatusWrapper* operator&() { return &w; }
};

// Drops one reference when the scope ends, also when an exception leaves it. Code that has already
// closed or freed the object must set p to null, or the reference is dropped twice.
template <typename T>
struct Released {
    T* p = nullptr;
    ~Released() { if (p) p->release(); }
};

// Days between 1858-11-17 (Firebird's day 0) and 1899-12-30 (ours).
constexpr int64_t FbEpochOffset = 15018;

// ISC_TIME counts tenths of a millisecond, hence the division by 10. Date 15019 with time 36000000
// becomes day 1 plus 3600000 ms, which is 1899-12-31 01:00.
DateTime fromFb(ISC_DATE date, ISC_TIME time) {
    return DateTime::fromMs((int64_t(date) - FbEpochOffset) * DateTime::MsPerDay + int64_t(time) / 10);
}

constexpr int ConnectTimeoutSeconds = 10;

// Builds the parameter block for attaching or creating. forcedWrites matters only when creating;
// an ordinary attach leaves the file's own setting alone.
QByteArray dpbFor(const QString& user, const QString& password, bool creating, bool forcedWrites = true) {
    Status st;
    IXpbBuilder* dpb = master()->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
    dpb->insertString(&st, isc_dpb_user_name, user.toUtf8().constData());
    dpb->insertString(&st, isc_dpb_password, password.toUtf8().constData());
    // A server that takes the connection and never answers is given up by
    // the client library itself, not only by the caller who stopped waiting.
    if (!creating) dpb->insertInt(&st, isc_dpb_connect_timeout, ConnectTimeoutSeconds);
    if (creating) {
        dpb->insertInt(&st, isc_dpb_page_size, 8192);
        dpb->insertInt(&st, isc_dpb_sql_dialect, 3);
        dpb->insertInt(&st, isc_dpb_force_write, forcedWrites ? 1 : 0);
    }
    // Copied out before dispose, since the buffer belongs to the builder.
    QByteArray out(reinterpret_cast<const char*>(dpb->getBuffer(&st)), int(dpb->getBufferLength(&st)));
    dpb->dispose();
    return out;
}

// Collects a blob piece by piece. It needs the transaction that delivered the id to be still
// active, which is why decodeRow reads blobs while the row is being fetched.
QByteArray readBlob(IAttachment* att, ITransaction* tra, ISC_QUAD* id) {
    Status st;
    IBlob* blob = att->openBlob(&st, tra, id, 0, nullptr);
    QByteArray out;
    char chunk[8192];
    for (;;) {
        unsigned got = 0;
        const int rc = blob->getSegment(&st, sizeof chunk, chunk, &got);
        // RESULT_SEGMENT means the segment was longer than the chunk and the rest follows, so its
        // bytes count as well: a segment of 20000 bytes arrives as 8192, 8192 and 3616. Any other
        // result ends the blob; errors have already thrown.
        if (rc != IStatus::RESULT_OK && rc != IStatus::RESULT_SEGMENT) break;
        out.append(chunk, int(got));
    }
    blob->close(&st);
    return out;
}

// Takes one message buffer apart into one DbValue per column, in column order. Everything is
// copied out, so the caller may reuse the buffer for the next row.
DbRow decodeRow(IMessageMetadata* meta, const unsigned char* buf, IAttachment* att, ITransaction* tra) {
    Status st;
    const unsigned count = meta->getCount(&st);
    DbRow row;
    row.reserve(int(count));
    for (unsigned i = 0; i < count; ++i) {
        // The null indicator is a short beside the value, non-zero for NULL. It is tested first
        // because the value bytes mean nothing then.
        if (*reinterpret_cast<const short*>(buf + meta->getNullOffset(&st, i))) {
            row << DbValue();
            continue;
        }
        const unsigned char* p = buf + meta->getOffset(&st, i);
        const int scale = meta->getScale(&st, i);
        // Exact numerics are stored as integers with a negative scale: 12345 with scale -2 becomes
        // the Float 123.45. With scale 0 the value stays an Int.
        auto scaled = [&](int64_t v) {
            if (scale >= 0) return DbValue::ofInt(v);
            double f = double(v);
            for (int s = scale; s < 0; ++s) f /= 10.0;
            return DbValue::ofFloat(f);
        };
        // The lowest bit of a type code only says that the column is nullable, so it is masked off
        // before comparing.
        switch (meta->getType(&st, i) & ~1u) {
        case SQL_TEXT: {
            QByteArray b(reinterpret_cast<const char*>(p), int(meta->getLength(&st, i)));
            while (b.endsWith(' ')) b.chop(1); // CHAR columns come back padded
            row << DbValue::ofText(b);
            break;
        }
        case SQL_VARYING: {
            // A VARCHAR starts with a two-byte length; its characters follow at p + 2.
            unsigned short len;
            memcpy(&len, p, sizeof len);
            row << DbValue::ofText(QByteArray(reinterpret_cast<const char*>(p + 2), len));
            break;
        }
        case SQL_SHORT: { int16_t v; memcpy(&v, p, 2); row << scaled(v); break; }
        case SQL_LONG: { int32_t v; memcpy(&v, p, 4); row << scaled(v); break; }
        case SQL_INT64: { int64_t v; memcpy(&v, p, 8); row << scaled(v); break; }
        case SQL_FLOAT: { float v; memcpy(&v, p, 4); row << DbValue::ofFloat(v); break; }
        case SQL_DOUBLE:
        case SQL_D_FLOAT: { double v; memcpy(&v, p, 8); row << DbValue::ofFloat(v); break; }
        case SQL_BOOLEAN: row << DbValue::ofInt(*p ? 1 : 0); break;
        case SQL_TIMESTAMP: {
            ISC_TIMESTAMP ts;
            memcpy(&ts, p, sizeof ts);
            row << DbValue::ofStamp(fromFb(ts.timestamp_date, ts.timestamp_time));
            break;
        }
        case SQL_TYPE_DATE: { ISC_DATE d; memcpy(&d, p, sizeof d); row << DbValue::ofStamp(fromFb(d, 0)); break; }
        // A time without a date lands on day 0, so only its time of day means something.
        case SQL_TYPE_TIME: { ISC_TIME t; memcpy(&t, p, sizeof t); row << DbValue::ofStamp(DateTime::fromMs(int64_t(t) / 10)); break; }
        case SQL_BLOB: {
            ISC_QUAD id;
            memcpy(&id, p, sizeof id);
            row << DbValue::ofText(readBlob(att, tra, &id));
            break;
        }
        // A column type not handled above reads as Null instead of failing the whole row.
        default: row << DbValue(); break;
        }
    }
    return row;
}
}

// ---------------------------------------------------------------- DbValue

int64_t DbValue::toInt64() const {
    switch (kind_) {
    case Int: return i_;
    // Rounds to the nearest integer, halves away from zero: 2.5 gives 3 and -2.5 gives -3. The
    // cast alone would cut the fraction off.
    case Float: return int64_t(f_ < 0 ? f_ - 0.5 : f_ + 0.5);
    case Text: return b_.trimmed().toLongLong();
    // Whole days since day 0; the time of day is dropped.
    case Stamp: return t_.ms() / DateTime::MsPerDay;
    default: return 0;
    }
}

double DbValue::toDouble() const {
    switch (kind_) {
    case Int: return double(i_);
    case Float: return f_;
    case Text: return b_.trimmed().toDouble();
    case Stamp: return t_.days();
    default: return 0;
    }
}

QString DbValue::toText() const {
    switch (kind_) {
    case Int: return QString::number(i_);
    case Float: return QString::number(f_);
    case Text: return fromCp949(b_);
    case Stamp: return t_.format(QStringLiteral("yyyy-mm-dd hh:nn:ss"));
    default: return {};
    }
}

// Text returns its bytes untouched, without a detour through QString; the other kinds are
// formatted by toText and then encoded.
QByteArray DbValue::toBytes() const { return kind_ == Text ? b_ : toCp949(toText()); }
// A Float is taken as a number of days. Int and Text are not converted and give an empty DateTime,
// like Null.
DateTime DbValue::toDateTime() const { return kind_ == Stamp ? t_ : kind_ == Float ? DateTime::fromDays(f_) : DateTime(); }

// ---------------------------------------------------------------- Database

struct Database::Impl {
    IProvider* provider = master()->getDispatcher();
    // Null while not connected; open, close and isOpen all go by it. It has to be detached before
    // the provider is released, which ~Database ensures by calling close before its members go.
    IAttachment* att = nullptr;
    ~Impl() { provider->release(); }
};

Database::Database(QString name, QString user, QString password)
    : d(std::make_unique<Impl>()), name_(std::move(name)), user_(std::move(user)), password_(std::move(password)) {}

Database::~Database() { close(); }

bool Database::isOpen() const { return d->att != nullptr; }

void Database::open() {
    // Each Transaction calls open, so an existing connection must be left as it is.
    if (d->att) return;
    const QByteArray dpb = dpbFor(user_, password_, false);
    try {
        Status st;
        d->att = d->provider->attachDatabase(&st, name_.toLocal8Bit().constData(), unsigned(dpb.size()),
                                             reinterpret_cast<const unsigned char*>(dpb.constData()));
    } catch (const FbException& e) {
        throw failure(e.getStatus());
    }
}

// Builds the error and returns it, so callers write `throw failure(...)`. The listener runs in
// here, while the failed statement is still unwinding and its transaction may still be open; it
// should therefore not start database work itself.
DbError Database::failure(const void* status) const {
    const IStatus* st = static_cast<const IStatus*>(status);
    QVector<long> codes;
    QVector<int> osErrors;
    // The status vector: a kind, then its value (a counted string takes two).
    const intptr_t* v = const_cast<IStatus*>(st)->getErrors();
    // For gds, code, unix, 28, end, the loop takes the code at i = 0 and the 28 at i = 2, then
    // stops at i = 4. The limit of 64 bounds the walk if no end mark turns up.
    for (int i = 0; v && v[i] != isc_arg_end && i < 64;) {
        const intptr_t kind = v[i];
        if (kind == isc_arg_gds) codes << long(v[i + 1]);
        else if (kind == isc_arg_unix) osErrors << int(v[i + 1]);
        i += kind == isc_arg_cstring ? 3 : 2;
    }
    DbError e(statusText(st), classifyDbFault(codes, osErrors));
    // Ordinary statement errors, such as a violated constraint, have no fault and reach only the
    // caller.
    if (e.fault != DbFault::None && faultListener_) faultListener_(e);
    return e;
}

void Database::close() {
    if (!d->att) return;
    try {
        Status st;
        d->att->detach(&st);
    } catch (const FbException& e) {
        fprintf(stderr, "database detach: %s\n", qPrintable(statusText(e.getStatus())));
        // A successful detach gives the interface up by itself; after a failed one it has to be
        // released here. Either way att becomes null, so the next open makes a new connection,
        // which ConnectionState::retryNow relies on after a lost one.
        d->att->release();
    }
    d->att = nullptr;
}

void Database::create(const QString& name, const QString& user, const QString& password, bool forcedWrites) {
    const QByteArray dpb = dpbFor(user, password, true, forcedWrites);
    IProvider* provider = master()->getDispatcher();
    try {
        Status st;
        IAttachment* att = provider->createDatabase(&st, name.toLocal8Bit().constData(), unsigned(dpb.size()),
                                                    reinterpret_cast<const unsigned char*>(dpb.constData()));
        // Creating also attaches, so the new file is detached at once and left for a normal open.
        att->detach(&st);
        provider->release();
    } catch (const FbException& e) {
        provider->release();
        // There is no Database object here, hence no listener to tell, and the error carries no
        // fault.
        throw DbError(statusText(e.getStatus()));
    }
}

// Attaching with this parameter is what changes the setting, which is stored in the database file
// itself. No statement is needed, and the connection is closed again straight away.
void Database::setForcedWrites(const QString& name, const QString& user, const QString& password, bool on) {
    Status st;
    IXpbBuilder* b = master()->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
    b->insertString(&st, isc_dpb_user_name, user.toUtf8().constData());
    b->insertString(&st, isc_dpb_password, password.toUtf8().constData());
    b->insertInt(&st, isc_dpb_force_write, on ? 1 : 0);
    const QByteArray dpb(reinterpret_cast<const char*>(b->getBuffer(&st)), int(b->getBufferLength(&st)));
    b->dispose();
    IProvider* provider = master()->getDispatcher();
    try {
        IAttachment* att = provider->attachDatabase(&st, name.toLocal8Bit().constData(), unsigned(dpb.size()),
                                                    reinterpret_cast<const unsigned char*>(dpb.constData()));
        att->detach(&st);
        provider->release();
    } catch (const FbException& e) {
        provider->release();
        throw DbError(statusText(e.getStatus()));
    }
}

void Database::write(const QString& sql) {
    // Inside a batch nothing is committed here; the statement stands or falls with the batch.
    if (batch_) {
        batch_->exec(sql);
        return;
    }
    // If exec throws, commit is skipped and the destructor of t rolls back.
    Transaction t(*this);
    t.exec(sql);
    t.commit();
}

void Database::writeAll(const QStringList& statements) {
    if (batch_) {
        // All or none inside the batch as well.
        batch_->exec(QStringLiteral("Savepoint WRITE_ALL"));
        // If the third of three statements fails, going back to the savepoint undoes the first two
        // but keeps what the batch wrote before this call.
        try {
            for (const QString& sql : statements) batch_->exec(sql);
        } catch (const DbError&) {
            try {
                batch_->exec(QStringLiteral("Rollback To Savepoint WRITE_ALL"));
            } catch (const DbError& e) {
                fprintf(stderr, "database rollback to savepoint: %s\n", qPrintable(e.text));
            }
            // Passes on the statement's own error, even when the rollback above failed too.
            throw;
        }
        batch_->exec(QStringLiteral("Release Savepoint WRITE_ALL"));
        return;
    }
    Transaction t(*this);
    for (const QString& sql : statements) t.exec(sql);
    t.commit();
}

DbResult Database::writeReturning(const QString& sql) {
    if (batch_) return batch_->exec(sql);
    Transaction t(*this);
    // The rows are copied in full, blobs included, so the result outlives the commit.
    DbResult r = t.exec(sql);
    t.commit();
    return r;
}

DbResult Database::read(const QString& sql) {
    if (batch_) return batch_->exec(sql); // sees what the batch wrote
    Transaction t(*this);
    DbResult r = t.exec(sql);
    t.commit();
    return r;
}

// ---------------------------------------------------------------- Transaction

struct Transaction::Impl {
    Database& db;
    // Null once the transaction has ended; exec, commit, rollback and the destructor all test it.
    ITransaction* tra = nullptr;
};

// Connects first if necessary, so creating a Transaction can throw for a connection that cannot be
// made as well as for a start that fails.
Transaction::Transaction(Database& db, Isolation isolation) : d(std::make_unique<Impl>(Impl{db})) {
    db.open();
    // version3, write, read_committed, rec_version, wait, lock_timeout 5 s
    static const unsigned char readCommitted[] = {3, 9, 15, 17, 6, 21, 1, 5};
    try {
        Status st;
        if (isolation == Isolation::ReadCommitted)
            d->tra = db.d->att->startTransaction(&st, sizeof readCommitted, readCommitted);
        else
            d->tra = db.d->att->startTransaction(&st, 0, nullptr);
    } catch (const FbException& e) {
        throw db.failure(e.getStatus());
    }
}

Transaction::~Transaction() {
    // rollback logs engine errors instead of throwing them, as a destructor must not throw while
    // another error is unwinding.
    if (d->tra) rollback();
}

DbResult Transaction::exec(const QString& sql) { return exec(sql, {}); }

namespace {
// An input message for `params`: each parameter described by its own value's
// type (the engine converts to the column's type), all nullable.
struct InputMessage {
    // Stays null for a statement without parameters; exec then passes no input message at all.
    Released<IMessageMetadata> meta;
    std::vector<unsigned char> buf;
};

// Works in two passes. The first describes each parameter's type and length, from which the engine
// computes the layout; only then are the offsets known at which the second pass writes the values.
void fillInput(IStatement* stmt, const QVector<DbValue>& params, InputMessage& in) {
    Status st;
    Released<IMessageMetadata> described;
    described.p = stmt->getInputMetadata(&st);
    const unsigned count = described.p->getCount(&st);
    // Checked before anything runs, so a wrong number of parameters changes nothing in the
    // database.
    if (count != unsigned(params.size()))
        throw DbError(QStringLiteral("statement has %1 parameters, %2 given").arg(count).arg(params.size()));
    if (count == 0) return;
    Released<IMetadataBuilder> builder;
    builder.p = described.p->getBuilder(&st);
    // Kept across both passes, so that the length declared in the first fits the bytes copied in
    // the second.
    std::vector<QByteArray> texts(count);
    for (unsigned i = 0; i < count; ++i) {
        const DbValue& v = params[int(i)];
        switch (v.kind()) {
        // The column's own length and scale stay in the description unless set.
        case DbValue::Int:
            // The added 1 marks the parameter as nullable, the same bit that decodeRow masks off.
            builder.p->setType(&st, i, SQL_INT64 + 1);
            builder.p->setLength(&st, i, 8);
            builder.p->setScale(&st, i, 0);
            break;
        case DbValue::Float:
            builder.p->setType(&st, i, SQL_DOUBLE + 1);
            builder.p->setLength(&st, i, 8);
            builder.p->setScale(&st, i, 0);
            break;
        case DbValue::Stamp:
            builder.p->setType(&st, i, SQL_TIMESTAMP + 1);
            builder.p->setLength(&st, i, 8);
            builder.p->setScale(&st, i, 0);
            break;
        case DbValue::Text:
        case DbValue::Null:
            texts[i] = v.toBytes();
            builder.p->setType(&st, i, SQL_VARYING + 1);
            builder.p->setCharSet(&st, i, 0); // NONE: the bytes go in as they are
            builder.p->setScale(&st, i, 0);
            // At least 1, so that an empty text or a Null still gets a valid column length. An
            // empty text then declares 1 byte but writes a length prefix of 0.
            builder.p->setLength(&st, i, unsigned(std::max<qsizetype>(1, texts[i].size())));
            break;
        }
    }
    in.meta.p = builder.p->getMetadata(&st);
    in.buf.assign(in.meta.p->getMessageLength(&st) + 8, 0);
    unsigned char* b = in.buf.data();
    for (unsigned i = 0; i < count; ++i) {
        const DbValue& v = params[int(i)];
        // -1 marks SQL NULL; the value bytes then stay zero and are ignored.
        short isNull = v.isNull() ? -1 : 0;
        memcpy(b + in.meta.p->getNullOffset(&st, i), &isNull, sizeof isNull);
        if (v.isNull()) continue;
        unsigned char* p = b + in.meta.p->getOffset(&st, i);
        switch (v.kind()) {
        case DbValue::Int: { int64_t x = v.toInt64(); memcpy(p, &x, 8); break; }
        case DbValue::Float: { double x = v.toDouble(); memcpy(p, &x, 8); break; }
        case DbValue::Stamp: {
            const DateTime t = v.toDateTime();
            ISC_TIMESTAMP ts;
            // The reverse of fromFb: day 1 becomes 15019, and milliseconds become tenths of a
            // millisecond.
            ts.timestamp_date = ISC_DATE(t.dayNumber() + FbEpochOffset);
            ts.timestamp_time = ISC_TIME(int64_t(t.msOfDay()) * 10);
            memcpy(p, &ts, sizeof ts);
            break;
        }
        default: {
            const unsigned short len = (unsigned short)texts[i].size();
            memcpy(p, &len, sizeof len);
            memcpy(p + 2, texts[i].constData(), len);
            break;
        }
        }
    }
}
}

// Prepares, binds and runs one statement, and returns with all its rows read. An error leaves the
// transaction active: the caller may go back to a savepoint, as writeAll does, or let the
// destructor roll back.
DbResult Transaction::exec(const QString& sql, const QVector<DbValue>& params) {
    if (!d->tra) throw DbError(QStringLiteral("transaction is not active"));
    IAttachment* att = d->db.d->att;
    const QByteArray text = toCp949(sql);
    DbResult result;
    try {
        Status st;
        Released<IStatement> stmt;
        // The length passed is that of the converted bytes, not of the QString. The 3 is the SQL
        // dialect, the same one that create sets.
        stmt.p = att->prepare(&st, d->tra, unsigned(text.size()), text.constData(), 3,
                              IStatement::PREPARE_PREFETCH_METADATA);
        InputMessage in;
        fillInput(stmt.p, params, in);
        Released<IMessageMetadata> meta;
        meta.p = stmt.p->getOutputMetadata(&st);
        const unsigned count = meta.p->getCount(&st);
        for (unsigned i = 0; i < count; ++i) result.columns << QString::fromUtf8(meta.p->getAlias(&st, i));
        // One buffer serves every row, since decodeRow copies the values out before the next
        // fetch.
        std::vector<unsigned char> buf(meta.p->getMessageLength(&st) + 8);
        if (stmt.p->getFlags(&st) & IStatement::FLAG_HAS_CURSOR) {
            Released<IResultSet> rs;
            rs.p = stmt.p->openCursor(&st, d->tra, in.meta.p, in.meta.p ? in.buf.data() : nullptr, meta.p, 0);
            while (rs.p->fetchNext(&st, buf.data()) == IStatus::RESULT_OK)
                result.rows << decodeRow(meta.p, buf.data(), att, d->tra);
            rs.p->close(&st);
            // close has already given the result set up, so the pointer is cleared to keep
            // Released from releasing it again. The same goes for the statement after free.
            rs.p = nullptr;
        } else if (count > 0) {
            // Output columns without a cursor, as with a single-row Insert ... Returning: execute
            // itself fills the buffer with the one row.
            stmt.p->execute(&st, d->tra, in.meta.p, in.meta.p ? in.buf.data() : nullptr, meta.p, buf.data());
            result.rows << decodeRow(meta.p, buf.data(), att, d->tra);
        } else {
            stmt.p->execute(&st, d->tra, in.meta.p, in.meta.p ? in.buf.data() : nullptr, nullptr, nullptr);
        }
        stmt.p->free(&st);
        stmt.p = nullptr;
    } catch (const FbException& e) {
        throw d->db.failure(e.getStatus());
    }
    return result;
}

void Transaction::commit() {
    if (!d->tra) return;
    try {
        Status st;
        d->tra->commit(&st);
        // Cleared only after success. When the commit throws, tra is still set and the destructor
        // rolls back.
        d->tra = nullptr;
    } catch (const FbException& e) {
        throw d->db.failure(e.getStatus());
    }
}

void Transaction::rollback() {
    if (!d->tra) return;
    try {
        Status st;
        d->tra->rollback(&st);
    } catch (const FbException& e) {
        fprintf(stderr, "database rollback: %s\n", qPrintable(statusText(e.getStatus())));
        // A failed rollback leaves the interface to be released by hand. The transaction counts as
        // ended in both cases, so a second call does nothing.
        d->tra->release();
    }
    d->tra = nullptr;
}

void logSilentFailure(const QString& sql, const DbError& e) {
    fprintf(stderr, "database write failed: %s\n  statement: %s\n", qPrintable(e.text), qPrintable(sql));
}

namespace {
int refuseSignalShutdown(const int reason, const int, void*) {
    // Only a shutdown caused by a signal is refused; one for any other reason goes ahead.
    return reason == fb_shutrsn_signal ? 1 : 0; // non-zero at confirmation: no shutdown
}
}

void refuseClientShutdownOnSignals() {
    static bool registered = false;
    if (registered) return;
    ISC_STATUS_ARRAY status{};
    // Zero means the callback was registered. After a failure the flag stays false, so a later
    // call tries again; after success further calls do nothing.
    registered = fb_shutdown_callback(status, refuseSignalShutdown, fb_shut_confirmation, nullptr) == 0;
}
