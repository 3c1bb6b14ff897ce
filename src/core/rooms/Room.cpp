// The room's state machine: check-in, resume, check-out, going out, cleaning,
// finishing, cancelling, repair, reservation and door events. Each operation
// changes the fields, writes them at once, then notifies the board.
#include "core/rooms/Room.h"
#include "core/base/SqlLiterals.h"
#include "core/base/BusinessDay.h"
#include "core/base/MessageBoxes.h"
#include "core/rooms/RoomList.h"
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
    case itDayUse: return dayUseRate();
    case itOvernight: return overnightRate();
    default: return 0;
    }
}

int Room::autoInType() const {
    const SettingsRecord& g = settings();
    if (isFlagOn(g.overnightPriority)) return itOvernight;
    if (!isFlagOn(g.autoOvernight)) return itDayUse;
    const int t = roomList->now().msOfDay();
    return t <= g.dayUseFrom.msOfDay() || t >= g.overnightFrom.msOfDay() ? itOvernight : itDayUse;
}

int Room::vacantOrReserved() const {
    try {
        return roomList->countReservations(roomIndex, roomList->now()) > 0 ? stReserved : stVacant;
    } catch (const DbError& e) {
        // Guessing "vacant" could hand a booked room to a walk-in guest: the
        // room keeps its status and the operator is told.
        logSilentFailure(QStringLiteral("reservation count"), e);
        throw RecordError(QStringLiteral("오늘 예약 여부를 확인하지 못해 %1호 객실 상태를 바꾸지 않았습니다.\n%2")
                              .arg(roomNumber, e.text));
    }
}

// ------------------------------------------------------------------ helpers

void Room::notify(bool count, int announceCode) {
    view().repaintTile();
    roomList->observer().statusLine(roomNumber, actionCode);
    if (count) roomList->observer().countAction(actionCode);
    if (announceCode > 0) roomList->observer().announce(*this, announceCode);
}

void Room::resetStayFields() {
    checkInTime = {};
    actionTime = {};
    carNumber.clear();
    maleGuests = 1;
    femaleGuests = 1;
    inTypeCode = uint8_t(autoInType());
    prepaid = 0;
    totalAmount = 0;
    deferred = 0;
    paymentType = cashPrepaid;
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

void Room::checkIn(int t, int comm) {
    inTypeCode = uint8_t(t);
    statusCode = uint8_t(t + 3);
    actionCode = uint8_t(t);
    origin = uint8_t(comm);
    checkInTime = roomList->now();
    if (prepaid == 0) {
        prepaid = baseRate();
        totalAmount = prepaid;
    }
    if (t == itDayUse || t == itOvernight) statusTime = checkInTime;
    if (comm == commAuto) paymentType = cashPrepaid;
    guarded([&] {
        staySeq = roomList->insertStay(*this);
        roomList->writeStatus(*this, StatusColumns::checkIn);
        roomList->appendRoomEvent(*this);
        notify(true, t);
    });
}

void Room::resume(int comm) {
    switch (inTypeCode) {
    case itDayUse: statusCode = stDayUse; actionCode = 11; break;
    case itOvernight: statusCode = stOvernight; actionCode = 12; break;
    case itLongStay: statusCode = stLongStay; actionCode = 13; break;
    default: break;
    }
    origin = uint8_t(comm);
    if (inTypeCode != itLongStay) statusTime = checkInTime; // elapsed time counts from the check-in again
    guarded([&] {
        roomList->writeStatus(*this, StatusColumns::Time);
        roomList->appendRoomEvent(*this);
        notify(false, 0);
    });
}

void Room::checkOut(int comm) {
    guarded([&] { checkOutSteps(comm); });
}

void Room::checkOutSteps(int comm) {
    statusCode = stLeft;
    origin = uint8_t(comm);
    actionCode = 14;
    if (inTypeCode != itLongStay) {
        statusTime = roomList->now();
        if (deferred > 0) roomList->observer().announce(*this, 28);
        roomList->setStayColumn(QStringLiteral("OutTime"), sqlDateTime(statusTime), staySeq);
    } else {
        // STime of a long stay keeps its planned end.
        roomList->setStayColumn(QStringLiteral("OutTime"), sqlDateTime(roomList->now()), staySeq);
    }
    roomList->writeStatus(*this, StatusColumns::Time);
    roomList->appendRoomEvent(*this);
    view().repaintTile();
    roomList->observer().announce(*this, 14);
    if (!carNumber.isEmpty()) roomList->observer().announce(*this, 29);
    roomList->observer().statusLine(roomNumber, actionCode);
}

void Room::goOut(int comm) {
    statusCode = stOut;
    origin = uint8_t(comm);
    actionCode = 15;
    guarded([&] {
        roomList->writeStatus(*this, StatusColumns::Time);
        roomList->appendRoomEvent(*this);
        notify(false, 0);
    });
}

void Room::startCleaning(int comm, int p) {
    statusCode = p == stRepair ? stCleaningRepair
           : p == stReserved ? stCleaningReserved
           : p == stOut ? stCleaningOut
           : p == stVacant ? stCleaningVacant
           : stCleaning;
    origin = uint8_t(comm);
    if (inTypeCode != itLongStay) statusTime = roomList->now();
    actionCode = 16;
    guarded([&] {
        roomList->setStayColumn(QStringLiteral("CleanTime"), sqlDateTime(roomList->now()), staySeq);
        roomList->writeStatus(*this, StatusColumns::Time);
        roomList->appendRoomEvent(*this);
        notify(false, 0);
    });
}

void Room::finishStay(int comm) {
    if (statusCode == stCleaningOut) { // the guest who is out keeps the stay
        goOut(comm);
        return;
    }
    guarded([&] {
        switch (statusCode) {
        case stCleaning:
            statusCode = uint8_t(vacantOrReserved());
            if (inTypeCode >= itDayUse && inTypeCode <= itLongStay) actionCode = uint8_t(16 + inTypeCode);
            break;
        case stCleaningVacant: statusCode = stVacant; actionCode = 31; break;
        case stCleaningReserved: statusCode = stReserved; actionCode = 31; break;
        case stCleaningRepair: statusCode = stRepair; actionCode = 31; break;
        default: break; // 7 and 8: status and action stay
        }
        statusTime = roomList->now();
        origin = uint8_t(comm);
        resetStayFields();
        roomList->setStayColumn(QStringLiteral("FinishTime"), sqlDateTime(statusTime), staySeq);
        roomList->writeStatus(*this, StatusColumns::Reset);
        roomList->appendRoomEvent(*this); // still with the finished stay's number
        notify(true, 0);
        staySeq = 0; // a failed event reads the room back, stay number included
    });
}

void Room::cancelStay() {
    switch (statusCode) {
    case stDayUse: actionCode = 4; break;
    case stOvernight: actionCode = 5; break;
    case stLongStay: actionCode = 6; break;
    case stLeft:
        if (inTypeCode == itDayUse) actionCode = 7;
        else if (inTypeCode == itOvernight) actionCode = 8;
        break;
    default: break;
    }
    statusCode = stVacant;
    statusTime = roomList->now();
    origin = commManual;
    resetStayFields(); // the memo stays
    guarded([&] {
        roomList->closeStay(*this);
        roomList->writeStatus(*this, StatusColumns::Reset);
        roomList->appendRoomEvent(*this);
        staySeq = 0;
        notify(true, 0);
    });
}

// Repair begins and ends the same way, with its own status and action.
void Room::switchRepair(uint8_t status, uint8_t action) {
    statusCode = status;
    statusTime = roomList->now();
    origin = commManual;
    actionCode = action;
    guarded([&] {
        roomList->writeStatus(*this, StatusColumns::Time);
        roomList->appendRoomEvent(*this);
        view().repaintTile();
        roomList->observer().statusLine(roomNumber, actionCode);
    });
}

void Room::setRepair() { switchRepair(stRepair, 22); }
void Room::endRepair() { switchRepair(stVacant, 23); }

void Room::reserveRoom(DateTime date, int dialogMode) {
    // Frames and other desks go on while the dialog is up; the write checks
    // that the room is still as it was when the dialog opened.
    RoomGuard guard(*this);
    DateTime arrival;
    // The dialog comes before the event: no transaction stays open while it is up.
    if (!roomList->observer().reserveDialog(*this, date, dialogMode, arrival)) return;
    if (arrival.dayNumber() != roomList->now().dayNumber()) return;
    if (statusCode != stVacant && !guard.changedInMemory()) return; // a booking only: the room is not free today
    guarded([&] {
        statusCode = stReserved;
        inTypeCode = itOvernight;
        statusTime = arrival;
        actionCode = 20;
        // The in-type is stored too: after a restart the guest's arrival
        // still checks in overnight, not in the mode the vacant room had.
        roomList->writeStatus(*this, StatusColumns::Time | StatusColumn::InType);
        roomList->appendRoomEvent(*this);
        notify(false, 0);
    });
}

void Room::cancelReservation(DateTime date) {
    // The delete takes the whole booking, not only this night: a booking of
    // several nights goes only when the operator says so.
    const auto [first, last] = roomList->coveringReservation(roomIndex, date);
    if (last.dayNumber() > first.dayNumber() &&
        !askConfirm(QStringLiteral("%1호 %2 ~ %3 (%4박) 예약 전체가 취소됩니다.\n취소하시겠습니까?")
                        .arg(roomNumber, first.format(QStringLiteral("yyyy-mm-dd")), last.format(QStringLiteral("yyyy-mm-dd")))
                        .arg(last.dayNumber() - first.dayNumber() + 1)))
        return;
    guarded([&] {
        roomList->deleteReservations(roomIndex, date);
        if (statusCode != stReserved || date.dayNumber() != roomList->now().dayNumber()) return;
        statusCode = stVacant;
        actionCode = 21;
        statusTime = roomList->now();
        roomList->writeStatus(*this, StatusColumns::Time);
        roomList->appendRoomEvent(*this);
        notify(false, 0);
    });
}

void Room::setDoor(int comm, int v) {
    doorClosed = v;
    origin = uint8_t(comm);
    actionCode = v == 1 ? 25 : 24;
    guarded([&] {
        roomList->writeDoor(*this);
        roomList->appendRoomEvent(*this);
        view().repaintDoor();
        roomList->observer().announce(*this, actionCode);
        roomList->observer().statusLine(roomNumber, actionCode);
    });
}

// ------------------------------------------------------------------ signals

void Room::handleSignalValue(int value) {
    // A controller's value happens to the room as it is: at the frame's
    // arrival when the link set one, never checked against an open menu.
    RoomList::EventTime at(*roomList, roomList->now());
    const int s = statusCode;
    switch (value) {
    case 1: setDoor(commAuto, 2); break;
    case 2: setDoor(commAuto, 1); break;
    case 3:
        if (s >= stVacant && s <= stReserved) checkIn(inTypeCode, commAuto);
        else if (s == stLeft || s == stOut) {
            // A stay finished here by value 6 is gone: the guest starts a new one.
            if (staySeq == 0) checkIn(inTypeCode >= itDayUse && inTypeCode <= itLongStay ? inTypeCode : autoInType(), commAuto);
            else resume(commAuto);
        }
        break;
    case 4:
        if ((s >= stDayUse && s <= stLongStay) || s == stOut || s == stCleaning) checkOut(commAuto);
        break;
    case 5:
        if (s >= stVacant && s <= stOut) startCleaning(commAuto, s);
        break;
    case 6:
        if (s == stLeft || s == stOut || s == stCleaning) {
            if (inTypeCode == itDayUse || inTypeCode == itOvernight) finishStay(commAuto);
            else if (inTypeCode == itLongStay) {
                if (statusTime.dayNumber() > roomList->now().dayNumber()) checkOut(commAuto);
                else finishStay(commAuto);
            }
        } else if (s == stCleaningOut) {
            goOut(commAuto);
        } else if (s == stCleaningVacant || s == stCleaningReserved || s == stCleaningRepair) {
            finishStay(commAuto);
        }
        break;
    default: break;
    }
}
