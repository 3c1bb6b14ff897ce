#pragma once
// The code tables of the system with names. The database, the relay and the
// other desks store and send the numbers, so every enumerator keeps its stored
// value; code converts only where it reads or writes a row (storedCode / the
// enum's constructor from int).
#include "core/settings/OperatorLevel.h"
#include <QString>
#include <cstdint>

// A room's status (RStatus.Status).
enum class RoomStatus : uint8_t {
    Error = 0, Vacant = 1, Repair = 2, Reserved = 3, DayUse = 4, Overnight = 5, LongStay = 6,
    Left = 7, Out = 8, Cleaning = 9, CleaningVacant = 10, CleaningOut = 11, CleaningReserved = 12,
    CleaningRepair = 13,
};

// The in-type of a room or stay (InType) (1-3); a closed stay carries the closing code
// of how it ended (4-8), the same numbers as the actions that closed it.
enum class StayType : uint8_t {
    None = 0, DayUse = 1, Overnight = 2, LongStay = 3,
    DayUseCancelled = 4, OvernightCancelled = 5, LongStayCancelled = 6, DayUseSwapped = 7, OvernightSwapped = 8,
};

// A room event (Room.RAction, RStatus.RAction), as the status list says it.
enum class RoomAction : uint8_t {
    None = 0, DayUse = 1, Overnight = 2, LongStay = 3, DayUseCancelled = 4, OvernightCancelled = 5,
    LongStayCancelled = 6, DayUseSwapped = 7, OvernightSwapped = 8, ToDayUse = 9, ToOvernight = 10,
    DayUseResumed = 11, OvernightResumed = 12, LongStayResumed = 13, CheckOut = 14, GoOut = 15, Cleaning = 16,
    DayUseFinished = 17, OvernightFinished = 18, LongStayFinished = 19, Reserved = 20, ReservationCancelled = 21,
    RepairStarted = 22, RepairEnded = 23, DoorOpened = 24, DoorClosed = 25, Settlement = 26, MorningCall = 27,
    Deferred = 28, Car = 29, DayUseOver = 30, CleaningFinished = 31,
};

// Where a change came from (Comm).
enum class EventOrigin : uint8_t { None = 0, Manual = 1, Auto = 2 };

// How a stay is paid (CashType).
enum class PaymentType : uint8_t { None = 0, Prepaid = 1, Deferred = 2, Card = 3 };

// The value of a controller frame.
enum class SignalValue : uint8_t {
    DoorOpened = 1, DoorClosed = 2, GuestPresent = 3, GuestGone = 4, CleaningStarted = 5, CleaningEnded = 6,
};

// A door's state (RStatus.DoorClose).
enum class DoorState : uint8_t { Unknown = 0, Closed = 1, Open = 2 };

// What the announcer is asked to sound; the numbers are the keys of the
// sound lists (melody.dat), the same as the actions that raise them.
enum class Announcement : uint8_t {
    DayUse = 1, Overnight = 2, LongStay = 3, CheckOut = 14, DoorOpened = 24, DoorClosed = 25, MorningCall = 27,
    Deferred = 28, Car = 29, DayUseOver = 30,
};

// The stored number of a code, for SQL and the sound lists.
template <typename Code>
constexpr int storedCode(Code code) { return int(code); }

// The status a check-in of `type` gives the room.
constexpr RoomStatus occupiedStatus(StayType type) { return RoomStatus(int(type) + 3); }
// The action of a check-in, a finish and an announcement of the same in-type.
constexpr RoomAction checkInAction(StayType type) { return RoomAction(int(type)); }
constexpr RoomAction finishAction(StayType type) { return RoomAction(int(RoomAction::Cleaning) + int(type)); }
constexpr Announcement checkInAnnouncement(StayType type) { return Announcement(int(type)); }
constexpr bool isOpenType(StayType type) { return type >= StayType::DayUse && type <= StayType::LongStay; }
constexpr bool isClosingType(StayType type) { return type >= StayType::DayUseCancelled && type <= StayType::OvernightSwapped; }

// Labels of the code tables.
QString statusLabel(RoomStatus status); // "에러", "완료", …
QString inTypeLabel(StayType inType);      // "대실" … "숙박교체"; empty for None
QString actionLabel(RoomAction action); // empty for None
QString commLabel(EventOrigin comm);         // "수동", "자동"
QString cashTypeLabel(PaymentType cashType); // "선불", "후불", "카드"
// The same for a number as stored: empty outside the table.
QString statusLabel(int storedStatus);
QString inTypeLabel(int storedInType);
QString actionLabel(int storedAction);
QString commLabel(int storedComm);
QString cashTypeLabel(int storedCashType);
