#pragma once
// Room: one room's live state and its state machine. It holds no widget: what
// it shows goes to its RoomView (the tile) and to the room list's observer (the
// status list, the counters, the announcer), both of which tests replace.
#include "core/base/DateTime.h"
#include "core/rooms/RoomCodes.h"
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class RoomList;
class SettingsRecord;

// What a room tells its tile. Every method defaults to nothing.
class RoomView {
public:
    virtual ~RoomView() = default;
    virtual void repaintTile() {}          // band colours, mode, information, number, times
    virtual void repaintDoor() {}          // door picture and number colour
    virtual void repaintMode() {}          // mode symbol only
    virtual void repaintInformation() {}   // the information element only
    virtual void refreshCaption() {}       // the caption element, after the caption changed
    virtual void setInformationBlinking(bool on) { (void)on; }
    virtual void refreshTimes() {}         // in-time and elapsed time (minute tick)
    virtual void setMarked(bool on) { (void)on; }
    virtual void setShown(bool on) { (void)on; }
    virtual void layOut(int tileHeight) { (void)tileHeight; }
};

class Room {
public:
    Room(int rIndex, RoomList* list);
    ~Room();

    // Fields, mirrored in RConfig, RStatus, RMoney and the open Enter row.
    int roomIndex;
    QString roomNumber;
    RoomStatus statusCode = RoomStatus::Error;
    int signalCode = 0;
    int roomType = 0;
    int doorClosed = 0;
    DateTime checkInTime, statusTime, actionTime;
    EventOrigin origin = EventOrigin::None;
    int staySeq = 0;
    int overnightWeekdayRate = 0, dayUseWeekdayRate = 0, overnightWeekendRate = 0, dayUseWeekendRate = 0;
    int lastSignal = 0;
    QString carNumber;
    int maleGuests = 1, femaleGuests = 1;
    QString memoText;
    StayType inTypeCode = StayType::None;
    int tileLeft = 0, tileTop = 0;
    int prepaid = 0, totalAmount = 0, deferred = 0;
    RoomAction actionCode = RoomAction::None;
    PaymentType paymentType = PaymentType::Prepaid;
    int customerSeq = 0;
    QString tileCaption;

    RoomList* roomList;
    RoomView* view_ = nullptr; // the tile; the board owns it and sets this

    // Rates and modes.
    int dayUseRate() const;
    int overnightRate() const;
    int baseRate() const;
    StayType autoInType() const;
    RoomStatus vacantOrReserved() const;

    // Operations.
    void checkIn(StayType inType, EventOrigin comm);
    void resume(EventOrigin comm);
    void checkOut(EventOrigin comm);
    void goOut(EventOrigin comm);
    void startCleaning(EventOrigin comm, RoomStatus previousStatus);
    void finishStay(EventOrigin comm);
    void cancelStay();
    void setRepair();
    void endRepair();
    // reserveRoom asks the board for the reservation dialog (RoomListObserver).
    void reserveRoom(DateTime date, int dialogMode);
    void cancelReservation(DateTime date);
    void setDoor(EventOrigin comm, DoorState doorState);

    // One value from the signal link, dispatched by the current status.
    void handleSignalValue(int value); // any byte: values outside SignalValue change nothing
    void handleSignal(SignalValue value) { handleSignalValue(storedCode(value)); }

    // Operator actions: in-type switches with a price, the mode button and
    // the settlement. applySettlement returns false when a write failed.
    void switchToDayUse(int price);
    void switchToOvernight(int price);
    void dayUseToLongStay(int price);
    void overnightToLongStay(int price);
    void longStayToDayUse(int price);
    void longStayToOvernight(int price);
    void toggleMode();
    bool applySettlement(int eSeq, StayType inType, int days, int price, PaymentType cashType, int member,
                         const QString& memo);

    // Runs steps as one room event (all writes or none; errors shown once the
    // event is over). False when nothing was written. `what` names what the
    // steps store when the action code does not (see RoomEvent).
    bool guarded(const std::function<void()>& steps, const QString& what = QString());

    RoomView& view();
    const SettingsRecord& settings() const;

private:
    void notify(bool count, std::optional<Announcement> announcement = std::nullopt);
    void switchInType(StayType newType, int price, RoomStatus fromStatus, RoomAction action, bool count,
                      bool stimeFromInTime);
    void resetStayFields();
    void checkOutSteps(EventOrigin comm);
    void switchRepair(RoomStatus status, RoomAction action);
};
