/*
 * Carries a morning call from the dialog's starting choice to the room's status row. The picked
 * date and time are joined into one moment, which is compared with now; if it has passed, a later
 * moment with the same time of day is worked out and put into a question. Storing runs as a
 * guarded room operation, and its result tells the caller whether the call was kept.
 */
#include "core/rooms/MorningCall.h"
#include "core/rooms/Room.h"
#include "core/rooms/RoomList.h"

MorningCallChoice morningCallOf(const Room& room, DateTime now) {
    if (room.actionTime.isSet()) return {room.actionTime.date(), QTime(room.actionTime.hour(), room.actionTime.minute(), room.actionTime.second()), true};
    return {now.date(), QTime(now.hour(), 0, 0), false};
}

DateTime morningCallAt(const QDate& date, const QTime& time) {
    return DateTime::fromDate(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second());
}

std::optional<DateTime> morningCallNextTime(DateTime at, DateTime now) {
    if (at > now) return std::nullopt;
    // Today's date is joined with the call's time of day, so a call several days old still lands
    // on today or tomorrow.
    DateTime next = DateTime::fromDate(now.date().year(), now.date().month(), now.date().day()).addMs(at.msOfDay());
    // For a 07:00 call, now at 09:00 makes today's 07:00 past and gives tomorrow 07:00; now at
    // 06:00 keeps today. An exact match also moves on a day, so the result is strictly after now.
    if (next <= now) next = next.addDays(1);
    return next;
}

QString morningCallPastQuestion(DateTime at, DateTime next, DateTime now) {
    const QString day = next.date() == now.date().addDays(1) ? QStringLiteral("내일") : QStringLiteral("오늘");
    return QStringLiteral("모닝콜 시간 %1은(는) 이미 지났습니다.\n%2(%3) %4에 모닝콜을 하시겠습니까?")
        .arg(at.format(QStringLiteral("yyyy-mm-dd hh:nn")), day, next.format(QStringLiteral("yyyy-mm-dd")),
             next.format(QStringLiteral("hh:nn")));
}

bool storeMorningCall(Room& room, DateTime at) {
    // A room event of its own: under the dialog's guard it is stored only on
    // the room the dialog was opened on; a failure reads the room back.
    const bool stored = room.guarded([&] {
        // The field is set before writeStatus, which is given the room and the column but no
        // value.
        room.actionTime = at.isSet() ? at : DateTime();
        room.roomList->writeStatus(room, StatusColumn::ATime);
    });
    if (stored) room.view().refreshTimes();
    return stored;
}

QString morningCallSavedText() { return QStringLiteral("모닝콜 정보가 저장되었습니다."); }
QString morningCallClearedText() { return QStringLiteral("모닝콜를 해제 하였습니다."); }
QString morningCallFailedText() {
    return QStringLiteral("모닝콜 정보를 저장하지 못했습니다. 객실의 모닝콜은 바뀌지 않았습니다.");
}
