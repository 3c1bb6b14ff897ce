#include "core/signal/SignalLink.h"
#include "core/rooms/Room.h"
#include "core/base/MessageBoxes.h"
#include "core/settings/LocalSettings.h"
#include "core/rooms/RoomList.h"
#include <QElapsedTimer>
#include <QPointer>
#include <algorithm>
#include <cstdio>

namespace {
int64_t monotonicMs() {
    static QElapsedTimer started = [] { QElapsedTimer t; t.start(); return t; }();
    return started.elapsed();
}
}

SignalLink::SignalLink(TRoomList& rooms, QObject* parent)
    : QObject(parent), rooms_(rooms), clock_(monotonicMs),
      line_([this] { return clock_(); },
            // The reader thread only posts; the board takes the bytes on its own thread.
            [this] { QMetaObject::invokeMethod(this, &SignalLink::takeArrived, Qt::QueuedConnection); }) {
    retry_.setInterval(RetryMs);
    connect(&retry_, &QTimer::timeout, this, &SignalLink::tryReopen);
}

SignalLink::~SignalLink() { line_.close(); } // the reader ends before the link goes

void SignalLink::setClock(MsClock clock) { clock_ = clock ? std::move(clock) : MsClock(monotonicMs); }

bool SignalLink::open(const QString& portName) {
    retry_.stop();
    device_ = LocalSettings::serialDevice(portName);
    splitter_.dropPending();
    return line_.open(device_);
}

int SignalLink::markedRoom() const { return rooms_.MarkedRoom; }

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
    // The pieces' arrival times are on the link's monotonic clock: the board's
    // clock at each arrival is the board's clock now, less the time since.
    const int64_t takenMs = clock_();
    const TDateTime takenAt = Clock::now();
    QPointer<SignalLink> self(this);
    {
        // Everything that has arrived is one operation: what arrives
        // meanwhile waits for its end.
        TRoomList::OperationScope scope(rooms_);
        // The events of everything that arrived share one transaction: at a
        // high frame rate a commit per event is what the board cannot keep up with.
        TRoomList::EventBatch batch(rooms_);
        for (const SerialLine::Piece& piece : pieces) {
            if (!self) return;
            receivedBytes_ += piece.bytes.size();
            handlePiece(piece, takenAt.addMs(std::min<int64_t>(0, piece.arrivalMs - takenMs)), batch);
        }
    }
    if (self && lost) loseLine(reason);
}

void SignalLink::handlePiece(const SerialLine::Piece& piece, TDateTime arrivedAt, TRoomList::EventBatch& batch) {
    QString trace;
    try {
        frames_.clear();
        splitter_.split(piece.bytes, piece.arrivalMs, frames_);
        for (const SignalFrame& f : frames_) {
            if (tracing_) trace += QString::number(f.code) + u',' + QString::number(f.value) + u':';
            const int position = roomPositionOf(f.code);
            if (position < 0) continue;
            // Applied now, to the room as it is now, at the time the frame
            // came: an open menu or dialog of the room holds nothing.
            TRoomList::EventTime at(rooms_, arrivedAt);
            applyFrame(position, f.value);
            batch.checkpoint();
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

void SignalLink::applyFrame(int position, int value) {
    TRoom* room = rooms_.Rooms(position);
    if (value == room->LastSignal) return; // a repeated value, whatever it is
    room->LastSignal = value;
    room->HandleSignalValue(value);
    markRoom(position);
}

// A room operation failed without handling its error: the rest of the piece
// is dropped, its trace is not shown, and the operator sees the error.
void SignalLink::abandonDelivery(const QString& message) {
    splitter_.dropPending();
    ShowInfo(message);
    emit deliveryHandled();
}

int SignalLink::roomPositionOf(int code) const {
    for (int i = 0; i < rooms_.count(); ++i)
        if (rooms_.Rooms(i)->Signal == code) return i; // the first room in list order
    return -1;
}

void SignalLink::markRoom(int position) {
    const int previous = rooms_.MarkedRoom;
    if (previous >= 0 && previous < rooms_.count()) rooms_.Rooms(previous)->view().setMarked(false);
    rooms_.MarkedRoom = position;
    rooms_.Rooms(position)->view().setMarked(true);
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
