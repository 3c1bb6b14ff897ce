/*
 * Converts lunar dates to solar ones by counting days from the epoch: whole years lead to the
 * lunar new year, then the month codes of that year's row lead to the day. The year totals are
 * summed on first use and shared by later calls.
 */
#include "core/calendar/LunarTable.h"
#include <array>

namespace LunarTable {
int monthDays(unsigned char code) {
    switch (code) {
    case 1: case 3: return 29;
    case 2: case 4: return 30;
    default: return 0;
    }
}

bool isLeap(unsigned char code) { return code == 3 || code == 4; }

int yearDays(int year) {
    if (year < FirstYear || year > LastYear) return 0;
    int days = 0;
    for (unsigned char code : rows[year - FirstYear]) days += monthDays(code);
    return days;
}

namespace {
// Days from the epoch to each lunar new year's day, summed once.
const std::array<int, YearCount>& yearStarts() {
    static const std::array<int, YearCount> starts = [] {
        std::array<int, YearCount> s{};
        // Each start is the previous start plus the length of the previous year, so the first year
        // stays at 0, the epoch itself.
        for (int i = 1; i < YearCount; ++i) s[size_t(i)] = s[size_t(i - 1)] + yearDays(FirstYear + i - 1);
        return s;
    }();
    return starts;
}
}

std::optional<QDate> lunarNewYear(int year) {
    if (year < FirstYear || year > LastYear) return std::nullopt;
    return epoch().addDays(yearStarts()[size_t(year - FirstYear)]);
}
}

std::optional<QDate> lunarToSolar(int year, int month, int day) {
    using namespace LunarTable;
    const std::optional<QDate> newYear = lunarNewYear(year);
    if (!newYear || month < 1 || month > 12 || day < 1) return std::nullopt;
    const unsigned char* row = rows[year - FirstYear];
    int days = 0, ordinary = 0;
    for (int place = 0; place < 13; ++place) {
        const unsigned char code = row[place];
        if (code == 0) break;
        // A leap month does not advance the ordinary count, but its days are still added below. If
        // months of 30, 29 and 30 days precede month 4, its day 8 lies 89 + 8 - 1 = 96 days after
        // new year.
        if (!isLeap(code) && ++ordinary == month) {
            if (day > monthDays(code)) return std::nullopt;
            return newYear->addDays(days + day - 1);
        }
        days += monthDays(code);
    }
    return std::nullopt;
}
