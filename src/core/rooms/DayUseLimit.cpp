/*
 * Works out the day-use limit in whole milliseconds.
 */
#include "core/rooms/DayUseLimit.h"

DateTime dayUseLimitMinute(DateTime start, int restOut) {
    const int64_t reached = start.ms() + int64_t(restOut) * 60000;
    // Adding 59999 before the division rounds up: 61000 ms becomes 120000, while an exact 60000
    // stays 60000.
    return DateTime::fromMs((reached + 59999) / 60000 * 60000);
}
