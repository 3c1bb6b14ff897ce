// Operator actions on a room: the six in-type switches, the mode button and
// the settlement. A guest who is out (8) or has left (7) still has an open
// stay: a switch or settlement there is written like in 4 to 6, so that the
// board, the database and a restart agree.
#include "core/rooms/Room.h"
#include "core/rooms/RoomList.h"
#include "core/rooms/RoomEvent.h"

void TRoom::switchInType(int newType, int price, std::initializer_list<int> actingFrom, int fromStatus, int action,
                         bool count, bool stimeFromInTime) {
    bool acting = Status == stLeft || Status == stOut;
    for (int s : actingFrom) acting = acting || Status == s;
    if (!acting) {
        InType = uint8_t(newType);
        return;
    }
    InType = uint8_t(newType);
    Comm = commManual;
    RAction = uint8_t(action);
    if (Status == fromStatus) {
        Status = uint8_t(newType + 3);
        if (stimeFromInTime) STime = InTime;
    }
    InMoney = price;
    guarded([&] {
        List->UpdateStay(*this); // RecordError 003
        List->WriteStatus(*this, StatusColumns::Charge);
        List->AppendRoomEvent(*this);
        notify(count, 0);
    });
}

void TRoom::SwitchToDayUse(int price) {
    if (Status == stVacant) { // the operator sets a vacant room's mode
        InType = itDayUse;
        guarded([&] { List->WriteStatus(*this, StatusColumns::Charge); });
        view().repaintMode();
        return;
    }
    switchInType(itDayUse, price, {stOvernight}, stOvernight, 9, true, false);
}

void TRoom::SwitchToOvernight(int price) {
    if (Status == stVacant) {
        InType = itOvernight;
        guarded([&] { List->WriteStatus(*this, StatusColumns::Charge); });
        view().repaintMode();
        return;
    }
    switchInType(itOvernight, price, {stDayUse}, stDayUse, 10, true, false);
}

void TRoom::DayUseToLongStay(int price) { switchInType(itLongStay, price, {stDayUse}, stDayUse, 10, true, false); }
void TRoom::OvernightToLongStay(int price) { switchInType(itLongStay, price, {stOvernight}, stOvernight, 3, false, false); }
void TRoom::LongStayToDayUse(int price) { switchInType(itDayUse, price, {stLongStay}, stLongStay, 9, true, true); }
void TRoom::LongStayToOvernight(int price) { switchInType(itOvernight, price, {stLongStay}, stLongStay, 10, false, true); }

void TRoom::ToggleMode() {
    if (InType == itDayUse) SwitchToOvernight(OvernightRate());
    else if (InType == itOvernight) SwitchToDayUse(DayUseRate());
}

bool TRoom::ApplySettlement(int e, int t, int days, int price, int cashType, int member, const QString& memo) {
    // The whole settlement is one room event: a failure leaves the room and
    // its stay as stored, so that trying again never adds the money twice.
    bool written = true;
    const bool committed = guarded([&] {
        Comm = commManual;
        CashType = uint8_t(cashType);
        Member = member;
        Memo = memo;
        InMoney = price;
        if (t == itLongStay) STime = List->now().addDays(days); // the planned end
        if (e == 0) {
            if (cashType == cashDeferred) OutMoney += price;
            else TotalMoney += price;
            Man = 1;
            Woman = 1;
            CheckIn(t, commManual);
            written = ESeq > 0 && Status == t + 3;
            if (!written) throw EventAborted();
        } else {
            if (cashType == cashDeferred) {
                OutMoney = price;
                TotalMoney = 0;
            } else {
                TotalMoney = price;
                OutMoney = 0;
            }
            const bool sameType = t == InType;
            if (sameType) {
                RAction = 26;
                List->UpdateStay(*this);
                List->AppendRoomEvent(*this);
                if (Status >= stDayUse && Status <= stOut) List->WriteRoomMoney(TotalMoney, OutMoney, RIndex);
                List->observer().statusLine(Num, RAction);
            } else {
                switch (InType * 10 + t) {
                case 12: SwitchToOvernight(price); break;
                case 13: DayUseToLongStay(price); break;
                case 21: SwitchToDayUse(price); break;
                case 23: OvernightToLongStay(price); break;
                case 31: LongStayToDayUse(price); break;
                case 32: LongStayToOvernight(price); break;
                default: break;
                }
                view().refreshTimes();
            }
            // A long stay's planned end lives in the status row: write it with
            // the stay, or a restart brings back the old one. A settlement that
            // keeps the in-type leaves the row's action as it was (26 is only
            // logged), so only the end goes in then.
            if (t == itLongStay) List->WriteStatus(*this, sameType ? unsigned(StatusColumn::STime) : StatusColumns::Time);
        }
    });
    view().setInformationBlinking(OutMoney > 0);
    view().repaintInformation();
    return committed && written;
}
