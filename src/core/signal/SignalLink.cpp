#include "core/signal/SignalLink.h"
#include "core/rooms/Room.h"
#include "core/base/ClockPin.h"
#include "core/base/MessageBoxes.h"
#include "core/settings/LocalSettings.h"
#include "core/rooms/RoomList.h"
#include <QElapsedTimer>
#include <QPointer>
#include <algorithm>
#include <cstdio>
#include <optional>

namespace {
int64_t monotonicMs() {
    static QElapsedTimer started = [] { QElapsedTimer t; t.start(); return t; }();
    return started.elapsed();
}
}

SignalLink::SignalLink(RoomList& rooms, QObject* parent)
    : QObject(parent), rooms_(rooms), clock_(monotonicMs),
      line_([this] { return clock_(); },
            // The reader thread only posts; the board takes the bytes on its own thread.
            [this] { QMetaObject::invokeMethod(this, &SignalLink::takeArrived, Qt::QueuedConnection); }),
      journal_(journalPath(rooms.programDir())) {
    retry_.setInterval(RetryMs);
    connect(&retry_, &QTimer::timeout, this, &SignalLink::tryReopen);
    storeLater_.setSingleShot(true);
    storeLater_.setInterval(1000);
    connect(&storeLater_, &QTimer::timeout, this, &SignalLink::storeKeptFrames);
    rooms_.connection().setLostNote(
        QStringLiteral("객실 신호는 들어온 차례대로 보관해 두었다가 저장할 수 있게 되면 모두 저장합니다."));
    // The room list reads every room back first (it connected before us).
    connect(&rooms_.connection(), &ConnectionState::recovering, this, &SignalLink::storeKeptFrames);
    if (!journal_.isEmpty()) {
        // An earlier run kept these: the repeat filter goes on from them, and
        // they are stored as soon as the board runs.
        for (const KeptFrame& k : journal_.frames()) {
            const int position = roomPositionOf(k.code);
            if (position >= 0) rooms_.roomAt(position)->lastSignal = k.value;
        }
        QTimer::singleShot(0, this, &SignalLink::storeKeptFrames);
    }
}

SignalLink::~SignalLink() { line_.close(); } // the reader ends before the link goes

QString SignalLink::journalPath(const QString& programDir) {
    return programDir + QStringLiteral("data/signal-journal.txt");
}

void SignalLink::setClock(MsClock clock) { clock_ = clock ? std::move(clock) : MsClock(monotonicMs); }

bool SignalLink::open(const QString& portName) {
    retry_.stop();
    device_ = LocalSettings::serialDevice(portName);
    splitter_.dropPending();
    return line_.open(device_);
}

int SignalLink::markedRoom() const { return rooms_.markedRoom; }

bool SignalLink::down() const { return rooms_.connection().down(); }

// Once one frame waits, every newer one waits behind it.
bool SignalLink::keeping() const { return down() || !journal_.isEmpty() || !held_.empty(); }

void SignalLink::keep(const KeptFrame& frame) { journal_.append(frame); }

DateTime SignalLink::arrivalOf(int64_t arrivalMs) const {
    return Clock::now().addMs(-std::max<int64_t>(0, clock_() - arrivalMs));
}

void SignalLink::takeArrived() {
    // Bytes that come in while a room operation shows a modal message (its
    // event loop lets the wake-up through) wait until that operation is
    // over, then run in the order they came, never inside it.
    if (rooms_.busy()) {
        if (takeQueued_) return;
        takeQueued_ = true;
        QPointer<SignalLink> self(this);
        rooms_.runWhenIdle([self] {
            if (!self) return;
            self->takeQueued_ = false;
            self->takeArrived();
        });
        return;
    }
    ++wakeups_;
    bool lost = false;
    QString reason;
    const std::vector<SerialLine::Piece> pieces = line_.take(&lost, &reason);
    QPointer<SignalLink> self(this);
    unsettled_.clear();
    held_.clear();
    int64_t commits = rooms_.committedBatches();
    {
        // Everything that has arrived is one operation: what arrives
        // meanwhile waits for its end.
        RoomList::OperationScope scope(rooms_);
        // The events of everything that arrived share one transaction: at a
        // high frame rate a commit per event is what the board cannot keep up
        // with. While the database is out of reach nothing waits for it.
        std::optional<RoomList::EventBatch> batch;
        if (!down()) batch.emplace(rooms_);
        for (const SerialLine::Piece& piece : pieces) {
            if (!self) return;
            receivedBytes_ += piece.bytes.size();
            handlePiece(piece, batch ? &*batch : nullptr, commits);
        }
    }
    if (!self) return;
    // The batch has been committed, or has failed with the database: what
    // it held is stored, or kept before the frames held back meanwhile.
    if (!down() || rooms_.committedBatches() != commits) unsettled_.clear();
    for (const KeptFrame& k : unsettled_) keep(k);
    for (const KeptFrame& k : held_) keep(k);
    unsettled_.clear();
    held_.clear();
    if (!journal_.isEmpty() && !down()) storeKeptFrames();
    if (lost) loseLine(reason);
}

void SignalLink::handlePiece(const SerialLine::Piece& piece, RoomList::EventBatch* batch, int64_t& commits) {
    QString trace;
    try {
        frames_.clear();
        splitter_.split(piece.bytes, piece.arrivalMs, frames_);
        for (const SignalFrame& f : frames_) {
            if (tracing_) trace += QString::number(f.code) + u',' + QString::number(f.value) + u':';
            const int position = roomPositionOf(f.code);
            if (position < 0) continue;
            Room* room = rooms_.roomAt(position);
            if (!accept(*room, f.value)) continue;
            const KeptFrame kept{arrivalOf(piece.arrivalMs), f.code, f.value};
            if (keeping()) {
                held_.push_back(kept);
                continue;
            }
            unsettled_.push_back(kept);
            try {
                // Applied now, to the room as it is now, at the time the frame
                // came: an open menu or dialog of the room holds nothing.
                RoomList::EventTime at(rooms_, kept.arrival);
                applyFrame(position, f.value);
            } catch (...) {
                if (!down()) throw;
            }
            if (down()) {
                // This frame's event is undone; those before it stand or fall with the batch.
                unsettled_.pop_back();
                held_.push_back(kept);
                continue;
            }
            if (batch) batch->checkpoint();
            if (rooms_.committedBatches() != commits) {
                commits = rooms_.committedBatches();
                unsettled_.clear();
            }
        }
    } catch (const RecordError& e) {
        abandonDelivery(e.message);
        return;
    } catch (const DbError& e) {
        abandonDelivery(e.text);
        return;
    } catch (const std::exception& e) {
        abandonDelivery(QString::fromUtf8(e.what()));
        return;
    }
    emit traceLine(trace);
    emit deliveryHandled();
}

bool SignalLink::accept(Room& room, int value) {
    if (value == room.lastSignal) return false; // a repeated value, whatever it is
    room.lastSignal = value;
    return true;
}

void SignalLink::applyFrame(int position, int value) {
    rooms_.roomAt(position)->handleSignalValue(value);
    markRoom(position);
}

void SignalLink::storeKeptFrames() {
    if (journal_.isEmpty() || down()) return;
    if (rooms_.busy()) {
        storeLater_.start();
        return;
    }
    // A copy: what comes meanwhile for a busy room is kept behind these.
    const std::vector<KeptFrame> frames(journal_.frames().begin(), journal_.frames().end());
    QPointer<SignalLink> self(this);
    int applied = 0, stored = 0;
    int64_t commits = rooms_.committedBatches();
    {
        RoomList::OperationScope scope(rooms_);
        RoomList::EventBatch batch(rooms_);
        for (const KeptFrame& k : frames) {
            if (!self) return;
            if (down()) break;
            const int position = roomPositionOf(k.code);
            if (position >= 0) {
                // Written with the time it arrived, not the time it is stored.
                ClockPin at(k.arrival);
                RoomList::EventTime eventTime(rooms_, k.arrival);
                try {
                    applyFrame(position, k.value);
                } catch (const std::exception& e) {
                    if (!down()) fprintf(stderr, "signal journal: a kept frame %d,%d failed: %s\n", k.code, k.value, e.what());
                }
                if (down()) break;
            }
            ++applied;
            batch.checkpoint();
            if (rooms_.committedBatches() != commits) {
                commits = rooms_.committedBatches();
                stored = applied;
            }
        }
    }
    if (!self) return;
    if (!down() || rooms_.committedBatches() != commits) stored = applied;
    journal_.dropFront(stored);
    if (stored > 0) emit keptFramesStored(stored);
}

// A room operation failed without handling its error: the rest of the piece
// is dropped, its trace is not shown, and the operator sees the error.
void SignalLink::abandonDelivery(const QString& message) {
    splitter_.dropPending();
    showInfo(message);
    emit deliveryHandled();
}

int SignalLink::roomPositionOf(int code) const {
    for (int i = 0; i < rooms_.count(); ++i)
        if (rooms_.roomAt(i)->signalCode == code) return i; // the first room in list order
    return -1;
}

void SignalLink::markRoom(int position) {
    const int previous = rooms_.markedRoom;
    if (previous >= 0 && previous < rooms_.count()) rooms_.roomAt(previous)->view().setMarked(false);
    rooms_.markedRoom = position;
    rooms_.roomAt(position)->view().setMarked(true);
    emit roomMarked(previous, position);
}

// ------------------------------------------------------------------ line lost and back

bool SignalLink::mayLog(const QString& cause) {
    const int64_t now = monotonicMs();
    auto it = lastLogged_.find(cause);
    if (it != lastLogged_.end() && now - *it < QuietMs) return false;
    lastLogged_.insert(cause, now);
    return true;
}

void SignalLink::loseLine(const QString& reason) {
    line_.close();
    splitter_.dropPending();
    const QString cause = QStringLiteral("lost: ") + reason;
    // A line that comes and goes says so at most once a minute per cause.
    if (mayLog(cause))
        fprintf(stderr, "signal link: %s: line lost (%s); trying to open it again every %d s\n", qPrintable(device_),
                qPrintable(reason), RetryMs / 1000);
    if (mayLog(QStringLiteral("status: lost"))) emit lineLost(reason);
    retry_.start();
}

void SignalLink::tryReopen() {
    if (line_.isOpen()) {
        retry_.stop();
        return;
    }
    if (!line_.open(device_)) return; // quietly: the device is not back yet
    retry_.stop();
    if (mayLog(QStringLiteral("back"))) fprintf(stderr, "signal link: %s: line open again\n", qPrintable(device_));
    if (mayLog(QStringLiteral("status: back"))) emit lineRestored();
}
