// Menu items of a room by status, and the room operation behind each item.
#include "core/board/RoomMenu.h"
#include "core/rooms/RecordErrors.h"
#include "core/rooms/Room.h"
#include "core/rooms/RoomGuard.h"
#include "core/db/Database.h"
#include "core/base/MessageBoxes.h"
#include "core/rooms/RoomList.h"
#include <array>
#include <utility>

namespace {
using Item = RoomMenuItem;

// One table serves both directions: roomMenuText looks a text up by item, and roomMenuItemOf finds
// the item again from the text. Each text must therefore stay unique, or a later item sharing it
// would be carried out as the earlier one. None has no entry, so its text is empty. A new item
// needs its own row and a larger array size.
const std::array<std::pair<Item, const char*>, 27> itemTexts = {{
    {Item::Separator, "-"},
    {Item::DayUse, "호 대 실"},
    {Item::Overnight, "호 숙 박"},
    {Item::CheckOut, "호 퇴 실"},
    {Item::GoOut, "호 외 출"},
    {Item::Clean, "호 청 소"},
    {Item::Finish, "호 완 료"},
    {Item::FinishLongStay, "호 장기숙박완료"},
    {Item::Repair, "호 공사중"},
    {Item::EndRepair, "호 공사완료"},
    {Item::Reserve, "호 객실예약"},
    {Item::EditReservation, "호 예약정보 수정"},
    {Item::CancelReservation, "호 예약취소"},
    {Item::Settle, "호 정산"},
    {Item::ExtraCharge, "호 추가요금"},
    {Item::ToOvernight, "호 숙박전환"},
    {Item::ToDayUse, "호 대실전환"},
    {Item::CancelDayUse, "호 대실취소"},
    {Item::CancelOvernight, "호 숙박취소"},
    {Item::CancelLongStay, "호 장기숙박취소"},
    {Item::MoveDayUse, "호 대실 객실교체"},
    {Item::MoveOvernight, "호 숙박 객실교체"},
    {Item::KeepDayUse, "호 대실유지"},
    {Item::KeepOvernight, "호 숙박유지"},
    {Item::StayDetail, "호 입실정보"},
    {Item::MorningCall, "호 모닝콜"},
    {Item::SignalHistory, "호 객실 신호내역"},
}};

QStringList textsOf(std::initializer_list<Item> items) {
    QStringList out;
    for (Item i : items) out << roomMenuText(i);
    return out;
}

// The items before the common tail ("-", signal history).
QStringList localItems(RoomStatus status, StayType inType) {
    using enum RoomMenuItem;
    // The common end of the Left and Out menus, kept in one place so that both offer the same stay
    // items.
    const auto stayTail = {Separator, Settle, ExtraCharge, StayDetail};
    switch (status) {
    case RoomStatus::Vacant: return textsOf({DayUse, Overnight, Repair, Reserve, Separator, Settle});
    case RoomStatus::Repair: return textsOf({EndRepair});
    case RoomStatus::Reserved: return textsOf({CancelReservation, EditReservation, Separator, Settle});
    case RoomStatus::DayUse:
        return textsOf({CheckOut, ToOvernight, CancelDayUse, Separator, MorningCall, Separator, Settle, ExtraCharge,
                        StayDetail});
    case RoomStatus::Overnight:
        return textsOf({CheckOut, ToDayUse, CancelOvernight, Separator, MorningCall, Separator, Settle, ExtraCharge,
                        StayDetail});
    case RoomStatus::LongStay:
        return textsOf({CheckOut, CancelLongStay, Separator, MorningCall, Separator, Settle, ExtraCharge, StayDetail});
    // The stay type decides which keep and move items appear. A day-use room in this status gets
    // Clean, GoOut, KeepDayUse, MoveDayUse and then the four entries of stayTail; a long stay gets
    // neither keep nor move.
    case RoomStatus::Left: {
        QStringList items = textsOf({Clean, GoOut});
        if (inType == StayType::DayUse) items += textsOf({KeepDayUse, MoveDayUse});
        else if (inType == StayType::Overnight) items += textsOf({KeepOvernight, MoveOvernight});
        return items + textsOf(stayTail);
    }
    // As for Left, but the move items are not offered, and CheckOut takes the place of Clean and
    // GoOut.
    case RoomStatus::Out: {
        QStringList items = textsOf({CheckOut});
        if (inType == StayType::DayUse) items += textsOf({KeepDayUse});
        else if (inType == StayType::Overnight) items += textsOf({KeepOvernight});
        return items + textsOf(stayTail);
    }
    default:
        // This is a numeric range test, so the cleaning statuses must stay consecutive in the
        // RoomStatus enum. A status outside the range with no case above yields an empty list, and
        // the menu is then just the tail that roomMenuTexts adds.
        if (status >= RoomStatus::Cleaning && status <= RoomStatus::CleaningRepair)
            return textsOf({inType == StayType::LongStay ? FinishLongStay : Finish, Separator, StayDetail});
        return {};
    }
}
}

QStringList roomMenuTexts(RoomStatus status, StayType inType, bool localMode) {
    // The short menu offers no plain room operation: its entries all satisfy opensDialog. The
    // range below also relies on the numeric order of RoomStatus, from DayUse up to and including
    // Cleaning.
    if (!localMode) {
        QStringList items = textsOf({Item::SignalHistory});
        if (status == RoomStatus::Reserved) items += textsOf({Item::EditReservation});
        else if (status >= RoomStatus::DayUse && status <= RoomStatus::Cleaning) items += textsOf({Item::StayDetail});
        return items;
    }
    return localItems(status, inType) + textsOf({Item::Separator, Item::SignalHistory});
}

// The match is exact, so the caller must pass the item text without the room number in front of
// it.
RoomMenuItem roomMenuItemOf(const QString& text) {
    for (const auto& [item, t] : itemTexts)
        if (text == QString::fromUtf8(t)) return item;
    return Item::None;
}

QString roomMenuText(RoomMenuItem item) {
    for (const auto& [i, t] : itemTexts)
        if (i == item) return QString::fromUtf8(t);
    return QString();
}

// This list and the switch in carryOutMenuItem divide the items between them. An item missing from
// both would reach the switch's default branch, do nothing and still be reported as handled.
bool opensDialog(RoomMenuItem item) {
    switch (item) {
    case Item::EditReservation:
    case Item::Settle:
    case Item::ExtraCharge:
    case Item::StayDetail:
    case Item::MorningCall:
    case Item::SignalHistory: return true;
    default: return false;
    }
}

// Works by exclusion, so a newly added item counts as changing the room until it is named here.
// Some dialog items, such as Settle and MorningCall, count as changes too.
bool changesTheRoom(RoomMenuItem item) {
    return item != Item::None && item != Item::Separator && item != Item::StayDetail && item != Item::SignalHistory;
}

bool carryOutMenuItem(Room& r, const QString& text) {
    const Item item = roomMenuItemOf(text);
    if (item == Item::None || item == Item::Separator || opensDialog(item)) return false;
    // The guard is asked before anything is written, so a choice made on an outdated view does not
    // touch the record. A room without a guard goes straight on. The refusal returns true because
    // the item has been dealt with and the caller has no dialog to open.
    if (const RoomGuard* g = RoomGuard::of(r); g && g->changedInMemory()) {
        showInfo(roomChangedText(r.roomNumber, g->seen(), RoomState::of(r)));
        return true;
    }
    // The return value tells who handles the item, not whether it succeeded: after a record error
    // has been shown, the function still returns true.
    showingRecordErrors([&] {
        switch (item) {
        case Item::Finish:
        case Item::FinishLongStay: r.finishStay(EventOrigin::Manual); break;
        case Item::DayUse:
        case Item::Overnight:
            // A stay started from the menu begins with one male and one female guest, prepaid.
            // These fields are set first so that they are already on the record when checkIn runs.
            r.maleGuests = 1;
            r.femaleGuests = 1;
            r.paymentType = PaymentType::Prepaid;
            r.checkIn(item == Item::DayUse ? StayType::DayUse : StayType::Overnight, EventOrigin::Manual);
            break;
        case Item::CheckOut: r.checkOut(EventOrigin::Manual); break;
        case Item::GoOut: r.goOut(EventOrigin::Manual); break;
        case Item::Clean: r.startCleaning(EventOrigin::Manual, r.statusCode); break;
        case Item::Repair: r.setRepair(); break;
        case Item::EndRepair: r.endRepair(); break;
        case Item::Reserve: r.reserveRoom(Clock::now(), 1); break;
        case Item::CancelReservation: r.cancelReservation(Clock::now()); break;
        case Item::ToOvernight: r.switchToOvernight(r.overnightRate()); break;
        case Item::ToDayUse: r.switchToDayUse(r.dayUseRate()); break;
        // The move items take the same path as the cancel items: the stay on this room is
        // cancelled, and no target room is chosen here.
        case Item::CancelDayUse:
        case Item::CancelOvernight:
        case Item::CancelLongStay:
        case Item::MoveDayUse:
        case Item::MoveOvernight: r.cancelStay(); break;
        case Item::KeepDayUse:
        case Item::KeepOvernight: r.resume(EventOrigin::Manual); break;
        default: break;
        }
    });
    return true;
}
