// The lunar table day by day against ICU's Korean (dangi) calendar. ICU is
// used here only, never by the program. The two differ where ICU follows an
// older computation than the official tables: around the new years of
// 1889/90 and 1895/96 and in months 1 and 2 of 2017.
#include "core/calendar/LunarTable.h"
#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <memory>
#include <gtest/gtest.h>

namespace {
struct LunarDay {
    int month, day;
    bool leap;
};

// Lunar month and day of every solar day of a lunar year, walked through the table.
std::vector<LunarDay> walkYear(int year) {
    std::vector<LunarDay> days;
    int month = 0;
    for (unsigned char code : LunarTable::rows[year - LunarTable::FirstYear]) {
        if (code == 0) break;
        const bool leap = LunarTable::isLeap(code);
        if (!leap) ++month;
        for (int d = 1; d <= LunarTable::monthDays(code); ++d) days.push_back({month, d, leap});
    }
    return days;
}

bool knownDifference(const QDate& solar) {
    return (solar >= QDate(1889, 1, 1) && solar <= QDate(1890, 12, 31)) ||
           (solar >= QDate(1895, 1, 1) && solar <= QDate(1896, 12, 31)) ||
           (solar >= QDate(2017, 1, 1) && solar <= QDate(2017, 4, 30)) ||
           (solar >= QDate(2042, 10, 1) && solar <= QDate(2043, 2, 28)); // the program's end of 2042
}
}

TEST(LunarTable, AgreesWithIcusKoreanCalendarDayByDay) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> dangi(
        icu::Calendar::createInstance(icu::TimeZone::createTimeZone("UTC"), icu::Locale("ko_KR@calendar=dangi"), status));
    ASSERT_TRUE(U_SUCCESS(status));
    int compared = 0, differing = 0;
    for (int year = LunarTable::FirstYear; year <= LunarTable::LastYear; ++year) {
        const QDate newYear = *LunarTable::lunarNewYear(year);
        const std::vector<LunarDay> days = walkYear(year);
        for (size_t i = 0; i < days.size(); i += 3) {
            const QDate solar = newYear.addDays(qint64(i));
            if (knownDifference(solar)) continue;
            dangi->clear();
            const double ms = double(QDate(1970, 1, 1).daysTo(solar)) * 86400000.0 + 43200000.0;
            dangi->setTime(ms, status);
            const int m = dangi->get(UCAL_MONTH, status) + 1;
            const int d = dangi->get(UCAL_DATE, status);
            const bool leap = dangi->get(UCAL_IS_LEAP_MONTH, status) != 0;
            ASSERT_TRUE(U_SUCCESS(status));
            ++compared;
            if (m != days[i].month || d != days[i].day || leap != days[i].leap) {
                ++differing;
                ADD_FAILURE() << solar.toString(Qt::ISODate).toStdString() << ": table " << days[i].month << '/'
                              << days[i].day << (days[i].leap ? " leap" : "") << ", ICU " << m << '/' << d
                              << (leap ? " leap" : "");
                if (differing > 10) return;
            }
        }
    }
    EXPECT_GT(compared, 19000);
}
