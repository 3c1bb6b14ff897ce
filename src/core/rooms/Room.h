#pragma once
// Room: one room's live state and its state machine. It holds no widget: what
// it shows goes to its RoomView (the tile) and to the room list's observer (the
// status list, the counters, the announcer), both of which tests replace.
#include "core/base/DateTime.h"
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>

class RoomList;
class SettingsRecord;

// Status codes.
enum RoomStatus : uint8_t {
    stError = 0, stVacant = 1, stRepair = 2, stReserved = 3, stDayUse = 4, stOvernight = 5, stLongStay = 6,
    stLeft = 7, stOut = 8, stCleaning = 9, stCleaningVacant = 10, stCleaningOut = 11, stCleaningReserved = 12,
    stCleaningRepair = 13,
};
// In-type codes of a room (1-3); stays carry closing codes 4-8 once closed.
enum InTypeCode : uint8_t { itDayUse = 1, itOvernight = 2, itLongStay = 3 };
// Origin of a change.
enum CommCode : uint8_t { commManual = 1, commAuto = 2 };
// Payment types.
enum CashTypeCode : uint8_t { cashPrepaid = 1, cashDeferred = 2, cashCard = 3 };

// Labels of the code tables.
QString statusLabel(int status);   // "에러", "완료", …; empty outside 0-13
QString inTypeLabel(int inType);    // "대실" … "숙박교체" (1-8)
QString actionLabel(int action);   // 0-31; empty outside
QString commLabel(int comm);       // "수동", "자동"
QString cashTypeLabel(int cashType); // "선불", "후불", "카드"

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
    uint8_t statusCode = 0;
    int signalCode = 0;
    int roomType = 0;
    int doorClosed = 0;
    DateTime checkInTime, statusTime, actionTime;
    uint8_t origin = 0;
    int staySeq = 0;
    int overnightWeekdayRate = 0, dayUseWeekdayRate = 0, overnightWeekendRate = 0, dayUseWeekendRate = 0;
    int lastSignal = 0;
    QString carNumber;
    int maleGuests = 1, femaleGuests = 1;
    QString memoText;
    uint8_t inTypeCode = 0;
    int tileLeft = 0, tileTop = 0;
    int prepaid = 0, totalAmount = 0, deferred = 0;
    uint8_t actionCode = 0;
    uint8_t paymentType = 1;
    int customerSeq = 0;
    QString tileCaption;

    RoomList* roomList;
    RoomView* view_ = nullptr; // the tile; the board owns it and sets this

    // Rates and modes.
    int dayUseRate() const;
    int overnightRate() const;
    int baseRate() const;
    int autoInType() const;
    int vacantOrReserved() const;

    // Operations (comm is an origin code).
    void checkIn(int inType, int comm);
    void resume(int comm);
    void checkOut(int comm);
    void goOut(int comm);
    void startCleaning(int comm, int previousStatus);
    void finishStay(int comm);
    void cancelStay();
    void setRepair();
    void endRepair();
    // reserveRoom asks the board for the reservation dialog (RoomListObserver).
    void reserveRoom(DateTime date, int dialogMode);
    void cancelReservation(DateTime date);
    void setDoor(int comm, int doorState);

    // One value from the signal link, dispatched by the current status.
    void handleSignalValue(int value);

    // Operator actions: in-type switches with a price, the mode button and
    // the settlement. applySettlement returns false when a write failed.
    void switchToDayUse(int price);
    void switchToOvernight(int price);
    void dayUseToLongStay(int price);
    void overnightToLongStay(int price);
    void longStayToDayUse(int price);
    void longStayToOvernight(int price);
    void toggleMode();
    bool applySettlement(int eSeq, int inType, int days, int price, int cashType, int member, const QString& memo);

    // Runs steps as one room event (all writes or none; errors shown once the
    // event is over). False when nothing was written. `what` names what the
    // steps store when the action code does not (see RoomEvent).
    bool guarded(const std::function<void()>& steps, const QString& what = QString());

    RoomView& view();
    const SettingsRecord& settings() const;

private:
    void notify(bool count, int announceCode);
    void switchInType(int newType, int price, std::initializer_list<int> actingFrom, int fromStatus, int action,
                      bool count, bool stimeFromInTime);
    void resetStayFields();
    void checkOutSteps(int comm);
    void switchRepair(uint8_t status, uint8_t action);
};
