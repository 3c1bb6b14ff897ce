#pragma once
// A room's morning call: the minute at which the front desk is reminded to
// wake the guest (the minute tick announces it). The room's ATime holds it;
// no date means none.
#include "core/base/DateTime.h"
#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

class Room;

// What the morning-call dialog starts with: the room's call, or today at the
// current whole hour when none is set.
struct MorningCallChoice {
    QDate date;
    QTime time;
    bool isSet = false; // a call can be removed
};
MorningCallChoice morningCallOf(const Room& room, DateTime now);

// The call for a date and a time of day, to the second.
DateTime morningCallAt(const QDate& date, const QTime& time);

// A call at a time already past (not after now) would never ring: the next
// time the same time of day comes, today or tomorrow, to be offered instead.
// None when the call is still ahead.
std::optional<DateTime> morningCallNextTime(DateTime at, DateTime now);
// The question that offers `next` for a past call.
QString morningCallPastQuestion(DateTime at, DateTime next, DateTime now);

// Stores the call (an unset time removes it) in the room's status row. Only
// once the database took it does the room change and its tile show it; false
// when the write failed, with the room as it was.
bool storeMorningCall(Room& room, DateTime at);

QString morningCallSavedText();   // "모닝콜 정보가 저장되었습니다."
QString morningCallClearedText(); // "모닝콜를 해제 하였습니다."
QString morningCallFailedText();
