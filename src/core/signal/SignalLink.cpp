#include "core/signal/SignalLink.h"
#include "core/rooms/Room.h"
#include "core/base/MessageBoxes.h"
#include "core/settings/LocalSettings.h"
#include "core/rooms/RoomList.h"
#include <QElapsedTimer>
#include <QPointer>

namespace {
int64_t monotonicMs() {
    static QElapsedTimer started = [] { QElapsedTimer t; t.start(); return t; }();
    return started.elapsed();
}
}

SignalLink::SignalLink(TRoomList& rooms, QObject* parent) : QObject(parent), rooms_(rooms), clock_(monotonicMs) {
    connect(&port_, &QSerialPort::readyRead, this, &SignalLink::readPort);
    connect(&port_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        if (e != QSerialPort::NoError)
            qWarning("signal link: %s: %s", qPrintable(port_.portName()), qPrintable(port_.errorString()));
    });
}

void SignalLink::setClock(MsClock clock) { clock_ = clock ? std::move(clock) : MsClock(monotonicMs); }

bool SignalLink::open(const QString& portName) {
    device_ = LocalSettings::serialDevice(portName);
    port_.setPortName(device_);
    port_.setBaudRate(QSerialPort::Baud4800);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    return port_.open(QIODevice::ReadOnly);
}

int SignalLink::markedRoom() const { return rooms_.MarkedRoom; }

void SignalLink::readPort() {
    // Bytes that come in while a room operation shows a modal message (its
    // event loop lets the port's notifier through) wait until that operation
    // is over, then run in the order they came, never inside it. When the
    // message came from a piece of this handler, the port buffers them without
    // a new readyRead (it does not nest), so look again once the piece is done.
    QPointer<SignalLink> self(this);
    while (self && port_.bytesAvailable() > 0) {
        const QByteArray bytes = port_.readAll();
        receivedBytes_ += bytes.size();
        const int64_t arrival = clock_();
        rooms_.runWhenIdle([self, bytes, arrival] {
            if (self) self->handleDelivery(bytes, arrival);
        });
    }
}

void SignalLink::handleDelivery(const QByteArray& bytes, int64_t arrivalMs) {
    // The whole piece counts as one operation: what arrives meanwhile waits
    // for its end, not only for the end of the room operation running now.
    TRoomList::OperationScope scope(rooms_);
    QString trace;
    try {
        for (const SignalFrame& f : splitter_.split(bytes, arrivalMs)) {
            if (tracing_) trace += QString::number(f.code) + u',' + QString::number(f.value) + u':';
            if (f.code < 128) continue;
            const int position = roomPositionOf(f.code);
            if (position < 0) continue;
            TRoom* room = rooms_.Rooms(position);
            if (rooms_.roomBusy(*room)) {
                // The room's menu or dialog is open: its frames wait for it to
                // close, in order; other rooms' frames are handled now.
                QPointer<SignalLink> self(this);
                const int value = f.value;
                rooms_.runWhenRoomIdle(*room, [self, position, value] {
                    if (self && position < self->rooms_.count()) self->applyFrame(position, value);
                });
                continue;
            }
            applyFrame(position, f.value);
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
