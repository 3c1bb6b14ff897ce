// The lunar year table: its shape, its sums, and how it agrees with the
// published list it was generated from.
#include "support/TestSupport.h"
#include "core/calendar/LunarTable.h"
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <array>
#include <gtest/gtest.h>

namespace {
using namespace LunarTable;

// Copies the codes into ints, so that they compare and print as numbers and not as characters. The
// year is not checked and must lie between FirstYear and LastYear.
std::array<int, 13> row(int year) {
    std::array<int, 13> r{};
    for (int i = 0; i < 13; ++i) r[size_t(i)] = rows[year - FirstYear][i];
    return r;
}

struct ListedYear {
    int year;
    QDate newYear;
    int days;
    QString codes;
};

// EXPECT is used because ASSERT cannot stand in a function that returns a value. If the file does
// not open, the caller's size check ends the test.
QVector<ListedYear> listedYears() {
    QFile f((TestSupport::sourceDir() + QStringLiteral("/src/core/calendar/data/korean-lunar-1881-2043.txt")));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    QVector<ListedYear> years;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(u'#') || line.trimmed().isEmpty()) continue;
        // Fields are year, new year's date, number of days and codes. Empty parts are kept, so a
        // line beginning with blanks would shift them all by one.
        const QStringList p = line.split(QRegularExpression(QStringLiteral("\\s+")));
        years << ListedYear{p[0].toInt(), QDate::fromString(p[1], Qt::ISODate), p[2].toInt(), p[3]};
    }
    return years;
}
}

TEST(LunarTable, OneRowPerYearWithValidCodesAndTheLeapMonthInPlace) {
    EXPECT_EQ(YearCount, 163);
    int leapYears = 0, shortLeaps = 0, longLeaps = 0, minDays = 999, maxDays = 0;
    for (int year = FirstYear; year <= LastYear; ++year) {
        SCOPED_TRACE(year);
        const auto r = row(year);
        int leaps = 0;
        for (int i = 0; i < 13; ++i) {
            // Places 1 to 12 need a code from 1 to 4; only the 13th may be 0, for a year without a
            // leap month.
            EXPECT_TRUE(r[size_t(i)] >= (i == 12 ? 0 : 1) && r[size_t(i)] <= 4);
            if (isLeap(rows[year - FirstYear][i])) {
                ++leaps;
                // Code 3 is a short leap month; any other leap code counts as long. The two totals
                // below, 49 and 11, add up to the 60 leap years.
                EXPECT_GT(i, 0) << "a leap month repeats the month before it";
                (r[size_t(i)] == 3 ? shortLeaps : longLeaps)++;
            }
        }
        EXPECT_LE(leaps, 1);
        EXPECT_EQ(r[12] != 0, leaps == 1) << "the 13th place is used exactly by a leap year";
        leapYears += leaps;
        minDays = std::min(minDays, yearDays(year));
        maxDays = std::max(maxDays, yearDays(year));
    }
    EXPECT_EQ(leapYears, 60);
    EXPECT_EQ(shortLeaps, 49);
    EXPECT_EQ(longLeaps, 11);
    // Every year lies within 353 to 385 days; the shortest in these years is 354.
    EXPECT_GE(minDays, 353);
    EXPECT_EQ(minDays, 354);
    EXPECT_EQ(maxDays, 385);
}

TEST(LunarTable, TheThreeRowsAsTheProgramCarriesThem) {
    EXPECT_EQ(row(1881), (std::array<int, 13>{1, 2, 1, 2, 1, 2, 2, 3, 2, 2, 1, 2, 1}));
    EXPECT_EQ(row(2042), (std::array<int, 13>{1, 2, 3, 1, 2, 1, 2, 1, 2, 2, 2, 1, 2}));
    EXPECT_EQ(row(2043), (std::array<int, 13>{1, 2, 1, 1, 2, 1, 1, 2, 2, 1, 2, 2, 0}));
}

// New year's day and length are compared for 2042 as well, so its differing last places may not
// change the number of days in the year.
TEST(LunarTable, AgreesWithThePublishedListExceptTheEndOf2042) {
    const QVector<ListedYear> listed = listedYears();
    // Stops here on a missing or surplus line, before single years are compared.
    ASSERT_EQ(listed.size(), YearCount);
    for (const ListedYear& y : listed) {
        SCOPED_TRACE(y.year);
        EXPECT_EQ(lunarNewYear(y.year), y.newYear);
        EXPECT_EQ(yearDays(y.year), y.days);
        QString codes;
        for (int c : row(y.year)) codes += QString::number(c);
        if (y.year == 2042) {
            // The first ten places must still agree, which confines the exception to the end of
            // that year.
            EXPECT_EQ(codes.left(10), y.codes.left(10));
            EXPECT_NE(codes, y.codes); // places 11 to 13 read 2, 1, 2 in the program
        } else {
            EXPECT_EQ(codes, y.codes);
        }
    }
    // The year after the table starts where the last row ends.
    EXPECT_EQ(lunarNewYear(2043)->addDays(yearDays(2043)), QDate(2044, 1, 30));
}

// Lunar months are given by their ordinary number, so a leap month is passed over but its days
// still count for the months after it.
TEST(LunarTable, ConvertsOrdinaryMonthsAndRefusesWhatDoesNotExist) {
    const struct { int y, m, d; QDate solar; } table[] = {
        {1881, 1, 1, QDate(1881, 1, 30)},   // the epoch
        {2024, 1, 1, QDate(2024, 2, 10)},
        {2024, 8, 15, QDate(2024, 9, 17)},
        {2026, 4, 8, QDate(2026, 5, 24)},
        {2012, 4, 8, QDate(2012, 5, 28)},   // 2012 has a leap 3rd month before it
        {2023, 3, 1, QDate(2023, 4, 20)},   // the month after 2023's leap 2nd month
        {2043, 12, 1, QDate(2043, 12, 31)}, // the last month of the table
        {2043, 12, 30, QDate(2044, 1, 29)},
    };
    for (const auto& c : table) EXPECT_EQ(lunarToSolar(c.y, c.m, c.d), c.solar) << c.y << '-' << c.m << '-' << c.d;
    // Refused are years on either side of the table, months 0 and 13, day 0, and days past the end
    // of their month: month 12 of 2043 has 30 days, so 30 converts above and 31 does not.
    const struct { int y, m, d; } refused[] = {
        {1880, 1, 1}, {2044, 1, 1}, {2024, 13, 1}, {2024, 0, 1}, {2024, 1, 0}, {2043, 12, 31}, {2043, 1, 30},
    };
    for (const auto& c : refused) EXPECT_FALSE(lunarToSolar(c.y, c.m, c.d)) << c.y << '-' << c.m << '-' << c.d;
}
