/*
 * Checks the small helpers for SQL literals, display texts, flags, weekend and business-day times,
 * text handling, message boxes and operator passwords. Most tests run a table of inputs through a
 * helper and print the failing input. They share almost nothing: the exception is the global
 * Clock, which the business-day test sets and a guard puts back. The message box test works
 * through a recorder that stands in for the user and supplies the answers.
 */
#include "support/LookupTexts.h"
#include "core/base/SqlLiterals.h"
#include "core/base/DisplayTexts.h"
#include "core/base/BusinessDay.h"
#include "core/base/TextHelpers.h"
#include "core/base/MessageBoxes.h"
#include "core/settings/OperatorPassword.h"
#include "core/settings/PasswordHash.h"
#include "support/TestSupport.h"
#include <gtest/gtest.h>

namespace {
DateTime at(int y, int m, int d, int h = 0, int mi = 0, int s = 0) { return DateTime::fromDate(y, m, d, h, mi, s); }
// Resets the global Clock when the test's scope ends, however it ends, so a fixed time cannot leak
// into the tests that run after it.
struct ClockGuard { ~ClockGuard() { Clock::reset(); } };
}

TEST(SqlLiterals, QuotesAreRemovedAndDatesUseFixedFormats) {
    // Single quotes are dropped, not doubled, so the text read back from the database lacks them:
    // O'Neil becomes ONeil.
    EXPECT_EQ(sqlText(QStringLiteral("O'Neil")), QStringLiteral("'ONeil'"));
    // Text made only of quotes and a null string both end up as the empty literal, never as SQL
    // Null.
    EXPECT_EQ(sqlText(QStringLiteral("''")), QStringLiteral("''"));
    EXPECT_EQ(sqlText(QString()), QStringLiteral("''"));
    EXPECT_EQ(sqlText(QStringLiteral("대실 '101'호")), QStringLiteral("'대실 101호'"));
    const DateTime t = at(2004, 7, 8, 22, 5, 9);
    EXPECT_EQ(sqlDateTime(t), QStringLiteral("'2004-07-08 22:05:09'"));
    EXPECT_EQ(sqlDate(t), QStringLiteral("'2004-07-08'"));
    EXPECT_EQ(sqlTime(t), QStringLiteral("'22:05:09'"));
}

TEST(DisplayTexts, DateTimesAndDurations) {
    const DateTime t = at(2004, 7, 8, 22, 5, 9);
    EXPECT_EQ(shortDateTimeText(t), QStringLiteral("07-08 22:05"));
    EXPECT_EQ(shortDateTimeSecText(t), QStringLiteral("07-08 22:05:09"));
    EXPECT_EQ(longDateTimeText(t), QStringLiteral("2004-07-08 22:05"));
    // A default DateTime and one with negative milliseconds both count as no time and give an
    // empty text, not a date around the epoch.
    for (DateTime none : {DateTime(), DateTime::fromMs(-5)}) {
        EXPECT_EQ(shortDateTimeText(none), QString());
        EXPECT_EQ(shortDateTimeSecText(none), QString());
        EXPECT_EQ(longDateTimeText(none), QString());
    }
    // Minutes do not roll over into hours in the first text: 6000 s is 100:00 there and 01:40:00
    // in the second. A negative span carries the sign in each part that is not zero: -65 s splits
    // into -1 minute and -5 seconds, hence -01:-05.
    const struct { int s; const char* minSec; const char* hms; } cases[] = {
        {5, "00:05", "00:00:05"},       {65, "01:05", "00:01:05"},
        {6000, "100:00", "01:40:00"},   {3725, "62:05", "01:02:05"},
        {360000, "6000:00", "100:00:00"}, {-65, "-01:-05", "00:-01:-05"},
        {0, "00:00", "00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(minSecText(c.s), QString::fromLatin1(c.minSec)) << c.s;
        EXPECT_EQ(hmsText(c.s), QString::fromLatin1(c.hms)) << c.s;
    }
}

TEST(Flags, OnlyOneIsOn) {
    EXPECT_TRUE(isFlagOn(1));
    // Off is stored as 2, not 0, and every value tried other than 1 reads as off. Testing a stored
    // flag for non-zero would take 2 for on.
    for (int v : {0, 2, -1, 3}) EXPECT_FALSE(isFlagOn(v)) << v;
    EXPECT_EQ(flagValue(true), 1);
    EXPECT_EQ(flagValue(false), 2);
}

TEST(WeekendRule, TenOClockBoundaries) {
    // 2024-07-05 is a Friday.
    const struct { DateTime t; bool friday, saturday; } cases[] = {
        {at(2024, 7, 5, 10, 0, 0), false, false}, {at(2024, 7, 5, 10, 0, 1), true, false},
        {at(2024, 7, 6, 10, 0, 0), true, false},  {at(2024, 7, 6, 10, 0, 1), false, true},
        {at(2024, 7, 7, 10, 0, 0), false, true},  {at(2024, 7, 7, 10, 0, 1), false, false},
        {at(2024, 7, 4, 23, 0, 0), false, false}, {at(2024, 7, 8, 3, 0, 0), false, false},
    };
    // A night starts one second after ten and includes ten o'clock of the next day. Saturday
    // 10:00:00 is therefore still Friday night, and 10:00:01 is already Saturday night.
    for (const auto& c : cases) {
        const QString when = c.t.format(QStringLiteral("yyyy-mm-dd hh:nn:ss"));
        EXPECT_EQ(isFridayNight(c.t), c.friday) << qPrintable(when);
        EXPECT_EQ(isSaturdayNight(c.t), c.saturday) << qPrintable(when);
        // The first argument switches the Saturday rate on and the second the Friday rate. Both
        // are plain bools, so swapping them would compile.
        EXPECT_EQ(isWeekendRateTime(true, false, c.t), c.saturday) << qPrintable(when);
        EXPECT_EQ(isWeekendRateTime(false, true, c.t), c.friday) << qPrintable(when);
        EXPECT_EQ(isWeekendRateTime(true, true, c.t), c.friday || c.saturday) << qPrintable(when);
        EXPECT_FALSE(isWeekendRateTime(false, false, c.t)) << qPrintable(when);
    }
}

TEST(BusinessDay, RangeFollowsTheClockNotThePickedDate) {
    ClockGuard guard;
    const DateTime close = DateTime::fromTime(10, 0);
    const DateTime july8 = at(2024, 7, 8);
    // Only the time of day of the clock matters. With 8 July picked, a clock before 10:00 gives
    // the day that ends on the 8th, and from 10:00:00 on the day that starts on the 8th. The third
    // case shows it: on 9 July at 09:59 the range is still 7 to 8 July.
    const struct { DateTime now; DateTime start, end; } cases[] = {
        {at(2024, 7, 8, 9, 59, 59), at(2024, 7, 7, 10, 0, 1), at(2024, 7, 8, 10, 0, 0)},
        {at(2024, 7, 8, 10, 0, 0), at(2024, 7, 8, 10, 0, 1), at(2024, 7, 9, 10, 0, 0)},
        {at(2024, 7, 9, 9, 59, 0), at(2024, 7, 7, 10, 0, 1), at(2024, 7, 8, 10, 0, 0)},
        {at(2024, 7, 8, 23, 0, 0), at(2024, 7, 8, 10, 0, 1), at(2024, 7, 9, 10, 0, 0)},
    };
    for (const auto& c : cases) {
        Clock::set(c.now);
        EXPECT_EQ(businessDayStart(close, july8), c.start) << qPrintable(c.now.format("hh:nn:ss"));
        EXPECT_EQ(businessDayEnd(close, july8), c.end) << qPrintable(c.now.format("hh:nn:ss"));
    }
    // Only the hour and minute of the closing time count.
    Clock::set(at(2024, 7, 8, 10, 0, 10));
    // The clock stands at 10:00:10 and the closing time at 10:00:30. If the seconds counted, the
    // clock would be before closing and the start would fall on the 7th.
    EXPECT_EQ(businessDayStart(DateTime::fromTime(10, 0, 30), july8), at(2024, 7, 8, 10, 0, 1));
}

TEST(TextHelpers, WideCharsPositionsAndLines) {
    EXPECT_FALSE(endsWithWideChar(QStringLiteral("101")));
    EXPECT_TRUE(endsWithWideChar(QStringLiteral("101호")));
    EXPECT_FALSE(endsWithWideChar(QString()));
    // The byte overload sees encoded text, where the last character takes two bytes, both above
    // the ASCII range.
    EXPECT_TRUE(endsWithWideChar(QByteArray("101\xC8\xA3")));
    EXPECT_FALSE(endsWithWideChar(QByteArray()));

    // Positions count from 1, so that 0 can mean not found: the last dash of a-b-c has index 3 and
    // gives 4.
    EXPECT_EQ(lastCharPos(u'-', QStringLiteral("a-b-c")), 4);
    EXPECT_EQ(lastCharPos(u'-', QStringLiteral("abc")), 0);
    EXPECT_EQ(lastCharPos(u'-', QString()), 0);

    // Only a carriage return followed by a line feed ends a line; a lone line feed stays inside
    // the text. An empty line in the middle is kept, but a break at the very end adds no empty
    // line after it.
    const struct { QString text; QStringList lines; } cases[] = {
        {QStringLiteral("a\r\n\r\nb"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {QStringLiteral("a\r\n"), {QStringLiteral("a")}},
        {QString(), {}},
        {QStringLiteral("a\nb"), {QStringLiteral("a\nb")}},
    };
    for (const auto& c : cases) {
        // The list starts with an entry because splitLines must append to what the caller passes
        // and not clear it.
        QStringList lines{QStringLiteral("kept")};
        splitLines(c.text, lines);
        EXPECT_EQ(lines, QStringList{QStringLiteral("kept")} + c.lines) << qPrintable(c.text);
    }
}

TEST(MessageBoxes, GoThroughTheInstalledHandler) {
    MessageRecorder recorder;
    showInfo(QStringLiteral("안내"));
    // The recorder's answer is what askConfirm returns, so it has to be set before the call.
    recorder.answer = false;
    EXPECT_FALSE(askConfirm(QStringLiteral("종료?"), 10, 20));
    recorder.answer = true;
    EXPECT_TRUE(askConfirm(QStringLiteral("다시?")));
    EXPECT_EQ(recorder.infos, QStringList{QStringLiteral("안내")});
    // Questions are recorded in the order asked whatever the answer was, and apart from the plain
    // information texts.
    EXPECT_EQ(recorder.confirms, (QStringList{QStringLiteral("종료?"), QStringLiteral("다시?")}));
}

TEST(OperatorPassword, PlainAndHashedStoredValues) {
    const QString hashedAbc = hashOperatorPassword(QStringLiteral("abc"), 1000);
    EXPECT_TRUE(isHashedPassword(hashedAbc));
    // sqlText drops single quotes, so a hash that contained one would be stored altered and no
    // longer match.
    EXPECT_FALSE(hashedAbc.contains(u'\''));
    EXPECT_FALSE(hashedAbc.contains(QStringLiteral("ABC")));
    const QList<OperatorAccount> accounts = accountsOf({QStringLiteral("kim=ABC"), QStringLiteral("lee=") + hashedAbc,
                        QStringLiteral("kim=9999"), QStringLiteral("park=비번"), QStringLiteral("x=")});
    // The account is chosen by its index, not its ID, which may occur twice. Letter case is
    // ignored for plain and hashed values alike: AbC matches the hash of abc. An empty stored
    // password accepts empty input. The list holds indexes 0 to 4, so 5 and -1 must be refused
    // without reading outside it.
    const struct { int k; QString typed; bool ok; } cases[] = {
        {0, QStringLiteral("abc"), true},   {0, QStringLiteral("ABC"), true},
        {0, QStringLiteral("abd"), false},  {1, QStringLiteral("abc"), true},
        {1, QStringLiteral("AbC"), true},   {1, QStringLiteral("abcd"), false},
        // Same ID as account 0: account 2 has its own password.
        {2, QStringLiteral("abc"), false},  {2, QStringLiteral("9999"), true},
        {0, QStringLiteral("9999"), false}, {3, QStringLiteral("비번"), true},
        {3, QStringLiteral("비밀"), false}, {4, QString(), true},
        {5, QStringLiteral("abc"), false},  {-1, QStringLiteral("abc"), false},
    };
    for (const auto& c : cases) EXPECT_EQ(checkOperatorPassword(accounts, c.k, c.typed), c.ok) << c.k << qPrintable(c.typed);
}

TEST(OperatorPassword, SeedHashesUseTheStandardIterationCount) {
    const QString h = hashOperatorPassword(QStringLiteral("1111"));
    EXPECT_TRUE(h.startsWith(QStringLiteral("$pbkdf2-sha256$600000$")));
    // A password has to be checked through verifyOperatorPassword. Hashing the typed text again
    // and comparing the strings would refuse the right password, as the next line shows.
    EXPECT_TRUE(verifyOperatorPassword(h, QStringLiteral("1111")));
    EXPECT_NE(h, hashOperatorPassword(QStringLiteral("1111"))); // salted
}
