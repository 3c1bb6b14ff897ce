#include "core/base/BusinessDay.h"

bool isFlagOn(int value) { return value == 1; }
int flagValue(bool on) { return on ? 1 : 2; }

namespace {
constexpr int TenOClock = 10 * 3600 * 1000;
// True from `first` day at 10:00:01 to the next day at 10:00:00.
bool nightOf(DateTime t, int firstWeekday) {
    const int wd = t.isoWeekday();
    const int tod = t.msOfDay();
    if (wd == firstWeekday) return tod >= TenOClock + 1000;
    if (wd == firstWeekday % 7 + 1) return tod <= TenOClock;
    return false;
}
}

bool isFridayNight(DateTime t) { return nightOf(t, 5); }
bool isSaturdayNight(DateTime t) { return nightOf(t, 6); }
bool isWeekendRateTime(bool saturdayFlag, bool fridayFlag, DateTime t) {
    return (fridayFlag && isFridayNight(t)) || (saturdayFlag && isSaturdayNight(t));
}

namespace {
// Whether the business day that the picked date names is the one now in progress
// depends on the clock, not on the date.
bool nowAtOrAfter(DateTime closeTime) {
    const int closeMinute = closeTime.hour() * 60 + closeTime.minute();
    return Clock::now().msOfDay() >= closeMinute * 60000;
}
DateTime atClose(DateTime closeTime, DateTime day, int second) {
    return day.dateOnly().addMs((int64_t(closeTime.hour()) * 3600 + closeTime.minute() * 60 + second) * 1000);
}
}

DateTime businessDayStart(DateTime closeTime, DateTime day) {
    const DateTime s = atClose(closeTime, day, 1);
    return nowAtOrAfter(closeTime) ? s : s.addDays(-1);
}

DateTime businessDayEnd(DateTime closeTime, DateTime day) {
    const DateTime e = atClose(closeTime, day, 0);
    return nowAtOrAfter(closeTime) ? e.addDays(1) : e;
}
