/*
 * Lets an operator's window notice that its room changed while it was open. A RoomGuard copies the
 * room's RoomState when it starts and links itself into a chain of open guards, where of() finds
 * it by room. Later states are compared with that copy through statesMatch, and the text functions
 * word the outcome for the operator.
 */
#include "core/rooms/RoomGuard.h"
#include "core/rooms/Room.h"

namespace {
RoomGuard* innermost = nullptr; // the user-interface thread's open guards
// Rounds down to whole seconds, also below zero: -1500 ms gives -2, where plain division would
// give -1. An unset time counts as 0.
int64_t seconds(DateTime t) { return t.isSet() ? (t.ms() - ((t.ms() % 1000) + 1000) % 1000) / 1000 : 0; }
bool occupied(RoomStatus status) { return status >= RoomStatus::DayUse && status <= RoomStatus::LongStay; }
bool cleaning(RoomStatus status) { return status >= RoomStatus::Cleaning && status <= RoomStatus::CleaningRepair; }
}

RoomState RoomState::of(const Room& r) {
    RoomState s;
    s.status = r.statusCode;
    s.sTime = seconds(r.statusTime);
    s.eSeq = r.staySeq > 0 ? r.staySeq : 0;
    // With no open stay these keep their defaults, so a vacant room's mode or leftover amounts
    // never count as a change.
    if (s.eSeq > 0) { // money and type belong to the open stay only
        s.inType = r.inTypeCode;
        s.inTime = seconds(r.checkInTime);
        s.totalMoney = r.totalAmount;
        s.outMoney = r.deferred;
    }
    return s;
}

bool statesMatch(const RoomState& seen, const RoomState& now, RoomMatch match) {
    // Two states without a stay also match here, both having eSeq 0, whatever their status.
    if (match == RoomMatch::SameStay) return seen.eSeq == now.eSeq;
    return seen == now;
}

QString roomChangedText(const QString& num, const RoomState& seen, const RoomState& now) {
    QString what;
    // The first match wins, so order matters: cleaning (9) to vacant (1) reads as cleaning ended,
    // even if a stay was open before.
    if (occupied(now.status) && !occupied(seen.status))
        what = QStringLiteral("%1호에 손님이 입실했습니다.").arg(num);
    else if (now.status == RoomStatus::Left && seen.status != RoomStatus::Left)
        what = QStringLiteral("%1호 손님이 퇴실했습니다.").arg(num);
    else if (now.status == RoomStatus::Out && seen.status != RoomStatus::Out)
        what = QStringLiteral("%1호 손님이 외출했습니다.").arg(num);
    else if (cleaning(now.status) && !cleaning(seen.status))
        what = QStringLiteral("%1호 청소가 시작되었습니다.").arg(num);
    else if (cleaning(seen.status) && !cleaning(now.status))
        what = QStringLiteral("%1호 청소가 끝났습니다.").arg(num);
    else if (now.status == RoomStatus::Vacant && seen.eSeq > 0)
        what = QStringLiteral("%1호 입실이 정리되어 빈 객실이 되었습니다.").arg(num);
    else if (now.status == seen.status && now.eSeq == seen.eSeq &&
             (now.totalMoney != seen.totalMoney || now.outMoney != seen.outMoney))
        what = QStringLiteral("다른 곳에서 %1호 요금을 먼저 바꾸었습니다.").arg(num);
    else
        what = QStringLiteral("다른 곳에서 %1호 객실을 먼저 처리했습니다.").arg(num);
    return what + QStringLiteral("\n입력하신 내용은 저장하지 않았습니다. 객실의 지금 상태를 확인해 주십시오.");
}

QString roomBusyElsewhereText(const QString& num) {
    return QStringLiteral("다른 곳에서 %1호 객실을 먼저 처리하고 있습니다.\n"
                          "입력하신 내용은 저장하지 않았습니다. 객실의 지금 상태를 확인해 주십시오.")
        .arg(num);
}

bool isLockConflict(const DbError& e) {
    // The conflict is recognised by the wording of the error text, in any letter case.
    for (const char* sign : {"update conflict", "deadlock", "lock time-out", "lock conflict", "concurrent transaction"})
        if (e.text.contains(QLatin1String(sign), Qt::CaseInsensitive)) return true;
    return false;
}

RoomGuard::RoomGuard(Room& room, RoomMatch match)
    : room_(room), match_(match), seen_(RoomState::of(room)), outer_(innermost) {
    // outer_ already holds the previous guard, so nested windows form a stack.
    innermost = this;
}

RoomGuard::~RoomGuard() {
    // Guards end in the reverse order of their start (they live on the stack).
    if (innermost == this) innermost = outer_;
}

bool RoomGuard::changedInMemory() const { return !statesMatch(seen_, RoomState::of(room_), match_); }

RoomGuard* RoomGuard::of(const Room& room) {
    // Walks from the newest guard outwards and compares addresses, so the latest guard of this
    // very Room object is returned.
    for (RoomGuard* g = innermost; g; g = g->outer_)
        if (&g->room_ == &room) return g;
    return nullptr;
}
