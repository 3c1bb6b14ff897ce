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
#include "core/rooms/RoomList.h"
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

    explicit SignalLink(TRoomList& rooms, QObject* parent = nullptr);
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
    // TRoomList::MarkedRoom, where the board's highlight timer finds it; that
    // starts at 0, so the first mark reports position 0 as the previous one.
    int markedRoom() const;

    // Bytes taken from the line and handed to the board so far.
    int64_t receivedBytes() const { return receivedBytes_; }
    // Times the board was woken to take what had arrived (not once per byte).
    int64_t wakeups() const { return wakeups_; }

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

private:
    void takeArrived();
    // arrivedAt: the board's clock when the piece came off the line.
    void handlePiece(const SerialLine::Piece& piece, TDateTime arrivedAt, TRoomList::EventBatch& batch);
    int roomPositionOf(int code) const;
    void applyFrame(int position, int value);
    void markRoom(int position);
    void abandonDelivery(const QString& message);
    void loseLine(const QString& reason);
    void tryReopen();
    bool mayLog(const QString& cause);

    TRoomList& rooms_;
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
};
