// Operator actions on a room: the six in-type switches, the mode button and
// the settlement. A guest who is out (8) or has left (7) still has an open
// stay: a switch or settlement there is written like in 4 to 6, so that the
// board, the database and a restart agree.
#include "core/rooms/Room.h"
#include "core/rooms/RoomList.h"
#include "core/rooms/RoomEvent.h"

void Room::switchInType(StayType newType, int price, RoomStatus fromStatus, RoomAction action, bool count,
                         bool stimeFromInTime) {
    const bool acting = statusCode == RoomStatus::Left || statusCode == RoomStatus::Out || statusCode == fromStatus;
    if (!acting) {
        inTypeCode = newType;
        return;
    }
    inTypeCode = newType;
    origin = EventOrigin::Manual;
    actionCode = action;
    if (statusCode == fromStatus) {
        statusCode = occupiedStatus(newType);
        if (stimeFromInTime) statusTime = checkInTime;
    }
    prepaid = price;
    guarded([&] {
        roomList->updateStay(*this); // RecordError 003
        roomList->writeStatus(*this, StatusColumns::Charge);
        roomList->appendRoomEvent(*this);
        notify(count);
    });
}

void Room::switchToDayUse(int price) {
    if (statusCode == RoomStatus::Vacant) { // the operator sets a vacant room's mode
        inTypeCode = StayType::DayUse;
        guarded([&] { roomList->writeStatus(*this, StatusColumns::Charge); });
        view().repaintMode();
        return;
    }
    switchInType(StayType::DayUse, price, RoomStatus::Overnight, RoomAction::ToDayUse, true, false);
}

void Room::switchToOvernight(int price) {
    if (statusCode == RoomStatus::Vacant) {
        inTypeCode = StayType::Overnight;
        guarded([&] { roomList->writeStatus(*this, StatusColumns::Charge); });
        view().repaintMode();
        return;
    }
    switchInType(StayType::Overnight, price, RoomStatus::DayUse, RoomAction::ToOvernight, true, false);
}

void Room::dayUseToLongStay(int price) { switchInType(StayType::LongStay, price, RoomStatus::DayUse, RoomAction::ToOvernight, true, false); }
void Room::overnightToLongStay(int price) { switchInType(StayType::LongStay, price, RoomStatus::Overnight, RoomAction::LongStay, false, false); }
void Room::longStayToDayUse(int price) { switchInType(StayType::DayUse, price, RoomStatus::LongStay, RoomAction::ToDayUse, true, true); }
void Room::longStayToOvernight(int price) { switchInType(StayType::Overnight, price, RoomStatus::LongStay, RoomAction::ToOvernight, false, true); }

void Room::toggleMode() {
    if (inTypeCode == StayType::DayUse) switchToOvernight(overnightRate());
    else if (inTypeCode == StayType::Overnight) switchToDayUse(dayUseRate());
}

bool Room::applySettlement(int e, StayType t, int days, int price, PaymentType cashType, int member,
                            const QString& memo) {
    // The whole settlement is one room event: a failure leaves the room and
    // its stay as stored, so that trying again never adds the money twice.
    bool written = true;
    const bool committed = guarded([&] {
        origin = EventOrigin::Manual;
        paymentType = cashType;
        customerSeq = member;
        memoText = memo;
        prepaid = price;
        if (t == StayType::LongStay) statusTime = roomList->now().addDays(days); // the planned end
        if (e == 0) {
            if (cashType == PaymentType::Deferred) deferred += price;
            else totalAmount += price;
            maleGuests = 1;
            femaleGuests = 1;
            checkIn(t, EventOrigin::Manual);
            written = staySeq > 0 && statusCode == occupiedStatus(t);
            if (!written) throw EventAborted();
        } else {
            if (cashType == PaymentType::Deferred) {
                deferred = price;
                totalAmount = 0;
            } else {
                totalAmount = price;
                deferred = 0;
            }
            const bool sameType = t == inTypeCode;
            if (sameType) {
                actionCode = RoomAction::Settlement;
                roomList->updateStay(*this);
                roomList->appendRoomEvent(*this);
                if (statusCode >= RoomStatus::DayUse && statusCode <= RoomStatus::Out) roomList->writeRoomMoney(totalAmount, deferred, roomIndex);
                roomList->observer().statusLine(roomNumber, actionCode);
            } else {
                using T = StayType;
                const auto from = inTypeCode;
                if (from == T::DayUse && t == T::Overnight) switchToOvernight(price);
                else if (from == T::DayUse && t == T::LongStay) dayUseToLongStay(price);
                else if (from == T::Overnight && t == T::DayUse) switchToDayUse(price);
                else if (from == T::Overnight && t == T::LongStay) overnightToLongStay(price);
                else if (from == T::LongStay && t == T::DayUse) longStayToDayUse(price);
                else if (from == T::LongStay && t == T::Overnight) longStayToOvernight(price);
                view().refreshTimes();
            }
            // A long stay's planned end lives in the status row: write it with
            // the stay, or a restart brings back the old one. A settlement that
            // keeps the in-type leaves the row's action as it was (a settlement is only
            // logged), so only the end goes in then.
            if (t == StayType::LongStay) roomList->writeStatus(*this, sameType ? unsigned(StatusColumn::STime) : StatusColumns::Time);
        }
    });
    view().setInformationBlinking(deferred > 0);
    view().repaintInformation();
    return committed && written;
}
