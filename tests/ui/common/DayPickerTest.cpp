// The day picker of every window, typed into as an operator does: a year or
// a day is typed over the one shown, and a day the month lacks is said.
#include "ui/common/DayPicker.h"
#include "support/TestSupport.h"
#include <QTest>
#include <gtest/gtest.h>

namespace {
struct Typing {
    MessageRecorder messages;
    DayPicker picker;
    Typing(const QDate& shown, QDateTimeEdit::Section section) {
        picker.setDate(shown);
        picker.show();
        picker.setFocus();
        picker.setCurrentSection(section); // the cursor in that part, nothing selected
    }
};
}

TEST(DayPicker, TypedPartsReplaceTheShownOnesAndMissingDaysAreSaid) {
    const struct {
        QDate shown;
        QDateTimeEdit::Section section;
        const char* keys;
        QDate result;
        const char* told; // empty: nothing said
    } cases[] = {
        {{2026, 12, 14}, QDateTimeEdit::YearSection, "2025", {2025, 12, 14}, ""},
        {{2026, 12, 14}, QDateTimeEdit::DaySection, "03", {2026, 12, 3}, ""},
        {{2026, 12, 14}, QDateTimeEdit::MonthSection, "11", {2026, 11, 14}, ""},
        {{2026, 2, 10}, QDateTimeEdit::DaySection, "31", {2026, 2, 3}, "2026년 2월에는 31일이 없습니다. 날짜는 2026-02-03입니다."},
        {{2026, 2, 10}, QDateTimeEdit::DaySection, "29", {2026, 2, 28}, "2026년 2월에는 29일이 없습니다. 날짜는 2026-02-28입니다."},
        {{2024, 2, 10}, QDateTimeEdit::DaySection, "29", {2024, 2, 29}, ""}, // a leap year has it
        {{2026, 1, 31}, QDateTimeEdit::MonthSection, "02", {2026, 2, 28},
         "2026년 2월에는 31일이 없어 2026-02-28(그 달의 마지막 날)로 맞추었습니다."},
    };
    for (const auto& c : cases) {
        Typing t(c.shown, c.section);
        QTest::keyClicks(&t.picker, QString::fromLatin1(c.keys));
        EXPECT_EQ(t.picker.date(), c.result) << c.keys << ' ' << qPrintable(c.shown.toString());
        const QStringList told = *c.told ? QStringList{QString::fromUtf8(c.told)} : QStringList{};
        EXPECT_EQ(t.messages.infos, told) << c.keys << ' ' << qPrintable(c.shown.toString());
    }
}

TEST(DayPicker, SteppingIntoAShorterMonthSaysWhereTheDayWent) {
    Typing t(QDate(2026, 3, 31), QDateTimeEdit::MonthSection);
    QTest::keyClick(&t.picker, Qt::Key_Down);
    EXPECT_EQ(t.picker.date(), QDate(2026, 2, 28));
    EXPECT_EQ(t.messages.infos, QStringList{QStringLiteral("2026년 2월에는 31일이 없어 2026-02-28(그 달의 마지막 날)로 맞추었습니다.")});
    t.messages.infos.clear();
    QTest::keyClick(&t.picker, Qt::Key_Down); // January has the 31st again
    EXPECT_EQ(t.picker.date(), QDate(2026, 1, 31));
    EXPECT_TRUE(t.messages.infos.isEmpty());
}
