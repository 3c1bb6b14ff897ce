#pragma once
// The receiving end of the room controllers' serial line: opens the port,
// cuts the bytes into frames, finds the room of each frame, drops repeated
// values and hands new ones to the room's state machine, then marks the room
// on the board. The link only reads; nothing is ever written to the port.
#include "core/signal/SignalFrames.h"
#include <QObject>
#include <QSerialPort>
#include <functional>

class TRoomList;

class SignalLink : public QObject {
    Q_OBJECT
public:
    explicit SignalLink(TRoomList& rooms, QObject* parent = nullptr);

    // Opens the device of a stored port name ("COM1", "COM2" or a device
    // path) at 4800 baud 8N1 for reading. False when the port is missing or
    // in use; errorText() then says why.
    bool open(const QString& portName);
    bool isOpen() const { return port_.isOpen(); }
    QString device() const { return device_; }
    QString errorText() const { return port_.errorString(); }

    // Once the installer configuration has been opened, every frame is
    // traced; the flag stays for the rest of the run.
    void setTracing(bool on) { tracing_ = on; }
    bool tracing() const { return tracing_; }

    // List position of the room that accepted a value last. It is kept in
    // TRoomList::MarkedRoom, where the board's highlight timer finds it; that
    // starts at 0, so the first mark reports position 0 as the previous one.
    int markedRoom() const;

    // Bytes read from the port so far.
    int64_t receivedBytes() const { return receivedBytes_; }

    // The monotonic milliseconds that time the joining of split frames.
    using MsClock = std::function<int64_t()>;
    void setClock(MsClock clock);

signals:
    // The trace of one piece of input: "code,value:" per frame, joined; empty
    // when nothing was traced. Not sent for a piece abandoned on an error.
    void traceLine(const QString& line);
    // A room accepted a value: the board restarts its ten-second highlight.
    void roomMarked(int previousPosition, int position);
    // One piece of input has been handled (or abandoned).
    void deliveryHandled();

private:
    void readPort();
    void handleDelivery(const QByteArray& bytes, int64_t arrivalMs);
    int roomPositionOf(int code) const;
    void applyFrame(int position, int value);
    void markRoom(int position);
    void abandonDelivery(const QString& message);

    TRoomList& rooms_;
    QSerialPort port_;
    QString device_;
    SignalFrameSplitter splitter_;
    MsClock clock_;
    bool tracing_ = false;
    int64_t receivedBytes_ = 0;
};
