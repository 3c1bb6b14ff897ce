// Operator actions on a room: the six in-type switches, the mode button and
// the settlement. A guest who is out (8) or has left (7) still has an open
// stay: a switch or settlement there is written like in 4 to 6, so that the
// board, the database and a restart agree.
#include "core/rooms/Room.h"
#include "core/rooms/RoomList.h"
#include "core/rooms/RoomEvent.h"

void Room::switchInType(int newType, int price, std::initializer_list<int> actingFrom, int fromStatus, int action,
                         bool count, bool stimeFromInTime) {
    bool acting = statusCode == stLeft || statusCode == stOut;
    for (int s : actingFrom) acting = acting || statusCode == s;
    if (!acting) {
        inTypeCode = uint8_t(newType);
        return;
    }
    inTypeCode = uint8_t(newType);
    origin = commManual;
    actionCode = uint8_t(action);
    if (statusCode == fromStatus) {
        statusCode = uint8_t(newType + 3);
        if (stimeFromInTime) statusTime = checkInTime;
    }
    prepaid = price;
    guarded([&] {
        roomList->updateStay(*this); // RecordError 003
        roomList->writeStatus(*this, StatusColumns::Charge);
        roomList->appendRoomEvent(*this);
        notify(count, 0);
    });
}

void Room::switchToDayUse(int price) {
    if (statusCode == stVacant) { // the operator sets a vacant room's mode
        inTypeCode = itDayUse;
        guarded([&] { roomList->writeStatus(*this, StatusColumns::Charge); });
        view().repaintMode();
        return;
    }
    switchInType(itDayUse, price, {stOvernight}, stOvernight, 9, true, false);
}

void Room::switchToOvernight(int price) {
    if (statusCode == stVacant) {
        inTypeCode = itOvernight;
        guarded([&] { roomList->writeStatus(*this, StatusColumns::Charge); });
        view().repaintMode();
        return;
    }
    switchInType(itOvernight, price, {stDayUse}, stDayUse, 10, true, false);
}

void Room::dayUseToLongStay(int price) { switchInType(itLongStay, price, {stDayUse}, stDayUse, 10, true, false); }
void Room::overnightToLongStay(int price) { switchInType(itLongStay, price, {stOvernight}, stOvernight, 3, false, false); }
void Room::longStayToDayUse(int price) { switchInType(itDayUse, price, {stLongStay}, stLongStay, 9, true, true); }
void Room::longStayToOvernight(int price) { switchInType(itOvernight, price, {stLongStay}, stLongStay, 10, false, true); }

void Room::toggleMode() {
    if (inTypeCode == itDayUse) switchToOvernight(overnightRate());
    else if (inTypeCode == itOvernight) switchToDayUse(dayUseRate());
}

bool Room::applySettlement(int e, int t, int days, int price, int cashType, int member, const QString& memo) {
    // The whole settlement is one room event: a failure leaves the room and
    // its stay as stored, so that trying again never adds the money twice.
    bool written = true;
    const bool committed = guarded([&] {
        origin = commManual;
        paymentType = uint8_t(cashType);
        customerSeq = member;
        memoText = memo;
        prepaid = price;
        if (t == itLongStay) statusTime = roomList->now().addDays(days); // the planned end
        if (e == 0) {
            if (cashType == cashDeferred) deferred += price;
            else totalAmount += price;
            maleGuests = 1;
            femaleGuests = 1;
            checkIn(t, commManual);
            written = staySeq > 0 && statusCode == t + 3;
            if (!written) throw EventAborted();
        } else {
            if (cashType == cashDeferred) {
                deferred = price;
                totalAmount = 0;
            } else {
                totalAmount = price;
                deferred = 0;
            }
            const bool sameType = t == inTypeCode;
            if (sameType) {
                actionCode = 26;
                roomList->updateStay(*this);
                roomList->appendRoomEvent(*this);
                if (statusCode >= stDayUse && statusCode <= stOut) roomList->writeRoomMoney(totalAmount, deferred, roomIndex);
                roomList->observer().statusLine(roomNumber, actionCode);
            } else {
                switch (inTypeCode * 10 + t) {
                case 12: switchToOvernight(price); break;
                case 13: dayUseToLongStay(price); break;
                case 21: switchToDayUse(price); break;
                case 23: overnightToLongStay(price); break;
                case 31: longStayToDayUse(price); break;
                case 32: longStayToOvernight(price); break;
                default: break;
                }
                view().refreshTimes();
            }
            // A long stay's planned end lives in the status row: write it with
            // the stay, or a restart brings back the old one. A settlement that
            // keeps the in-type leaves the row's action as it was (26 is only
            // logged), so only the end goes in then.
            if (t == itLongStay) roomList->writeStatus(*this, sameType ? unsigned(StatusColumn::STime) : StatusColumns::Time);
        }
    });
    view().setInformationBlinking(deferred > 0);
    view().repaintInformation();
    return committed && written;
}
