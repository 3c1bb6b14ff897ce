/*
 * Answers which holiday falls on a day by comparing it with a table of month and day pairs. The
 * table is built for one solar year at a time, with lunar entries converted through lunarToSolar.
 */
#include "core/calendar/Holidays.h"
#include "core/calendar/LunarTable.h"

const std::array<LegalHoliday, 15> LegalHolidays = {{
    {"신정", 1, 1, false},
    {"3.1절", 3, 1, false},
    {"식목일", 4, 5, false},
    {"어린이날", 5, 5, false},
    {"현충일", 6, 6, false},
    {"제헌절", 7, 17, false},
    {"광복절", 8, 15, false},
    {"개천절", 10, 3, false},
    {"크리스마스", 12, 25, false},
    {" ", 1, 2, true},
    {"설날", 1, 1, true},
    {"석가탄신일", 4, 8, true},
    {"추석", 8, 15, true},
    {" ", 8, 14, true},
    {" ", 8, 16, true},
}};

void HolidayTable::build(int year) {
    year_ = year;
    for (size_t i = 0; i < LegalHolidays.size(); ++i) {
        const LegalHoliday& h = LegalHolidays[i];
        placed_[i] = {h.month, h.day};
        if (!h.lunar) continue;
        const std::optional<QDate> solar = lunarToSolar(year, h.month, h.day);
        // A failed conversion must overwrite the lunar month and day set above, or they would be
        // marked as solar dates.
        placed_[i] = solar ? Placed{solar->month(), solar->day()} : Placed{};
    }
}

std::optional<QString> HolidayTable::holiday(const QDate& day) {
    if (!day.isValid()) return std::nullopt;
    // The initial year 0 is no valid QDate year, so the first valid day triggers a build.
    if (day.year() != year_) build(day.year());
    std::optional<QString> name;
    // The loop runs on after a match: when lunar 4/8 falls on 5 May, 석가탄신일 replaces 어린이날.
    for (size_t i = 0; i < placed_.size(); ++i)
        if (placed_[i].month == day.month() && placed_[i].day == day.day())
            name = QString::fromUtf8(LegalHolidays[i].name);
    return name;
}
