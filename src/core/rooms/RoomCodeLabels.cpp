// The code tables of the system: statuses, in-types, actions, origins, payments.
#include "core/rooms/RoomCodes.h"
#include <array>

namespace {
template <size_t N>
QString pick(const std::array<const char*, N>& table, int i) {
    // An index outside the table gives an empty string: the 14 status labels end at index 13, so
    // status 14 shows nothing.
    return i >= 0 && size_t(i) < N ? QString::fromUtf8(table[size_t(i)]) : QString();
}
// The position is the stored RoomStatus number, so the order must follow the enum; 9 to 13, the
// cleaning states, share one label.
const std::array<const char*, 14> statusLabels = {"에러", "완료", "공사중", "예약", "대실", "숙박", "장기",
                                                  "퇴실", "외출", "청소", "청소", "청소", "청소", "청소"};
// Indexed by the stored RoomAction number, 0 to 31: an entry put in the middle would shift every
// label after it.
const std::array<const char*, 32> actionLabels = {
    "",         "대실",     "숙박",     "장기숙박", "대실취소", "숙박취소", "장기취소", "대실교체",
    "숙박교체", "대실전환", "숙박전환", "대실유지", "숙박유지", "장기유지", "퇴실",     "외출",
    "청소",     "대실완료", "숙박완료", "장기완료", "예약",     "예약취소", "공사중",   "공사완료",
    "문열림",   "문닫힘",   "정산",     "모닝콜",   "후불",     "차량",     "대실오버", "청소완료"};
const std::array<const char*, 3> commLabels = {"", "수동", "자동"};
const std::array<const char*, 4> cashLabels = {"", "선불", "후불", "카드"};
}

QString statusLabel(int status) { return pick(statusLabels, status); }
// In-types 1 to 8 share their numbers with the actions and borrow that table; the bound keeps 9, a
// switch action, from passing as an in-type.
QString inTypeLabel(int inType) { return inType >= 1 && inType <= 8 ? actionLabel(inType) : QString(); }
QString actionLabel(int action) { return pick(actionLabels, action); }
QString commLabel(int comm) { return pick(commLabels, comm); }
QString cashTypeLabel(int cashType) { return pick(cashLabels, cashType); }

QString statusLabel(RoomStatus status) { return statusLabel(storedCode(status)); }
QString inTypeLabel(StayType inType) { return inTypeLabel(storedCode(inType)); }
QString actionLabel(RoomAction action) { return actionLabel(storedCode(action)); }
QString commLabel(EventOrigin comm) { return commLabel(storedCode(comm)); }
QString cashTypeLabel(PaymentType cashType) { return cashTypeLabel(storedCode(cashType)); }
