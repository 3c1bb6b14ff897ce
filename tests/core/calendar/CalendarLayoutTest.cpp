// Where the days of a month stand, and how the keys and buttons move.
#include "core/calendar/CalendarLayout.h"
#include <gtest/gtest.h>

TEST(CalendarLayout, FiveOrSixWeekRows) {
    const struct { int y, m, weeks, firstColumn; } table[] = {
        {2015, 2, 5, 0}, // starts on a Sunday, 28 days: four weeks full, five shown
        {2020, 5, 6, 5}, // starts on a Friday, 31 days
        {2026, 8, 6, 6}, // starts on a Saturday, 31 days
        {2025, 11, 6, 6}, // starts on a Saturday, 30 days
        {2020, 2, 5, 6}, // starts on a Saturday, 29 days
        {2024, 4, 5, 1}, // starts on a Monday, 30 days
        {2021, 1, 6, 5}, // starts on a Friday, 31 days
        {2021, 4, 5, 4}, // starts on a Thursday, 30 days
    };
    for (const auto& c : table) {
        SCOPED_TRACE(std::to_string(c.y) + '-' + std::to_string(c.m));
        EXPECT_EQ(CalendarLayout::firstDayColumn(c.y, c.m), c.firstColumn);
        EXPECT_EQ(CalendarLayout::weeksShown(c.y, c.m), c.weeks);
    }
}

TEST(CalendarLayout, DaysInTheirCells) {
    // May 2020: day 1 in the Friday column of the first row, day 31 on the
    // Sunday of the sixth.
    EXPECT_EQ(CalendarLayout::dayInCell(2020, 5, 0, 4), 0);
    EXPECT_EQ(CalendarLayout::dayInCell(2020, 5, 0, 5), 1);
    EXPECT_EQ(CalendarLayout::dayInCell(2020, 5, 0, 6), 2);
    EXPECT_EQ(CalendarLayout::dayInCell(2020, 5, 5, 0), 31);
    EXPECT_EQ(CalendarLayout::dayInCell(2020, 5, 5, 1), 0);
    EXPECT_EQ(CalendarLayout::cellOfDay(QDate(2020, 5, 31)), 35);
    // February 2015: day 1 on the first Sunday, the fifth row empty.
    EXPECT_EQ(CalendarLayout::dayInCell(2015, 2, 0, 0), 1);
    EXPECT_EQ(CalendarLayout::dayInCell(2015, 2, 3, 6), 28);
    for (int c = 0; c < 7; ++c) EXPECT_EQ(CalendarLayout::dayInCell(2015, 2, 4, c), 0);
    // A Monday-first week moves the Sunday to the last column.
    EXPECT_EQ(CalendarLayout::firstDayColumn(2015, 2, 1), 6);
    EXPECT_EQ(CalendarLayout::weeksShown(2015, 2, 1), 5);
}

TEST(CalendarMoves, ArrowsAndMonthsAcrossMonthAndYearEnds) {
    using CalendarMoves::Key;
    const struct { QDate from; Key key; QDate to; } arrows[] = {
        {QDate(2024, 3, 1), Key::Left, QDate(2024, 2, 29)},
        {QDate(2025, 1, 1), Key::Left, QDate(2024, 12, 31)},
        {QDate(2024, 12, 31), Key::Right, QDate(2025, 1, 1)},
        {QDate(2024, 3, 15), Key::Right, QDate(2024, 3, 16)},
        {QDate(2025, 1, 7), Key::Up, QDate(2024, 12, 31)},  // the first week: last day of the month before
        {QDate(2025, 1, 8), Key::Up, QDate(2025, 1, 1)},
        {QDate(2024, 12, 25), Key::Down, QDate(2025, 1, 1)}, // the last week: day 1 of the next month
        {QDate(2024, 12, 24), Key::Down, QDate(2024, 12, 31)},
    };
    for (const auto& c : arrows) EXPECT_EQ(CalendarMoves::arrow(c.from, c.key), c.to) << c.from.toString(Qt::ISODate).toStdString();
    const struct { QDate from; int months; QDate to; } steps[] = {
        {QDate(2024, 12, 31), 1, QDate(2025, 1, 31)},
        {QDate(2025, 1, 31), -1, QDate(2024, 12, 31)},
        {QDate(2024, 3, 31), -1, QDate(2024, 2, 29)},
        {QDate(2025, 1, 30), 1, QDate(2025, 2, 28)},
    };
    for (const auto& c : steps) EXPECT_EQ(CalendarMoves::monthStep(c.from, c.months), c.to);
}
