// The room's state machine: check-in, resume, check-out, going out, cleaning,
// finishing, cancelling, repair, reservation and door events. Each operation
// changes the fields, writes them at once, then notifies the board.
#include "core/rooms/Room.h"
#include "core/base/SqlLiterals.h"
#include "core/base/BusinessDay.h"
#include "core/base/MessageBoxes.h"
#include "core/rooms/RoomList.h"
#include "core/rooms/ReservedNights.h"
#include "core/rooms/RecordErrors.h"
#include "core/rooms/RoomEvent.h"
#include "core/rooms/RoomGuard.h"

namespace {
RoomView noView;
}

Room::Room(int rIndex, RoomList* list) : roomIndex(rIndex), roomList(list) {}
Room::~Room() = default;

RoomView& Room::view() { return view_ ? *view_ : noView; }
const SettingsRecord& Room::settings() const { return *roomList->settingsRecord; }

// ------------------------------------------------------------------ rates

int Room::dayUseRate() const {
    return isWeekendRateTime(isFlagOn(settings().saturdayRates), isFlagOn(settings().fridayRates), roomList->now()) ? dayUseWeekendRate : dayUseWeekdayRate;
}

int Room::overnightRate() const {
    return isWeekendRateTime(isFlagOn(settings().saturdayRates), isFlagOn(settings().fridayRates), roomList->now()) ? overnightWeekendRate : overnightWeekdayRate;
}

int Room::baseRate() const {
    switch (inTypeCode) {
    case StayType::DayUse: return dayUseRate();
    case StayType::Overnight: return overnightRate();
    default: return 0;
    }
}

StayType Room::autoInType() const {
    const SettingsRecord& g = settings();
    if (isFlagOn(g.overnightPriority)) return StayType::Overnight;
    if (!isFlagOn(g.autoOvernight)) return StayType::DayUse;
    const int t = roomList->now().msOfDay();
    return t <= g.dayUseFrom.msOfDay() || t >= g.overnightFrom.msOfDay() ? StayType::Overnight : StayType::DayUse;
}

RoomStatus Room::vacantOrReserved() const {
    try {
        return ReservedNights::countOn(*roomList, roomIndex, roomList->now()) > 0 ? RoomStatus::Reserved : RoomStatus::Vacant;
    } catch (const DbError& e) {
        // Guessing "vacant" could hand a booked room to a walk-in guest: the
        // room keeps its status and the operator is told.
        logSilentFailure(QStringLiteral("reservation count"), e);
        throw RecordError(QStringLiteral("오늘 예약 여부를 확인하지 못해 %1호 객실 상태를 바꾸지 않았습니다.\n%2")
                              .arg(roomNumber, e.text));
    }
}

// ------------------------------------------------------------------ helpers

void Room::notify(bool count, std::optional<Announcement> announcement) {
    view().repaintTile();
    roomList->observer().statusLine(roomNumber, actionCode);
    if (count) roomList->observer().countAction(actionCode);
    if (announcement) roomList->observer().announce(*this, *announcement);
}

void Room::resetStayFields() {
    checkInTime = {};
    actionTime = {};
    carNumber.clear();
    maleGuests = 1;
    femaleGuests = 1;
    inTypeCode = autoInType();
    prepaid = 0;
    totalAmount = 0;
    deferred = 0;
    paymentType = PaymentType::Prepaid;
    customerSeq = 0;
    view().setInformationBlinking(false);
}

// Runs the steps of a room operation as one room event (RoomEvent). An
// error skips the remaining steps, rolls the event back and reads the room
// back from the database; it is shown only then, never while the event's
// transaction is open. Inside another event of the same room the steps
// belong to that event, and so do their errors.
bool Room::guarded(const std::function<void()>& steps, const QString& what) {
    QString failure;
    bool written = false;
    {
        // While an operation runs, timer ticks and serial data wait and then
        // run in the order they came; its error is shown after that.
        RoomList::OperationScope scope(*roomList);
        if (roomList->inRoomEvent(*this)) {
            steps();
            return true;
        }
        try {
            RoomEvent event(*this, what);
            try {
                // An operator's change holds only if the room is still what the operator saw.
                roomList->checkRoomAsSeen(*this);
                steps();
                written = event.commit();
            } catch (const RoomChanged& e) {
                failure = e.message;
            } catch (const RecordError& e) {
                failure = e.message;
            } catch (const DbError& e) {
                failure = e.text;
            } catch (const EventAborted&) {
                // logged where the write failed
            }
        } catch (const DbError& e) {
            failure = e.text; // no transaction could be started
        }
        if (written) roomList->seenAsWritten(*this);
    }
    // While the database cannot be written, that state is said once for all
    // events, never once per event.
    if (!failure.isEmpty() && !roomList->connection().down()) showInfo(failure);
    return written;
}

// ------------------------------------------------------------------ operations

void Room::checkIn(StayType t, EventOrigin comm) {
    inTypeCode = t;
    statusCode = occupiedStatus(t);
    actionCode = checkInAction(t);
    origin = comm;
    checkInTime = roomList->now();
    if (prepaid == 0) {
        prepaid = baseRate();
        totalAmount = prepaid;
    }
    if (t == StayType::DayUse || t == StayType::Overnight) statusTime = checkInTime;
    if (comm == EventOrigin::Auto) paymentType = PaymentType::Prepaid;
    guarded([&] {
        staySeq = roomList->insertStay(*this);
        roomList->writeStatus(*this, StatusColumns::checkIn);
        roomList->appendRoomEvent(*this);
        notify(true, checkInAnnouncement(t));
    });
}

void Room::resume(EventOrigin comm) {
    switch (inTypeCode) {
    case StayType::DayUse: statusCode = RoomStatus::DayUse; actionCode = RoomAction::DayUseResumed; break;
    case StayType::Overnight: statusCode = RoomStatus::Overnight; actionCode = RoomAction::OvernightResumed; break;
    case StayType::LongStay: statusCode = RoomStatus::LongStay; actionCode = RoomAction::LongStayResumed; break;
    default: break;
    }
    origin = comm;
    if (inTypeCode != StayType::LongStay) statusTime = checkInTime; // elapsed time counts from the check-in again
    guarded([&] {
        roomList->writeStatus(*this, StatusColumns::Time);
        roomList->appendRoomEvent(*this);
        notify(false);
    });
}

void Room::checkOut(EventOrigin comm) {
    guarded([&] { checkOutSteps(comm); });
}

void Room::checkOutSteps(EventOrigin comm) {
    statusCode = RoomStatus::Left;
    origin = comm;
    actionCode = RoomAction::CheckOut;
    if (inTypeCode != StayType::LongStay) {
        statusTime = roomList->now();
        if (deferred > 0) roomList->observer().announce(*this, Announcement::Deferred);
        roomList->setStayColumn(QStringLiteral("OutTime"), sqlDateTime(statusTime), staySeq);
    } else {
        // STime of a long stay keeps its planned end.
        roomList->setStayColumn(QStringLiteral("OutTime"), sqlDateTime(roomList->now()), staySeq);
    }
    roomList->writeStatus(*this, StatusColumns::Time);
    roomList->appendRoomEvent(*this);
    view().repaintTile();
    roomList->observer().announce(*this, Announcement::CheckOut);
    if (!carNumber.isEmpty()) roomList->observer().announce(*this, Announcement::Car);
    roomList->observer().statusLine(roomNumber, actionCode);
}

void Room::goOut(EventOrigin comm) {
    statusCode = RoomStatus::Out;
    origin = comm;
    actionCode = RoomAction::GoOut;
    guarded([&] {
        roomList->writeStatus(*this, StatusColumns::Time);
        roomList->appendRoomEvent(*this);
        notify(false);
    });
}

void Room::startCleaning(EventOrigin comm, RoomStatus p) {
    statusCode = p == RoomStatus::Repair ? RoomStatus::CleaningRepair
           : p == RoomStatus::Reserved ? RoomStatus::CleaningReserved
           : p == RoomStatus::Out ? RoomStatus::CleaningOut
           : p == RoomStatus::Vacant ? RoomStatus::CleaningVacant
           : RoomStatus::Cleaning;
    origin = comm;
    if (inTypeCode != StayType::LongStay) statusTime = roomList->now();
    actionCode = RoomAction::Cleaning;
    guarded([&] {
        roomList->setStayColumn(QStringLiteral("CleanTime"), sqlDateTime(roomList->now()), staySeq);
        roomList->writeStatus(*this, StatusColumns::Time);
        roomList->appendRoomEvent(*this);
        notify(false);
    });
}

void Room::finishStay(EventOrigin comm) {
    if (statusCode == RoomStatus::CleaningOut) { // the guest who is out keeps the stay
        goOut(comm);
        return;
    }
    guarded([&] {
        switch (statusCode) {
        case RoomStatus::Cleaning:
            statusCode = vacantOrReserved();
            if (isOpenType(inTypeCode)) actionCode = finishAction(inTypeCode);
            break;
        case RoomStatus::CleaningVacant: statusCode = RoomStatus::Vacant; actionCode = RoomAction::CleaningFinished; break;
        case RoomStatus::CleaningReserved: statusCode = RoomStatus::Reserved; actionCode = RoomAction::CleaningFinished; break;
        case RoomStatus::CleaningRepair: statusCode = RoomStatus::Repair; actionCode = RoomAction::CleaningFinished; break;
        default: break; // 7 and 8: status and action stay
        }
        statusTime = roomList->now();
        origin = comm;
        resetStayFields();
        roomList->setStayColumn(QStringLiteral("FinishTime"), sqlDateTime(statusTime), staySeq);
        roomList->writeStatus(*this, StatusColumns::Reset);
        roomList->appendRoomEvent(*this); // still with the finished stay's number
        notify(true);
        staySeq = 0; // a failed event reads the room back, stay number included
    });
}

void Room::cancelStay() {
    switch (statusCode) {
    case RoomStatus::DayUse: actionCode = RoomAction::DayUseCancelled; break;
    case RoomStatus::Overnight: actionCode = RoomAction::OvernightCancelled; break;
    case RoomStatus::LongStay: actionCode = RoomAction::LongStayCancelled; break;
    case RoomStatus::Left:
        if (inTypeCode == StayType::DayUse) actionCode = RoomAction::DayUseSwapped;
        else if (inTypeCode == StayType::Overnight) actionCode = RoomAction::OvernightSwapped;
        break;
    default: break;
    }
    statusCode = RoomStatus::Vacant;
    statusTime = roomList->now();
    origin = EventOrigin::Manual;
    resetStayFields(); // the memo stays
    guarded([&] {
        roomList->closeStay(*this);
        roomList->writeStatus(*this, StatusColumns::Reset);
        roomList->appendRoomEvent(*this);
        staySeq = 0;
        notify(true);
    });
}

// Repair begins and ends the same way, with its own status and action.
void Room::switchRepair(RoomStatus status, RoomAction action) {
    statusCode = status;
    statusTime = roomList->now();
    origin = EventOrigin::Manual;
    actionCode = action;
    guarded([&] {
        roomList->writeStatus(*this, StatusColumns::Time);
        roomList->appendRoomEvent(*this);
        view().repaintTile();
        roomList->observer().statusLine(roomNumber, actionCode);
    });
}

void Room::setRepair() { switchRepair(RoomStatus::Repair, RoomAction::RepairStarted); }
void Room::endRepair() { switchRepair(RoomStatus::Vacant, RoomAction::RepairEnded); }

void Room::reserveRoom(DateTime date, int dialogMode) {
    // Frames and other desks go on while the dialog is up; the write checks
    // that the room is still as it was when the dialog opened.
    RoomGuard guard(*this);
    DateTime arrival;
    // The dialog comes before the event: no transaction stays open while it is up.
    if (!roomList->observer().reserveDialog(*this, date, dialogMode, arrival)) return;
    if (arrival.dayNumber() != roomList->now().dayNumber()) return;
    if (statusCode != RoomStatus::Vacant && !guard.changedInMemory()) return; // a booking only: the room is not free today
    guarded([&] {
        statusCode = RoomStatus::Reserved;
        inTypeCode = StayType::Overnight;
        statusTime = arrival;
        actionCode = RoomAction::Reserved;
        // The in-type is stored too: after a restart the guest's arrival
        // still checks in overnight, not in the mode the vacant room had.
        roomList->writeStatus(*this, StatusColumns::Time | StatusColumn::InType);
        roomList->appendRoomEvent(*this);
        notify(false);
    });
}

void Room::cancelReservation(DateTime date) {
    // The delete takes the whole booking, not only this night: a booking of
    // several nights goes only when the operator says so.
    const auto [first, last] = ReservedNights::covering(*roomList, roomIndex, date);
    if (last.dayNumber() > first.dayNumber() &&
        !askConfirm(QStringLiteral("%1호 %2 ~ %3 (%4박) 예약 전체가 취소됩니다.\n취소하시겠습니까?")
                        .arg(roomNumber, first.format(QStringLiteral("yyyy-mm-dd")), last.format(QStringLiteral("yyyy-mm-dd")))
                        .arg(last.dayNumber() - first.dayNumber() + 1)))
        return;
    guarded([&] {
        ReservedNights::removeOn(*roomList, roomIndex, date);
        if (statusCode != RoomStatus::Reserved || date.dayNumber() != roomList->now().dayNumber()) return;
        statusCode = RoomStatus::Vacant;
        actionCode = RoomAction::ReservationCancelled;
        statusTime = roomList->now();
        roomList->writeStatus(*this, StatusColumns::Time);
        roomList->appendRoomEvent(*this);
        notify(false);
    });
}

void Room::setDoor(EventOrigin comm, DoorState v) {
    doorClosed = storedCode(v);
    origin = comm;
    actionCode = v == DoorState::Closed ? RoomAction::DoorClosed : RoomAction::DoorOpened;
    guarded([&] {
        roomList->writeDoor(*this);
        roomList->appendRoomEvent(*this);
        view().repaintDoor();
        roomList->observer().announce(*this, v == DoorState::Closed ? Announcement::DoorClosed : Announcement::DoorOpened);
        roomList->observer().statusLine(roomNumber, actionCode);
    });
}

// ------------------------------------------------------------------ signals

void Room::handleSignalValue(int value) {
    // A controller's value happens to the room as it is: at the frame's
    // arrival when the link set one, never checked against an open menu.
    RoomList::EventTime at(*roomList, roomList->now());
    const RoomStatus s = statusCode;
    switch (SignalValue(value)) {
    case SignalValue::DoorOpened: setDoor(EventOrigin::Auto, DoorState::Open); break;
    case SignalValue::DoorClosed: setDoor(EventOrigin::Auto, DoorState::Closed); break;
    case SignalValue::GuestPresent:
        if (s >= RoomStatus::Vacant && s <= RoomStatus::Reserved) checkIn(inTypeCode, EventOrigin::Auto);
        else if (s == RoomStatus::Left || s == RoomStatus::Out) {
            // A stay finished here by the end of cleaning is gone: the guest starts a new one.
            if (staySeq == 0) checkIn(isOpenType(inTypeCode) ? inTypeCode : autoInType(), EventOrigin::Auto);
            else resume(EventOrigin::Auto);
        }
        break;
    case SignalValue::GuestGone:
        if ((s >= RoomStatus::DayUse && s <= RoomStatus::LongStay) || s == RoomStatus::Out || s == RoomStatus::Cleaning) checkOut(EventOrigin::Auto);
        break;
    case SignalValue::CleaningStarted:
        if (s >= RoomStatus::Vacant && s <= RoomStatus::Out) startCleaning(EventOrigin::Auto, s);
        break;
    case SignalValue::CleaningEnded:
        if (s == RoomStatus::Left || s == RoomStatus::Out || s == RoomStatus::Cleaning) {
            if (inTypeCode == StayType::DayUse || inTypeCode == StayType::Overnight) finishStay(EventOrigin::Auto);
            else if (inTypeCode == StayType::LongStay) {
                if (statusTime.dayNumber() > roomList->now().dayNumber()) checkOut(EventOrigin::Auto);
                else finishStay(EventOrigin::Auto);
            }
        } else if (s == RoomStatus::CleaningOut) {
            goOut(EventOrigin::Auto);
        } else if (s == RoomStatus::CleaningVacant || s == RoomStatus::CleaningReserved || s == RoomStatus::CleaningRepair) {
            finishStay(EventOrigin::Auto);
        }
        break;
    default: break;
    }
}
