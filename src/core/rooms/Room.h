#pragma once
// TRoom: one room's live state and its state machine. It holds no widget: what
// it shows goes to its RoomView (the tile) and to the room list's observer (the
// status list, the counters, the announcer), both of which tests replace.
#include "core/base/DateTime.h"
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>

class TRoomList;
class TGlobal;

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
QString StatusLabel(int status);   // "에러", "완료", …; empty outside 0-13
QString InTypeName(int inType);    // "대실" … "숙박교체" (1-8)
QString ActionLabel(int action);   // 0-31; empty outside
QString CommLabel(int comm);       // "수동", "자동"
QString CashTypeLabel(int cashType); // "선불", "후불", "카드"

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

class TRoom {
public:
    TRoom(int rIndex, TRoomList* list);
    ~TRoom();

    // Fields, mirrored in RConfig, RStatus, RMoney and the open Enter row.
    int RIndex;
    QString Num;
    uint8_t Status = 0;
    int Signal = 0;
    int RType = 0;
    int DoorClose = 0;
    TDateTime InTime, STime, ATime;
    uint8_t Comm = 0;
    int ESeq = 0;
    int Sleep = 0, Rest = 0, WSleep = 0, WRest = 0;
    int LastSignal = 0;
    QString CarNum;
    int Man = 1, Woman = 1;
    QString Memo;
    uint8_t InType = 0;
    int RLeft = 0, Top = 0;
    int InMoney = 0, TotalMoney = 0, OutMoney = 0;
    uint8_t RAction = 0;
    uint8_t CashType = 1;
    int Member = 0;
    QString Caption;

    TRoomList* List;
    RoomView* View = nullptr; // the tile; the board owns it and sets this

    // Rates and modes.
    int DayUseRate() const;
    int OvernightRate() const;
    int BaseRate() const;
    int AutoInType() const;
    int VacantOrReserved() const;

    // Operations (comm is an origin code).
    void CheckIn(int inType, int comm);
    void Resume(int comm);
    void CheckOut(int comm);
    void GoOut(int comm);
    void StartCleaning(int comm, int previousStatus);
    void FinishStay(int comm);
    void CancelStay();
    void SetRepair();
    void EndRepair();
    // ReserveRoom asks the board for the reservation dialog (RoomListObserver).
    void ReserveRoom(TDateTime date, int dialogMode);
    void CancelReservation(TDateTime date);
    void SetDoor(int comm, int doorState);

    // One value from the signal link, dispatched by the current status.
    void HandleSignalValue(int value);

    // Operator actions: in-type switches with a price, the mode button and
    // the settlement. ApplySettlement returns false when a write failed.
    void SwitchToDayUse(int price);
    void SwitchToOvernight(int price);
    void DayUseToLongStay(int price);
    void OvernightToLongStay(int price);
    void LongStayToDayUse(int price);
    void LongStayToOvernight(int price);
    void ToggleMode();
    bool ApplySettlement(int eSeq, int inType, int days, int price, int cashType, int member, const QString& memo);

    // Runs steps as one room event (all writes or none; errors shown once the
    // event is over). False when nothing was written. `what` names what the
    // steps store when the action code does not (see RoomEvent).
    bool guarded(const std::function<void()>& steps, const QString& what = QString());

    RoomView& view();
    const TGlobal& settings() const;

private:
    void notify(bool count, int announceCode);
    void switchInType(int newType, int price, std::initializer_list<int> actingFrom, int fromStatus, int action,
                      bool count, bool stimeFromInTime);
    void resetStayFields();
    void checkOutSteps(int comm);
    void switchRepair(uint8_t status, uint8_t action);
};
