#pragma once
// The Korean lunar calendar from lunar 1881 to 2043, one row per lunar year,
// one code per month in calendar order with a leap month right after the
// month it repeats: 1 = 29 days, 2 = 30 days, 3 = leap month of 29 days,
// 4 = leap month of 30 days, 0 = no month (the 13th place of a year without
// a leap month). Lunar 1881-01-01 is solar 1881-01-30.
#include <QDate>
#include <optional>

namespace LunarTable {
constexpr int FirstYear = 1881;
constexpr int LastYear = 2043;
constexpr int YearCount = LastYear - FirstYear + 1;
extern const unsigned char rows[YearCount][13];

inline QDate epoch() { return QDate(1881, 1, 30); }
int monthDays(unsigned char code); // 0 for code 0
bool isLeap(unsigned char code);
int yearDays(int year);            // 0 outside the table
// Solar date of lunar new year's day; none outside the table.
std::optional<QDate> lunarNewYear(int year);
}

// Lunar (year, month, day) of an ordinary (not leap) month to its solar date;
// none when the year lies outside the table or the month or day does not exist.
std::optional<QDate> lunarToSolar(int year, int month, int day);
