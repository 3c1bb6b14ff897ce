/*
 * Checks the status line, built from room name, action word and time, and the colour that is then
 * found from the finished text alone. Because the colour depends on the wording, changing an
 * action's word can change its colour. Vehicle numbers are checked in both directions, from area
 * and digits to the stored text and back.
 */
#include "core/board/StatusLines.h"
#include "support/CodePrinting.h"
#include <gtest/gtest.h>

using A = RoomAction;

TEST(StatusLines, TextAndColourByFirstMatchingWord) {
    const DateTime t = DateTime::fromDate(2024, 7, 10, 14, 5);
    const struct { A action; const char* text; QColor colour; } cases[] = {
        {A::ToOvernight, "101 숙박전환|14:05", Qt::red},          {A::DayUseCancelled, "101 대실취소|14:05", Qt::blue},
        {A::CleaningFinished, "101 청소완료|14:05", QColor(0, 128, 0)}, {A::DoorOpened, "101 문열림|14:05", QColor(128, 0, 128)},
        {A::Reserved, "101 예약|14:05", Qt::gray},             {A::CheckOut, "101 퇴실|14:05", QColor(128, 128, 0)},
        {A::RepairEnded, "101 공사완료|14:05", Qt::black},        {A::None, "101 |14:05", Qt::gray},
    };
    for (const auto& c : cases) {
        const QString line = statusLineText(QStringLiteral("101"), c.action, t);
        EXPECT_EQ(line, QString::fromUtf8(c.text));
        EXPECT_EQ(statusLineColor(line), c.colour) << c.action;
    }
}

TEST(StatusLines, VehicleNumbersBothWays) {
    const struct { int area; const char* digits; const char* stored; } cases[] = {
        {12, "3456", "12-3456"}, {0, "3456", "-3456"}, {12, "", "12"}, {5, "77", "05-77"}, {0, "", ""},
    };
    // The area is padded to two digits and left out when 0, and the dash appears only with digits:
    // 5 and "77" give "05-77".
    for (const auto& c : cases) {
        EXPECT_EQ(carNumberText(c.area, QString::fromLatin1(c.digits)), QString::fromLatin1(c.stored));
        // Starts at -1 so that a split leaving the area untouched also fails where 0 is expected.
        int area = -1;
        QString digits;
        splitCarNumber(QString::fromLatin1(c.stored), area, digits);
        EXPECT_EQ(area, c.area) << c.stored;
        EXPECT_EQ(digits, QString::fromLatin1(c.digits)) << c.stored;
    }
}
