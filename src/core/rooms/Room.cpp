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

TRoom::TRoom(int rIndex, TRoomList* list) : RIndex(rIndex), List(list) {}
TRoom::~TRoom() = default;

RoomView& TRoom::view() { return View ? *View : noView; }
const TGlobal& TRoom::settings() const { return *List->Global; }

// ------------------------------------------------------------------ rates

int TRoom::DayUseRate() const {
    return IsWeekendRateTime(IsFlagOn(settings().Sat), IsFlagOn(settings().Sun), List->now()) ? WRest : Rest;
}

int TRoom::OvernightRate() const {
    return IsWeekendRateTime(IsFlagOn(settings().Sat), IsFlagOn(settings().Sun), List->now()) ? WSleep : Sleep;
}

int TRoom::BaseRate() const {
    switch (InType) {
    case itDayUse: return DayUseRate();
    case itOvernight: return OvernightRate();
    default: return 0;
    }
}

int TRoom::AutoInType() const {
    const TGlobal& g = settings();
    if (IsFlagOn(g.SPriority)) return itOvernight;
    if (!IsFlagOn(g.AutoSleep)) return itDayUse;
    const int t = List->now().msOfDay();
    return t <= g.RestTime.msOfDay() || t >= g.SleepTime.msOfDay() ? itOvernight : itDayUse;
}

int TRoom::VacantOrReserved() const {
    try {
        return List->CountReservations(RIndex, List->now()) > 0 ? stReserved : stVacant;
    } catch (const DbError& e) {
        // Guessing "vacant" could hand a booked room to a walk-in guest: the
        // room keeps its status and the operator is told.
        LogSilentFailure(QStringLiteral("reservation count"), e);
        throw RecordError(QStringLiteral("오늘 예약 여부를 확인하지 못해 %1호 객실 상태를 바꾸지 않았습니다.\n%2")
                              .arg(Num, e.text));
    }
}

// ------------------------------------------------------------------ helpers

void TRoom::notify(bool count, int announceCode) {
    view().repaintTile();
    List->observer().statusLine(Num, RAction);
    if (count) List->observer().countAction(RAction);
    if (announceCode > 0) List->observer().announce(*this, announceCode);
}

void TRoom::resetStayFields() {
    InTime = {};
    ATime = {};
    CarNum.clear();
    Man = 1;
    Woman = 1;
    InType = uint8_t(AutoInType());
    InMoney = 0;
    TotalMoney = 0;
    OutMoney = 0;
    CashType = cashPrepaid;
    Member = 0;
    view().setInformationBlinking(false);
}

// Runs the steps of a room operation as one room event (RoomEvent). An
// error skips the remaining steps, rolls the event back and reads the room
// back from the database; it is shown only then, never while the event's
// transaction is open. Inside another event of the same room the steps
// belong to that event, and so do their errors.
bool TRoom::guarded(const std::function<void()>& steps, const QString& what) {
    QString failure;
    bool written = false;
    {
        // While an operation runs, timer ticks and serial data wait and then
        // run in the order they came; its error is shown after that.
        TRoomList::OperationScope scope(*List);
        if (List->inRoomEvent(*this)) {
            steps();
            return true;
        }
        try {
            RoomEvent event(*this, what);
            try {
                // An operator's change holds only if the room is still what the operator saw.
                List->CheckRoomAsSeen(*this);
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
        if (written) List->SeenAsWritten(*this);
    }
    // While the database cannot be written, that state is said once for all
    // events, never once per event.
    if (!failure.isEmpty() && !List->connection().down()) ShowInfo(failure);
    return written;
}

// ------------------------------------------------------------------ operations

void TRoom::CheckIn(int t, int comm) {
    InType = uint8_t(t);
    Status = uint8_t(t + 3);
    RAction = uint8_t(t);
    Comm = uint8_t(comm);
    InTime = List->now();
    if (InMoney == 0) {
        InMoney = BaseRate();
        TotalMoney = InMoney;
    }
    if (t == itDayUse || t == itOvernight) STime = InTime;
    if (comm == commAuto) CashType = cashPrepaid;
    guarded([&] {
        ESeq = List->InsertStay(*this);
        List->WriteStatus(*this, StatusColumns::CheckIn);
        List->AppendRoomEvent(*this);
        notify(true, t);
    });
}

void TRoom::Resume(int comm) {
    switch (InType) {
    case itDayUse: Status = stDayUse; RAction = 11; break;
    case itOvernight: Status = stOvernight; RAction = 12; break;
    case itLongStay: Status = stLongStay; RAction = 13; break;
    default: break;
    }
    Comm = uint8_t(comm);
    if (InType != itLongStay) STime = InTime; // elapsed time counts from the check-in again
    guarded([&] {
        List->WriteStatus(*this, StatusColumns::Time);
        List->AppendRoomEvent(*this);
        notify(false, 0);
    });
}

void TRoom::CheckOut(int comm) {
    guarded([&] { checkOutSteps(comm); });
}

void TRoom::checkOutSteps(int comm) {
    Status = stLeft;
    Comm = uint8_t(comm);
    RAction = 14;
    if (InType != itLongStay) {
        STime = List->now();
        if (OutMoney > 0) List->observer().announce(*this, 28);
        List->SetStayColumn(QStringLiteral("OutTime"), SqlDateTime(STime), ESeq);
    } else {
        // STime of a long stay keeps its planned end.
        List->SetStayColumn(QStringLiteral("OutTime"), SqlDateTime(List->now()), ESeq);
    }
    List->WriteStatus(*this, StatusColumns::Time);
    List->AppendRoomEvent(*this);
    view().repaintTile();
    List->observer().announce(*this, 14);
    if (!CarNum.isEmpty()) List->observer().announce(*this, 29);
    List->observer().statusLine(Num, RAction);
}

void TRoom::GoOut(int comm) {
    Status = stOut;
    Comm = uint8_t(comm);
    RAction = 15;
    guarded([&] {
        List->WriteStatus(*this, StatusColumns::Time);
        List->AppendRoomEvent(*this);
        notify(false, 0);
    });
}

void TRoom::StartCleaning(int comm, int p) {
    Status = p == stRepair ? stCleaningRepair
           : p == stReserved ? stCleaningReserved
           : p == stOut ? stCleaningOut
           : p == stVacant ? stCleaningVacant
           : stCleaning;
    Comm = uint8_t(comm);
    if (InType != itLongStay) STime = List->now();
    RAction = 16;
    guarded([&] {
        List->SetStayColumn(QStringLiteral("CleanTime"), SqlDateTime(List->now()), ESeq);
        List->WriteStatus(*this, StatusColumns::Time);
        List->AppendRoomEvent(*this);
        notify(false, 0);
    });
}

void TRoom::FinishStay(int comm) {
    if (Status == stCleaningOut) { // the guest who is out keeps the stay
        GoOut(comm);
        return;
    }
    guarded([&] {
        switch (Status) {
        case stCleaning:
            Status = uint8_t(VacantOrReserved());
            if (InType >= itDayUse && InType <= itLongStay) RAction = uint8_t(16 + InType);
            break;
        case stCleaningVacant: Status = stVacant; RAction = 31; break;
        case stCleaningReserved: Status = stReserved; RAction = 31; break;
        case stCleaningRepair: Status = stRepair; RAction = 31; break;
        default: break; // 7 and 8: status and action stay
        }
        STime = List->now();
        Comm = uint8_t(comm);
        resetStayFields();
        List->SetStayColumn(QStringLiteral("FinishTime"), SqlDateTime(STime), ESeq);
        List->WriteStatus(*this, StatusColumns::Reset);
        List->AppendRoomEvent(*this); // still with the finished stay's number
        notify(true, 0);
        ESeq = 0; // a failed event reads the room back, stay number included
    });
}

void TRoom::CancelStay() {
    switch (Status) {
    case stDayUse: RAction = 4; break;
    case stOvernight: RAction = 5; break;
    case stLongStay: RAction = 6; break;
    case stLeft:
        if (InType == itDayUse) RAction = 7;
        else if (InType == itOvernight) RAction = 8;
        break;
    default: break;
    }
    Status = stVacant;
    STime = List->now();
    Comm = commManual;
    resetStayFields(); // the memo stays
    guarded([&] {
        List->CloseStay(*this);
        List->WriteStatus(*this, StatusColumns::Reset);
        List->AppendRoomEvent(*this);
        ESeq = 0;
        notify(true, 0);
    });
}

// Repair begins and ends the same way, with its own status and action.
void TRoom::switchRepair(uint8_t status, uint8_t action) {
    Status = status;
    STime = List->now();
    Comm = commManual;
    RAction = action;
    guarded([&] {
        List->WriteStatus(*this, StatusColumns::Time);
        List->AppendRoomEvent(*this);
        view().repaintTile();
        List->observer().statusLine(Num, RAction);
    });
}

void TRoom::SetRepair() { switchRepair(stRepair, 22); }
void TRoom::EndRepair() { switchRepair(stVacant, 23); }

void TRoom::ReserveRoom(TDateTime date, int dialogMode) {
    // Frames and other desks go on while the dialog is up; the write checks
    // that the room is still as it was when the dialog opened.
    RoomGuard guard(*this);
    TDateTime arrival;
    // The dialog comes before the event: no transaction stays open while it is up.
    if (!List->observer().reserveDialog(*this, date, dialogMode, arrival)) return;
    if (arrival.dayNumber() != List->now().dayNumber()) return;
    if (Status != stVacant && !guard.changedInMemory()) return; // a booking only: the room is not free today
    guarded([&] {
        Status = stReserved;
        InType = itOvernight;
        STime = arrival;
        RAction = 20;
        // The in-type is stored too: after a restart the guest's arrival
        // still checks in overnight, not in the mode the vacant room had.
        List->WriteStatus(*this, StatusColumns::Time | StatusColumn::InType);
        List->AppendRoomEvent(*this);
        notify(false, 0);
    });
}

void TRoom::CancelReservation(TDateTime date) {
    // The delete takes the whole booking, not only this night: a booking of
    // several nights goes only when the operator says so.
    const auto [first, last] = List->CoveringReservation(RIndex, date);
    if (last.dayNumber() > first.dayNumber() &&
        !AskConfirm(QStringLiteral("%1호 %2 ~ %3 (%4박) 예약 전체가 취소됩니다.\n취소하시겠습니까?")
                        .arg(Num, first.format(QStringLiteral("yyyy-mm-dd")), last.format(QStringLiteral("yyyy-mm-dd")))
                        .arg(last.dayNumber() - first.dayNumber() + 1)))
        return;
    guarded([&] {
        List->DeleteReservations(RIndex, date);
        if (Status != stReserved || date.dayNumber() != List->now().dayNumber()) return;
        Status = stVacant;
        RAction = 21;
        STime = List->now();
        List->WriteStatus(*this, StatusColumns::Time);
        List->AppendRoomEvent(*this);
        notify(false, 0);
    });
}

void TRoom::SetDoor(int comm, int v) {
    DoorClose = v;
    Comm = uint8_t(comm);
    RAction = v == 1 ? 25 : 24;
    guarded([&] {
        List->WriteDoor(*this);
        List->AppendRoomEvent(*this);
        view().repaintDoor();
        List->observer().announce(*this, RAction);
        List->observer().statusLine(Num, RAction);
    });
}

// ------------------------------------------------------------------ signals

void TRoom::HandleSignalValue(int value) {
    // A controller's value happens to the room as it is: at the frame's
    // arrival when the link set one, never checked against an open menu.
    TRoomList::EventTime at(*List, List->now());
    const int s = Status;
    switch (value) {
    case 1: SetDoor(commAuto, 2); break;
    case 2: SetDoor(commAuto, 1); break;
    case 3:
        if (s >= stVacant && s <= stReserved) CheckIn(InType, commAuto);
        else if (s == stLeft || s == stOut) {
            // A stay finished here by value 6 is gone: the guest starts a new one.
            if (ESeq == 0) CheckIn(InType >= itDayUse && InType <= itLongStay ? InType : AutoInType(), commAuto);
            else Resume(commAuto);
        }
        break;
    case 4:
        if ((s >= stDayUse && s <= stLongStay) || s == stOut || s == stCleaning) CheckOut(commAuto);
        break;
    case 5:
        if (s >= stVacant && s <= stOut) StartCleaning(commAuto, s);
        break;
    case 6:
        if (s == stLeft || s == stOut || s == stCleaning) {
            if (InType == itDayUse || InType == itOvernight) FinishStay(commAuto);
            else if (InType == itLongStay) {
                if (STime.dayNumber() > List->now().dayNumber()) CheckOut(commAuto);
                else FinishStay(commAuto);
            }
        } else if (s == stCleaningOut) {
            GoOut(commAuto);
        } else if (s == stCleaningVacant || s == stCleaningReserved || s == stCleaningRepair) {
            FinishStay(commAuto);
        }
        break;
    default: break;
    }
}
