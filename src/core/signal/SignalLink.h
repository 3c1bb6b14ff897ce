#pragma once
// The receiving end of the room controllers' serial line: opens the port,
// cuts the bytes into frames, finds the room of each frame, drops repeated
// values and hands new ones to the room's state machine, then marks the room
// on the board. The link only reads; nothing is ever written to the port.
//
// The port is read by a thread of its own (SerialLine) that stamps every
// piece with its arrival time; the board takes everything that has arrived
// at once, on its own thread, and handles the frames in order.
//
// When the line goes away (device gone, hang-up) the link closes the port
// once, says so once (lineLost, and one line on stderr) and quietly tries to
// open the same device again every RetryMs; lineRestored says it is back.
//
// While the database cannot be written (ConnectionState down), every new
// frame is kept in a FrameJournal with its arrival time instead of being
// handled; so are the frames whose events were lost with the connection.
// When writing works again the kept frames are handled in order, each with
// the time it arrived, before any newer one.
#include "core/rooms/RoomList.h"
#include "core/signal/FrameJournal.h"
#include "core/signal/SerialLine.h"
#include "core/signal/SignalFrames.h"
#include <QHash>
#include <QObject>
#include <QTimer>
#include <functional>


class SignalLink : public QObject {
    Q_OBJECT
public:
    static constexpr int RetryMs = 3000;
    // One cause is written to stderr at most once in this time.
    static constexpr int64_t QuietMs = 60000;

    explicit SignalLink(RoomList& rooms, QObject* parent = nullptr);
    ~SignalLink() override;

    // Opens the device of a stored port name ("COM1", "COM2" or a device
    // path) at 4800 baud 8N1 for reading. False when the port is missing or
    // in use; errorText() then says why, in the system's words.
    bool open(const QString& portName);
    bool isOpen() const { return line_.isOpen(); }
    // The line was lost and the link is waiting for the device to come back.
    bool reopening() const { return retry_.isActive(); }
    QString device() const { return device_; }
    QString errorText() const { return line_.errorText(); }

    // Once the installer configuration has been opened, every frame is
    // traced; the flag stays for the rest of the run.
    void setTracing(bool on) { tracing_ = on; }
    bool tracing() const { return tracing_; }

    // List position of the room that accepted a value last. It is kept in
    // RoomList::markedRoom, where the board's highlight timer finds it; that
    // starts at 0, so the first mark reports position 0 as the previous one.
    int markedRoom() const;

    // Bytes taken from the line and handed to the board so far.
    int64_t receivedBytes() const { return receivedBytes_; }
    // Times the board was woken to take what had arrived (not once per byte).
    int64_t wakeups() const { return wakeups_; }

    // Frames waiting to be stored (kept while the database could not be written).
    int keptFrames() const { return journal_.size(); }
    const FrameJournal& journal() const { return journal_; }
    // Where the journal of a board lies: beside its database file.
    static QString journalPath(const QString& programDir);
    // Handles the kept frames now when the database can be written; what is
    // stored leaves the journal.
    void storeKeptFrames();

    // The monotonic milliseconds that time the joining of split frames. It
    // runs on the reader thread; set it before open().
    using MsClock = std::function<int64_t()>;
    void setClock(MsClock clock);

signals:
    // The trace of one piece of input: "code,value:" per frame, joined;
    // empty when nothing was traced. Not sent for a piece abandoned on an error.
    void traceLine(const QString& line);
    // A room accepted a value: the board restarts its ten-second highlight.
    void roomMarked(int previousPosition, int position);
    // One piece of input has been handled (or abandoned).
    void deliveryHandled();
    // The line went away (reason in the system's words) / came back.
    void lineLost(const QString& reason);
    void lineRestored();
    // Kept frames were stored (count), in the order they came.
    void keptFramesStored(int count);

private:
    void takeArrived();
    void handlePiece(const SerialLine::Piece& piece, RoomList::EventBatch* batch, int64_t& commits);
    int roomPositionOf(int code) const;
    bool accept(Room& room, int value); // false for a repeated value
    void applyFrame(int position, int value);
    bool keeping() const; // new frames go to the journal
    void keep(const KeptFrame& frame);
    bool down() const;
    DateTime arrivalOf(int64_t arrivalMs) const;
    void markRoom(int position);
    void abandonDelivery(const QString& message);
    void loseLine(const QString& reason);
    void tryReopen();
    bool mayLog(const QString& cause);

    RoomList& rooms_;
    MsClock clock_;
    SerialLine line_;
    QString device_;
    SignalFrameSplitter splitter_;
    std::vector<SignalFrame> frames_;
    bool tracing_ = false;
    bool takeQueued_ = false;
    int64_t receivedBytes_ = 0;
    int64_t wakeups_ = 0;
    QTimer retry_;
    QHash<QString, int64_t> lastLogged_; // cause -> monotonic ms
    FrameJournal journal_;
    // Of the delivery being handled: the frames handled since the last commit
    // that is known to have stored them, and those held back for the journal.
    std::vector<KeptFrame> unsettled_, held_;
    QTimer storeLater_; // kept frames wait for a busy room or operation
};
