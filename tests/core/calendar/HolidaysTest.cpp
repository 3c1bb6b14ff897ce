// Public holidays on the solar calendar, the lunar ones through the table.
#include "core/calendar/Holidays.h"
#include <gtest/gtest.h>

namespace {
// Asks for each day of the year in turn, so the map's size is the number of holidays; two entries
// on one day count once.
QMap<QDate, QString> holidaysOf(int year) {
    HolidayTable table;
    QMap<QDate, QString> found;
    for (QDate d(year, 1, 1); d.year() == year; d = d.addDays(1))
        if (const auto name = table.holiday(d)) found.insert(d, *name);
    return found;
}
}

// A null name marks an ordinary day. A single blank is a holiday without a name of its own, as on
// the days around 추석; the day before 설날 is not one here.
TEST(Holidays, LunarHolidaysFallOnTheirSolarDays) {
    const struct { QDate day; const char* name; } table[] = {
        {QDate(2024, 2, 9), nullptr},      {QDate(2024, 2, 10), "설날"}, {QDate(2024, 2, 11), " "},
        {QDate(2025, 1, 29), "설날"},      {QDate(2025, 1, 30), " "},    {QDate(2026, 2, 17), "설날"},
        {QDate(2024, 9, 16), " "},         {QDate(2024, 9, 17), "추석"}, {QDate(2024, 9, 18), " "},
        {QDate(2026, 9, 25), "추석"},      {QDate(2026, 5, 24), "석가탄신일"},
        {QDate(2043, 2, 10), "설날"},      {QDate(2043, 9, 17), "추석"},
        {QDate(2028, 10, 3), "추석"}, // 추석 on 개천절: the later entry names the day
    };
    HolidayTable holidays;
    for (const auto& c : table) {
        SCOPED_TRACE(c.day.toString(Qt::ISODate).toStdString());
        const auto name = holidays.holiday(c.day);
        if (c.name) EXPECT_EQ(name, QString::fromUtf8(c.name));
        else EXPECT_FALSE(name);
    }
}

TEST(Holidays, EveryYearHasTheNineSolarDays) {
    // 추석 falls on none of the solar days of these years.
    for (int year : {1991, 2024, 2044, 2100}) {
        const QMap<QDate, QString> found = holidaysOf(year);
        // Only the solar entries are looked up, as month and day of a lunar entry are not a solar
        // date.
        for (const LegalHoliday& h : LegalHolidays)
            if (!h.lunar) EXPECT_EQ(found.value(QDate(year, h.month, h.day)), QString::fromUtf8(h.name)) << year;
    }
}

// The six are 설날 and the day after it, 석가탄신일, and 추석 with the days on either side. Outside the
// lunar table, as in 1880 and 2044, the solar nine remain and nothing fails.
TEST(Holidays, LunarHolidaysOnlyWhereTheTableReaches) {
    EXPECT_EQ(holidaysOf(2043).size(), 9 + 6);
    EXPECT_EQ(holidaysOf(2044).size(), 9);
    EXPECT_EQ(holidaysOf(1880).size(), 9);
    EXPECT_EQ(holidaysOf(2024).size(), 9 + 6);
}

// The table holds one year at a time. Going back to 2024 at the end shows that it is rebuilt in
// either direction.
TEST(Holidays, TheWorkingCopyFollowsTheYearAskedFor) {
    HolidayTable table;
    EXPECT_EQ(table.holiday(QDate(2024, 2, 10)), QStringLiteral("설날"));
    EXPECT_EQ(table.year(), 2024);
    EXPECT_FALSE(table.holiday(QDate(2025, 2, 10)));
    EXPECT_EQ(table.year(), 2025);
    EXPECT_EQ(table.holiday(QDate(2024, 2, 10)), QStringLiteral("설날"));
}
