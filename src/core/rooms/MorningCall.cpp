#include "core/rooms/MorningCall.h"
#include "core/rooms/Room.h"
#include "core/rooms/RoomList.h"

MorningCallChoice MorningCallOf(const TRoom& room, TDateTime now) {
    if (room.ATime.isSet()) return {room.ATime.date(), QTime(room.ATime.hour(), room.ATime.minute(), room.ATime.second()), true};
    return {now.date(), QTime(now.hour(), 0, 0), false};
}

TDateTime MorningCallAt(const QDate& date, const QTime& time) {
    return TDateTime::fromDate(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second());
}

std::optional<TDateTime> MorningCallNextTime(TDateTime at, TDateTime now) {
    if (at > now) return std::nullopt;
    TDateTime next = TDateTime::fromDate(now.date().year(), now.date().month(), now.date().day()).addMs(at.msOfDay());
    if (next <= now) next = next.addDays(1);
    return next;
}

QString MorningCallPastQuestion(TDateTime at, TDateTime next, TDateTime now) {
    const QString day = next.date() == now.date().addDays(1) ? QStringLiteral("내일") : QStringLiteral("오늘");
    return QStringLiteral("모닝콜 시간 %1은(는) 이미 지났습니다.\n%2(%3) %4에 모닝콜을 하시겠습니까?")
        .arg(at.format(QStringLiteral("yyyy-mm-dd hh:nn")), day, next.format(QStringLiteral("yyyy-mm-dd")),
             next.format(QStringLiteral("hh:nn")));
}

bool StoreMorningCall(TRoom& room, TDateTime at) {
    // A room event of its own: under the dialog's guard it is stored only on
    // the room the dialog was opened on; a failure reads the room back.
    const bool stored = room.guarded([&] {
        room.ATime = at.isSet() ? at : TDateTime();
        room.List->WriteStatus(room, StatusColumn::ATime);
    });
    if (stored) room.view().refreshTimes();
    return stored;
}

QString MorningCallSavedText() { return QStringLiteral("모닝콜 정보가 저장되었습니다."); }
QString MorningCallClearedText() { return QStringLiteral("모닝콜를 해제 하였습니다."); }
QString MorningCallFailedText() {
    return QStringLiteral("모닝콜 정보를 저장하지 못했습니다. 객실의 모닝콜은 바뀌지 않았습니다.");
}
