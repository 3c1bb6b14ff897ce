// Presentation rules of the room tiles: band colours, mode symbols, number
// colours, in-time and elapsed texts, the information line, the door.
#include "core/rooms/RoomDisplay.h"
#include "support/RoomFixture.h"
#include <gtest/gtest.h>

using namespace RoomDisplay;

namespace {
const DateTime Now = DateTime::fromDate(2024, 7, 10, 14, 0, 0);
// The multiplication is done in 64 bits, and the minus sign moves the time back from Now.
DateTime minutesAgo(int m) { return Now.addSecs(-60 * int64_t(m)); }
}

// The lowest byte of the integer is red, so the bytes are swapped to get RGB: 33023 is 0x0080FF
// and becomes 0xFF8000. The grey 0x808080 reads the same both ways and would not reveal a missing
// swap.
TEST(RoomDisplay, ColoursGivenAsBgrIntegers) {
    EXPECT_EQ(fromBgr(14277285), 0xA5DAD9u);
    EXPECT_EQ(fromBgr(7489844), 0x344972u);
    EXPECT_EQ(fromBgr(33023), 0xFF8000u);
    EXPECT_EQ(fromBgr(8421504), 0x808080u);
}

TEST(RoomDisplay, BandColoursByStatus) {
    // An empty highlight means the tile keeps the one it has. Statuses 0 to 2 set a highlight of
    // their own; from 3 on it is left alone, while the top and bottom colours are given for all
    // statuses from 0 to 13.
    const std::optional<Rgb> keep;
    const struct { int status; Rgb top; std::optional<Rgb> highlight; Rgb bottom; } cases[] = {
        {0, 0x000000, 0x000000, 0x000000}, {1, 0x808080, 0xFFFFFF, 0x808080}, {2, 0x000000, 0x808080, 0x000000},
        {3, 0x344972, keep, 0x344972},     {4, 0x0000FF, keep, 0x0000FF},     {5, 0xFF0000, keep, 0xFF0000},
        {6, 0xFF0000, keep, 0xFF0000},     {7, 0xFFFF00, keep, 0xFFFF00},     {8, 0xFF8000, keep, 0xFF8000},
        {9, 0x008000, keep, 0x008000},     {10, 0x008000, keep, 0x008000},    {11, 0x008000, keep, 0x008000},
        {12, 0x008000, keep, 0x008000},    {13, 0x008000, keep, 0x008000},
    };
    for (const auto& c : cases) {
        const auto bands = bandColoursOf(c.status);
        ASSERT_TRUE(bands) << c.status;
        EXPECT_EQ(bands->top, c.top) << c.status;
        EXPECT_EQ(bands->topHighlight, c.highlight) << c.status;
        EXPECT_EQ(bands->bottomHighlight, c.bottom) << c.status;
    }
    // Statuses just outside 0 to 13 give no colours at all, rather than a default set.
    EXPECT_FALSE(bandColoursOf(14));
    EXPECT_FALSE(bandColoursOf(-1));
}

TEST(RoomDisplay, ModeSymbolByInTypeWithRepairAndReservationFirst) {
    // Repair (2) and reservation (3) are looked at before the in-type: status 2 shows the cross
    // even with in-type 0, which gives no symbol in a vacant room. In the other statuses here the
    // in-type alone decides, so status 4 with in-type 1 looks like status 1 with in-type 1.
    const struct { int status, inType; const char* text; Rgb colour; const char* hint; } cases[] = {
        {1, 1, "◐", 0x0000FF, "대실 모드"},   {1, 2, "●", 0xFF0000, "숙박 모드"},
        {6, 3, "◎", 0xFF0000, "장기숙박 모드"}, {4, 1, "◐", 0x0000FF, "대실 모드"},
        {2, 1, "×", 0xFF0000, "공사중 모드"},  {2, 0, "×", 0xFF0000, "공사중 모드"},
        {3, 2, "☎", 0xFF0000, "예약 모드"},    {3, 1, "☎", 0xFF0000, "예약 모드"},
        {9, 3, "◎", 0xFF0000, "장기숙박 모드"},
    };
    for (const auto& c : cases) {
        const auto m = modeSymbolOf(c.status, c.inType);
        ASSERT_TRUE(m) << c.status << '/' << c.inType;
        EXPECT_EQ(m->text, QString::fromUtf8(c.text)) << c.status << '/' << c.inType;
        EXPECT_EQ(m->colour, c.colour) << c.status << '/' << c.inType;
        EXPECT_EQ(m->hint, QString::fromUtf8(c.hint)) << c.status << '/' << c.inType;
    }
    EXPECT_FALSE(modeSymbolOf(1, 0)) << "no in-type: the button keeps what it shows";
    EXPECT_FALSE(modeSymbolOf(0, 4));
}

// Origins other than 1 and 2 give no colour, which a caller has to handle apart from black, the
// colour of origin 2.
TEST(RoomDisplay, NumberColourByOrigin) {
    EXPECT_EQ(numberColourOf(1), std::optional<Rgb>(Colour::green));
    EXPECT_EQ(numberColourOf(2), std::optional<Rgb>(Colour::Black));
    EXPECT_FALSE(numberColourOf(0));
    EXPECT_FALSE(numberColourOf(3));
}

TEST(RoomDisplay, InTimeShownOutsideVacantRepairAndReserved) {
    // Statuses 1 to 3 hide the in-time; the error status 0 shows it, so a plain test for 4 and
    // above would be wrong.
    for (int s = 0; s <= 13; ++s) EXPECT_EQ(inTimeShown(s), s == 0 || s >= 4) << s;
    // Seconds are cut off and not rounded: 09:05:59 stays 09:05.
    EXPECT_EQ(inTimeText(DateTime::fromDate(2024, 7, 10, 9, 5, 59)), QStringLiteral("09:05"));
    EXPECT_EQ(inTimeText(DateTime()), QString()) << "a room without a check-in shows no time";
    // The two flags combine: a call turns the background lime on an upright tile and fuchsia on a
    // bar tile, and a bar tile has white text with or without a call. Without either flag the
    // label has no background.
    const struct { bool call, bar; LabelLook look; } cases[] = {
        {false, false, {Colour::silver, std::nullopt}},
        {true, false, {Colour::Black, Colour::lime}},
        {false, true, {Colour::White, Colour::Black}},
        {true, true, {Colour::White, Colour::Fuchsia}},
    };
    for (const auto& c : cases) EXPECT_EQ(inTimeLook(c.call, c.bar), c.look) << c.call << c.bar;
}

TEST(RoomDisplay, HoursAndMinutesHaveAtLeastTwoDigitsEach) {
    // Hours neither wrap at 24 nor stop at two digits: 6061 minutes are 101 full hours and 1
    // minute, shown as 101:01.
    const struct { int minutes; const char* text; } cases[] = {
        {0, "00:00"}, {5, "00:05"}, {60, "01:00"}, {125, "02:05"}, {599, "09:59"}, {6000, "100:00"}, {6061, "101:01"},
    };
    for (const auto& c : cases) EXPECT_EQ(hoursMinutesText(c.minutes), QString::fromUtf8(c.text)) << c.minutes;
}

TEST(RoomDisplay, ElapsedCountsWholeMinutes) {
    // Started minutes do not count: 125 min 59 s gives 125, and 124 min 59 s gives 124.
    EXPECT_EQ(elapsedMinutes(minutesAgo(125).addSecs(-59), Now), 125);
    EXPECT_EQ(elapsedMinutes(minutesAgo(125).addSecs(1), Now), 124);
    EXPECT_EQ(elapsedMinutes(Now.addSecs(3600), Now), 0) << "a start in the future counts as nothing";
}

// The status time has two meanings. Mostly it is a start and the text is the time since then; for
// a reservation, a long stay, and a room left or being cleaned after a long stay it is a planned
// day, shown as month and day. The arrival at 18:30 lies after Now and would read 00:00 if it were
// treated as a start.
TEST(RoomDisplay, ElapsedTextColourAndBlinkByStatus) {
    const DateTime arrival = DateTime::fromDate(2024, 7, 10, 18, 30);
    const DateTime plannedEnd = DateTime::fromDate(2024, 7, 13, 12, 0);
    // Lime marks vacant and repair rooms from 180 minutes on, with 179 still white. Blinking needs
    // a day-use room, a limit above zero and elapsed time that has reached it: with a limit of
    // 180, 179 minutes do not blink and 180 do, while a limit of 0 turns blinking off even after
    // 500 minutes.
    const struct {
        const char* name;
        int status, inType;
        DateTime sTime;
        int restOut;
        const char* text;
        Rgb colour;
        bool blinking;
    } cases[] = {
        {"overnight 125 min", 5, 2, minutesAgo(125), 180, "02:05", Colour::White, false},
        {"overnight 100 h", 5, 2, minutesAgo(6000), 180, "100:00", Colour::White, false},
        {"vacant 3 h", 1, 1, minutesAgo(180), 180, "03:00", Colour::lime, false},
        {"vacant 2 h 59", 1, 1, minutesAgo(179), 180, "02:59", Colour::White, false},
        {"repair 3 h", 2, 1, minutesAgo(180), 180, "03:00", Colour::lime, false},
        {"day-use 5 h is not lime", 4, 1, minutesAgo(300), 0, "05:00", Colour::White, false},
        {"day-use before limit", 4, 1, minutesAgo(179), 180, "02:59", Colour::White, false},
        {"day-use at limit", 4, 1, minutesAgo(180), 180, "03:00", Colour::White, true},
        {"day-use past limit", 4, 1, minutesAgo(181), 180, "03:01", Colour::White, true},
        {"day-use, no limit set", 4, 1, minutesAgo(500), 0, "08:20", Colour::White, false},
        {"overnight never blinks", 5, 2, minutesAgo(500), 180, "08:20", Colour::White, false},
        {"reserved: arrival day", 3, 2, arrival, 180, "07-10", Colour::White, false},
        {"long stay: planned end", 6, 3, plannedEnd, 180, "07-13", Colour::White, false},
        {"left, long stay", 7, 3, plannedEnd, 180, "07-13", Colour::White, false},
        {"left, day-use", 7, 1, minutesAgo(30), 180, "00:30", Colour::White, false},
        {"cleaning out, long stay", 11, 3, plannedEnd, 180, "07-13", Colour::White, false},
        {"cleaning, overnight", 9, 2, minutesAgo(4), 180, "00:04", Colour::White, false},
        {"error status", 0, 0, minutesAgo(61), 180, "01:01", Colour::White, false},
        {"no status time", 1, 1, DateTime(), 180, "", Colour::White, false},
    };
    for (const auto& c : cases) {
        // No fixture or database is needed: the result comes from the three fields set below, the
        // given time and the limit.
        Room r(1, nullptr);
        r.statusCode = uint8_t(c.status);
        r.inTypeCode = uint8_t(c.inType);
        r.statusTime = c.sTime;
        const Elapsed e = elapsedOf(r, Now, c.restOut);
        EXPECT_EQ(e.text, QString::fromUtf8(c.text)) << c.name;
        EXPECT_EQ(e.colour, c.colour) << c.name;
        EXPECT_EQ(e.blinking, c.blinking) << c.name;
    }
    // The text colour passes through unchanged; the flag just adds a black background, and without
    // it the label stays transparent.
    EXPECT_EQ(elapsedLook({QString(), Colour::lime, false}, true), (LabelLook{Colour::lime, Colour::Black}));
    EXPECT_EQ(elapsedLook({QString(), Colour::White, false}, false), (LabelLook{Colour::White, std::nullopt}));
}

TEST(RoomDisplay, MoneyHasThousandsSeparators) {
    // The minus sign does not count as a digit when grouping, so -20000 becomes -20,000.
    const struct { int won; const char* text; } cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {40000, "40,000"}, {1234567, "1,234,567"}, {-20000, "-20,000"},
    };
    for (const auto& c : cases) EXPECT_EQ(moneyText(c.won), QString::fromUtf8(c.text)) << c.won;
}

TEST(RoomDisplay, ViewOptionTexts) {
    const char* texts[] = {"표시안함", "문자표시", "차량번호", "입실인원", "입금합계", "후불금액", "숙박요금", "대실요금"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(viewOptionText(i), QString::fromUtf8(texts[i]));
    // An index past the last option gives an empty text, so it needs no range check by the caller.
    EXPECT_TRUE(viewOptionText(8).isEmpty());
}

TEST(RoomDisplay, InformationByViewOption) {
    RoomFixture f(1); // weekday: overnight 40000, day-use 20000
    const char* carHint = "클릭 하시면 차량번호를 입력 하실 수 있습니다.";
    const char* guestHint = "클릭 하시면 입실인원을 입력 하실 수 있습니다.";
    // A null text and an empty text differ: null leaves the label as it was, while "" clears it.
    // Guest counts show both: a vacant room clears them even though 2 and 3 are still set, but
    // status 7 with no guests leaves the old text. The car number is neither updated nor clickable
    // in statuses 2, 3 and 10, yet its hint stays.
    const struct {
        int viewOpt, status, man, woman;
        bool shown;
        const char* text; // nullptr: the text stays as it was
        bool clickable;
        const char* hint;
    } cases[] = {
        {0, 4, 1, 1, false, nullptr, false, ""},
        {1, 4, 1, 1, true, "대실", false, ""},
        {1, 12, 1, 1, true, "청소", false, ""},
        {2, 1, 1, 1, true, "12-3456", true, carHint},
        {2, 4, 1, 1, true, "12-3456", true, carHint},
        {2, 9, 1, 1, true, "12-3456", true, carHint},
        {2, 2, 1, 1, true, nullptr, false, carHint},
        {2, 3, 1, 1, true, nullptr, false, carHint},
        {2, 10, 1, 1, true, nullptr, false, carHint},
        {3, 1, 2, 3, true, "", true, guestHint},
        {3, 4, 2, 0, true, "♂2:♀0", true, guestHint},
        {3, 7, 0, 0, true, nullptr, true, guestHint},
        {3, 3, 1, 1, true, "♂1:♀1", true, guestHint},
        {4, 5, 1, 1, true, "1,234,567", false, "현재 입실한 고객의 총 선불(카드포함)합계 표시"},
        {5, 5, 1, 1, true, "35,000", false, "현재 입실한 고객의 총 후불합계 표시"},
        {6, 1, 1, 1, true, "40,000", false, "현재 객실의 기본 숙박요금"},
        {7, 1, 1, 1, true, "20,000", false, "현재 객실의 기본 대실요금"},
    };
    Room& r = f.room(1);
    r.carNumber = QStringLiteral("12-3456");
    r.totalAmount = 1234567;
    r.deferred = 35000;
    for (const auto& c : cases) {
        r.statusCode = uint8_t(c.status);
        r.maleGuests = c.man;
        r.femaleGuests = c.woman;
        const Information info = informationOf(r, c.viewOpt, false);
        const QString name = QStringLiteral("view %1, status %2").arg(c.viewOpt).arg(c.status);
        EXPECT_EQ(info.shown, c.shown) << qPrintable(name);
        // Turns the table's null into an empty optional, so that "keep the text" is not mistaken
        // for an empty string.
        EXPECT_EQ(info.text, c.text ? std::optional<QString>(QString::fromUtf8(c.text)) : std::nullopt) << qPrintable(name);
        EXPECT_EQ(info.clickable, c.clickable) << qPrintable(name);
        EXPECT_EQ(info.hint, QString::fromUtf8(c.hint)) << qPrintable(name);
        EXPECT_FALSE(info.barLook) << qPrintable(name);
    }
    // At a weekend-rate time the rates follow (Saturday night with the Saturday flag).
    f.list->settingsRecord->saturdayRates = 1;
    // 6 July 2024 is a Saturday. The clock moves after the table has run, because its last two
    // rows expect the weekday rates of 40,000 and 20,000.
    Clock::set(DateTime::fromDate(2024, 7, 6, 20, 0));
    EXPECT_EQ(informationOf(r, 6, false).text, QStringLiteral("50,000"));
    EXPECT_EQ(informationOf(r, 7, false).text, QStringLiteral("25,000"));
}

TEST(RoomDisplay, BarTextModeColoursTheLabelByStatus) {
    Room r(1, nullptr);
    // The background follows the status and the text is white throughout. Statuses 1 to 3 share
    // green, 5 and 6 share red, and the error status 0 takes the board's own colour.
    const struct { int status; Rgb background; } cases[] = {
        {0, Colour::Board}, {1, Colour::green},   {2, Colour::green}, {3, Colour::green},  {4, Colour::blue},
        {5, Colour::Red},   {6, Colour::Red},     {7, Colour::Purple}, {8, Colour::Yellow}, {9, Colour::Gray},
        {13, Colour::Gray},
    };
    for (const auto& c : cases) {
        r.statusCode = uint8_t(c.status);
        const Information info = informationOf(r, 1, true);
        ASSERT_TRUE(info.barLook) << c.status;
        EXPECT_EQ(*info.barLook, (LabelLook{Colour::White, c.background})) << c.status;
        // Bar mode changes the label's look and not its wording: view option 1 still gives the
        // status label.
        EXPECT_EQ(info.text, statusLabel(c.status));
    }
    r.statusCode = 4;
    EXPECT_FALSE(informationOf(r, 1, false).barLook) << "upright tiles keep the label transparent";
}

// State 1 alone counts as closed, so an unknown state 0 is drawn and described as open. The
// question names the state a click would set, the opposite of the present one: a closed door asks
// about opening. State 0 has no question, and a click on a state other than 1 or 2, here 3, gives
// 0.
TEST(RoomDisplay, DoorPictureHintAndQuestion) {
    EXPECT_TRUE(doorShownClosed(1));
    EXPECT_FALSE(doorShownClosed(2));
    EXPECT_FALSE(doorShownClosed(0));
    EXPECT_EQ(doorHint(1), QStringLiteral("현재 문닫힘"));
    EXPECT_EQ(doorHint(2), QStringLiteral("현재 문열림"));
    EXPECT_EQ(doorHint(0), QStringLiteral("현재 문열림"));
    EXPECT_EQ(doorQuestion(QStringLiteral("101"), 1), QStringLiteral("[101]호 문을 수동으로 열림 상태로 지정 하겠습니까?"));
    EXPECT_EQ(doorQuestion(QStringLiteral("101"), 2), QStringLiteral("[101]호 문을 수동으로 닫힘 상태로 지정 하겠습니까?"));
    EXPECT_TRUE(doorQuestion(QStringLiteral("101"), 0).isEmpty());
    EXPECT_EQ(doorStateAfterClick(1), 2);
    EXPECT_EQ(doorStateAfterClick(2), 1);
    EXPECT_EQ(doorStateAfterClick(3), 0);
}

// Two conditions must hold: the caption is not empty and the tile is large enough. The limit lies
// somewhere above 65 and at most at 90; an empty caption stays hidden even at 160.
TEST(RoomDisplay, CaptionShownWhenSetAndTheTileHasRoom) {
    EXPECT_FALSE(captionShown(QString(), 160));
    EXPECT_TRUE(captionShown(QStringLiteral("VIP"), 160));
    EXPECT_TRUE(captionShown(QStringLiteral("VIP"), 90));
    EXPECT_FALSE(captionShown(QStringLiteral("VIP"), 65));
}
