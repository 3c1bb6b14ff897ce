#include "core/rooms/RoomGuard.h"
#include "core/rooms/Room.h"

namespace {
RoomGuard* innermost = nullptr; // the user-interface thread's open guards
int64_t seconds(TDateTime t) { return t.isSet() ? (t.ms() - ((t.ms() % 1000) + 1000) % 1000) / 1000 : 0; }
bool occupied(int status) { return status >= stDayUse && status <= stLongStay; }
bool cleaning(int status) { return status >= stCleaning && status <= stCleaningRepair; }
}

RoomState RoomState::of(const TRoom& r) {
    RoomState s;
    s.status = r.Status;
    s.sTime = seconds(r.STime);
    s.eSeq = r.ESeq > 0 ? r.ESeq : 0;
    if (s.eSeq > 0) { // money and type belong to the open stay only
        s.inType = r.InType;
        s.inTime = seconds(r.InTime);
        s.totalMoney = r.TotalMoney;
        s.outMoney = r.OutMoney;
    }
    return s;
}

bool Matches(const RoomState& seen, const RoomState& now, RoomMatch match) {
    if (match == RoomMatch::SameStay) return seen.eSeq == now.eSeq;
    return seen == now;
}

QString RoomChangedText(const QString& num, const RoomState& seen, const RoomState& now) {
    QString what;
    if (occupied(now.status) && !occupied(seen.status))
        what = QStringLiteral("%1호에 손님이 입실했습니다.").arg(num);
    else if (now.status == stLeft && seen.status != stLeft)
        what = QStringLiteral("%1호 손님이 퇴실했습니다.").arg(num);
    else if (now.status == stOut && seen.status != stOut)
        what = QStringLiteral("%1호 손님이 외출했습니다.").arg(num);
    else if (cleaning(now.status) && !cleaning(seen.status))
        what = QStringLiteral("%1호 청소가 시작되었습니다.").arg(num);
    else if (cleaning(seen.status) && !cleaning(now.status))
        what = QStringLiteral("%1호 청소가 끝났습니다.").arg(num);
    else if (now.status == stVacant && seen.eSeq > 0)
        what = QStringLiteral("%1호 입실이 정리되어 빈 객실이 되었습니다.").arg(num);
    else if (now.status == seen.status && now.eSeq == seen.eSeq &&
             (now.totalMoney != seen.totalMoney || now.outMoney != seen.outMoney))
        what = QStringLiteral("다른 곳에서 %1호 요금을 먼저 바꾸었습니다.").arg(num);
    else
        what = QStringLiteral("다른 곳에서 %1호 객실을 먼저 처리했습니다.").arg(num);
    return what + QStringLiteral("\n입력하신 내용은 저장하지 않았습니다. 객실의 지금 상태를 확인해 주십시오.");
}

QString RoomBusyElsewhereText(const QString& num) {
    return QStringLiteral("다른 곳에서 %1호 객실을 먼저 처리하고 있습니다.\n"
                          "입력하신 내용은 저장하지 않았습니다. 객실의 지금 상태를 확인해 주십시오.")
        .arg(num);
}

bool IsLockConflict(const DbError& e) {
    for (const char* sign : {"update conflict", "deadlock", "lock time-out", "lock conflict", "concurrent transaction"})
        if (e.text.contains(QLatin1String(sign), Qt::CaseInsensitive)) return true;
    return false;
}

RoomGuard::RoomGuard(TRoom& room, RoomMatch match)
    : room_(room), match_(match), seen_(RoomState::of(room)), outer_(innermost) {
    innermost = this;
}

RoomGuard::~RoomGuard() {
    // Guards end in the reverse order of their start (they live on the stack).
    if (innermost == this) innermost = outer_;
}

bool RoomGuard::changedInMemory() const { return !Matches(seen_, RoomState::of(room_), match_); }

RoomGuard* RoomGuard::of(const TRoom& room) {
    for (RoomGuard* g = innermost; g; g = g->outer_)
        if (&g->room_ == &room) return g;
    return nullptr;
}
