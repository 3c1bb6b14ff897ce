// Presentation rules of the room tiles: band colours, mode symbols, number
// colours, in-time and elapsed texts, the information line, the door.
#include "core/board/RoomDisplay.h"
#include "support/RoomFixture.h"
#include <gtest/gtest.h>

using namespace RoomDisplay;

namespace {
using S = RoomStatus;
using T = StayType;
// Elapsed times are measured against this fixed moment, so the expected texts do not depend on
// when the tests run.
const DateTime Now = DateTime::fromDate(2024, 7, 10, 14, 0, 0);
// The factor is widened to 64 bits before the multiplication, so a large number of minutes cannot
// overflow an int.
DateTime minutesAgo(int m) { return Now.addSecs(-60 * int64_t(m)); }
}

TEST(RoomDisplay, ColoursGivenAsBgrIntegers) {
    // The lowest byte of the integer is red and the highest is blue. 14277285 is 0xD9DAA5, and
    // swapping the outer bytes gives 0xA5DAD9. The grey in the last line has three equal bytes and
    // would pass even without the swap.
    EXPECT_EQ(fromBgr(14277285), 0xA5DAD9u);
    EXPECT_EQ(fromBgr(7489844), 0x344972u);
    EXPECT_EQ(fromBgr(33023), 0xFF8000u);
    EXPECT_EQ(fromBgr(8421504), 0x808080u);
}

TEST(RoomDisplay, BandColoursByStatus) {
    // An empty optional means that the status sets no top highlight of its own. Only Error, Vacant
    // and Repair give one.
    const std::optional<Rgb> keep;
    const struct { S status; Rgb top; std::optional<Rgb> highlight; Rgb bottom; } cases[] = {
        {S::Error, 0x000000, 0x000000, 0x000000}, {S::Vacant, 0x808080, 0xFFFFFF, 0x808080}, {S::Repair, 0x000000, 0x808080, 0x000000},
        {S::Reserved, 0x344972, keep, 0x344972},     {S::DayUse, 0x0000FF, keep, 0x0000FF},     {S::Overnight, 0xFF0000, keep, 0xFF0000},
        {S::LongStay, 0xFF0000, keep, 0xFF0000},     {S::Left, 0xFFFF00, keep, 0xFFFF00},     {S::Out, 0xFF8000, keep, 0xFF8000},
        {S::Cleaning, 0x008000, keep, 0x008000},     {S::CleaningVacant, 0x008000, keep, 0x008000},    {S::CleaningOut, 0x008000, keep, 0x008000},
        {S::CleaningReserved, 0x008000, keep, 0x008000},    {S::CleaningRepair, 0x008000, keep, 0x008000},
    };
    for (const auto& c : cases) {
        const auto bands = bandColoursOf(c.status);
        // Stops the test before an empty result is dereferenced below.
        ASSERT_TRUE(bands) << storedCode(c.status);
        EXPECT_EQ(bands->top, c.top) << storedCode(c.status);
        EXPECT_EQ(bands->topHighlight, c.highlight) << storedCode(c.status);
        EXPECT_EQ(bands->bottomHighlight, c.bottom) << storedCode(c.status);
    }
    EXPECT_FALSE(bandColoursOf(S(14))) << "a stored status outside the table";
    // The status comes from stored data, so a code beyond the last enumerator must give no colours
    // instead of reading past the table.
    EXPECT_FALSE(bandColoursOf(S(255)));
}

TEST(RoomDisplay, ModeSymbolByInTypeWithRepairAndReservationFirst) {
    // Repair and Reserved are decided by the status before the in-type is looked at. A day-use
    // room shows ◐ while vacant but × under repair, and × appears even with no in-type at all. For
    // the other statuses here the in-type alone decides, so Cleaning with a long stay shows ◎.
    const struct { S status; T inType; const char* text; Rgb colour; const char* hint; } cases[] = {
        {S::Vacant, T::DayUse, "◐", 0x0000FF, "대실 모드"},   {S::Vacant, T::Overnight, "●", 0xFF0000, "숙박 모드"},
        {S::LongStay, T::LongStay, "◎", 0xFF0000, "장기숙박 모드"}, {S::DayUse, T::DayUse, "◐", 0x0000FF, "대실 모드"},
        {S::Repair, T::DayUse, "×", 0xFF0000, "공사중 모드"},  {S::Repair, T::None, "×", 0xFF0000, "공사중 모드"},
        {S::Reserved, T::Overnight, "☎", 0xFF0000, "예약 모드"},    {S::Reserved, T::DayUse, "☎", 0xFF0000, "예약 모드"},
        {S::Cleaning, T::LongStay, "◎", 0xFF0000, "장기숙박 모드"},
    };
    for (const auto& c : cases) {
        const auto m = modeSymbolOf(c.status, c.inType);
        ASSERT_TRUE(m) << storedCode(c.status) << '/' << storedCode(c.inType);
        EXPECT_EQ(m->text, QString::fromUtf8(c.text)) << storedCode(c.status) << '/' << storedCode(c.inType);
        EXPECT_EQ(m->colour, c.colour) << storedCode(c.status) << '/' << storedCode(c.inType);
        EXPECT_EQ(m->hint, QString::fromUtf8(c.hint)) << storedCode(c.status) << '/' << storedCode(c.inType);
    }
    EXPECT_FALSE(modeSymbolOf(S::Vacant, T::None)) << "no in-type: the button keeps what it shows";
    // A cancelled in-type has no symbol either, so callers must handle an empty result.
    EXPECT_FALSE(modeSymbolOf(S::Error, T::DayUseCancelled));
}

TEST(RoomDisplay, NumberColourByOrigin) {
    EXPECT_EQ(numberColourOf(EventOrigin::Manual), std::optional<Rgb>(Colour::green));
    EXPECT_EQ(numberColourOf(EventOrigin::Auto), std::optional<Rgb>(Colour::Black));
    // Neither a missing origin nor a code outside the enum gives a colour, so the result has to be
    // tested before use.
    EXPECT_FALSE(numberColourOf(EventOrigin::None));
    EXPECT_FALSE(numberColourOf(EventOrigin(3)));
}

TEST(RoomDisplay, InTimeShownOutsideVacantRepairAndReserved) {
    // The expectation relies on the enum order: Vacant, Repair and Reserved lie between Error and
    // DayUse, and just these three hide the time.
    for (int s = storedCode(S::Error); s <= storedCode(S::CleaningRepair); ++s)
        EXPECT_EQ(inTimeShown(S(s)), S(s) == S::Error || S(s) >= S::DayUse) << s;
    // Seconds are cut off, not rounded: 09:05:59 stays 09:05.
    EXPECT_EQ(inTimeText(DateTime::fromDate(2024, 7, 10, 9, 5, 59)), QStringLiteral("09:05"));
    EXPECT_EQ(inTimeText(DateTime()), QString()) << "a room without a check-in shows no time";
    // The second colour is the background, and an empty one leaves the label transparent. Bar mode
    // always brings white text and a background; a call then changes only the background, from
    // black to fuchsia. Outside bar mode a call changes both colours.
    const struct { bool call, bar; LabelLook look; } cases[] = {
        {false, false, {Colour::silver, std::nullopt}},
        {true, false, {Colour::Black, Colour::lime}},
        {false, true, {Colour::White, Colour::Black}},
        {true, true, {Colour::White, Colour::Fuchsia}},
    };
    for (const auto& c : cases) EXPECT_EQ(inTimeLook(c.call, c.bar), c.look) << c.call << c.bar;
}

TEST(RoomDisplay, HoursAndMinutesHaveAtLeastTwoDigitsEach) {
    // The hours neither wrap at a day nor stop at two digits: 6061 minutes are 101 hours and 1
    // minute.
    const struct { int minutes; const char* text; } cases[] = {
        {0, "00:00"}, {5, "00:05"}, {60, "01:00"}, {125, "02:05"}, {599, "09:59"}, {6000, "100:00"}, {6061, "101:01"},
    };
    for (const auto& c : cases) EXPECT_EQ(hoursMinutesText(c.minutes), QString::fromUtf8(c.text)) << c.minutes;
}

TEST(RoomDisplay, ElapsedCountsWholeMinutes) {
    // Partial minutes are dropped: 125 minutes and 59 seconds count as 125, and one second short
    // of 125 minutes counts as 124.
    EXPECT_EQ(elapsedMinutes(minutesAgo(125).addSecs(-59), Now), 125);
    EXPECT_EQ(elapsedMinutes(minutesAgo(125).addSecs(1), Now), 124);
    EXPECT_EQ(elapsedMinutes(Now.addSecs(3600), Now), 0) << "a start in the future counts as nothing";
}

TEST(RoomDisplay, ElapsedTextColourAndBlinkByStatus) {
    // Both times lie after Now, so measuring from them would give 00:00. The cases that use them
    // must show a date instead.
    const DateTime arrival = DateTime::fromDate(2024, 7, 10, 18, 30);
    const DateTime plannedEnd = DateTime::fromDate(2024, 7, 13, 12, 0);
    // Two limits are tested from both sides. Vacant and Repair turn lime at 180 minutes, not at
    // 179, whereas a day-use room stays white even after 300. A day-use room blinks from the
    // moment its own limit is reached: with 180 set, 179 minutes do not blink and 180 do. Reserved
    // rooms and long stays show the date of the status time instead of a duration.
    const struct {
        const char* name;
        S status;
        T inType;
        DateTime sTime;
        // The day-use limit in minutes. 0 means that no limit is set, so even 500 minutes do not
        // blink.
        int restOut;
        const char* text;
        Rgb colour;
        bool blinking;
    } cases[] = {
        {"overnight 125 min", S::Overnight, T::Overnight, minutesAgo(125), 180, "02:05", Colour::White, false},
        {"overnight 100 h", S::Overnight, T::Overnight, minutesAgo(6000), 180, "100:00", Colour::White, false},
        {"vacant 3 h", S::Vacant, T::DayUse, minutesAgo(180), 180, "03:00", Colour::lime, false},
        {"vacant 2 h 59", S::Vacant, T::DayUse, minutesAgo(179), 180, "02:59", Colour::White, false},
        {"repair 3 h", S::Repair, T::DayUse, minutesAgo(180), 180, "03:00", Colour::lime, false},
        {"day-use 5 h is not lime", S::DayUse, T::DayUse, minutesAgo(300), 0, "05:00", Colour::White, false},
        {"day-use before limit", S::DayUse, T::DayUse, minutesAgo(179), 180, "02:59", Colour::White, false},
        {"day-use at limit", S::DayUse, T::DayUse, minutesAgo(180), 180, "03:00", Colour::White, true},
        {"day-use past limit", S::DayUse, T::DayUse, minutesAgo(181), 180, "03:01", Colour::White, true},
        {"day-use, no limit set", S::DayUse, T::DayUse, minutesAgo(500), 0, "08:20", Colour::White, false},
        {"overnight never blinks", S::Overnight, T::Overnight, minutesAgo(500), 180, "08:20", Colour::White, false},
        {"reserved: arrival day", S::Reserved, T::Overnight, arrival, 180, "07-10", Colour::White, false},
        {"long stay: planned end", S::LongStay, T::LongStay, plannedEnd, 180, "07-13", Colour::White, false},
        {"left, long stay", S::Left, T::LongStay, plannedEnd, 180, "07-13", Colour::White, false},
        {"left, day-use", S::Left, T::DayUse, minutesAgo(30), 180, "00:30", Colour::White, false},
        {"cleaning out, long stay", S::CleaningOut, T::LongStay, plannedEnd, 180, "07-13", Colour::White, false},
        {"cleaning, overnight", S::Cleaning, T::Overnight, minutesAgo(4), 180, "00:04", Colour::White, false},
        {"error status", S::Error, T::None, minutesAgo(61), 180, "01:01", Colour::White, false},
        {"no status time", S::Vacant, T::DayUse, DateTime(), 180, "", Colour::White, false},
    };
    for (const auto& c : cases) {
        Room r(1, nullptr);
        r.statusCode = c.status;
        r.inTypeCode = c.inType;
        // What this time means depends on the status and the in-type: the start of the current
        // state, the expected arrival or the planned end of a long stay.
        r.statusTime = c.sTime;
        const Elapsed e = elapsedOf(r, Now, c.restOut);
        EXPECT_EQ(e.text, QString::fromUtf8(c.text)) << c.name;
        EXPECT_EQ(e.colour, c.colour) << c.name;
        EXPECT_EQ(e.blinking, c.blinking) << c.name;
    }
    // The second argument is bar mode, which adds a black background. The text colour is taken
    // over from the elapsed result in both modes.
    EXPECT_EQ(elapsedLook({QString(), Colour::lime, false}, true), (LabelLook{Colour::lime, Colour::Black}));
    EXPECT_EQ(elapsedLook({QString(), Colour::White, false}, false), (LabelLook{Colour::White, std::nullopt}));
}

TEST(RoomDisplay, MoneyHasThousandsSeparators) {
    // The separator counts digits from the right and leaves the minus sign alone, so -20000 gives
    // -20,000 and 999 gets none.
    const struct { int won; const char* text; } cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {40000, "40,000"}, {1234567, "1,234,567"}, {-20000, "-20,000"},
    };
    for (const auto& c : cases) EXPECT_EQ(moneyText(c.won), QString::fromUtf8(c.text)) << c.won;
}

TEST(RoomDisplay, ViewOptionTexts) {
    const char* texts[] = {"표시안함", "문자표시", "차량번호", "입실인원", "입금합계", "후불금액", "숙박요금", "대실요금"};
    // The position in the array is the option number, so the order of these texts must not change.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(viewOptionText(i), QString::fromUtf8(texts[i]));
    EXPECT_TRUE(viewOptionText(8).isEmpty());
}

TEST(RoomDisplay, InformationByViewOption) {
    RoomFixture f(1); // weekday: overnight 40000, day-use 20000
    const char* carHint = "클릭 하시면 차량번호를 입력 하실 수 있습니다.";
    const char* guestHint = "클릭 하시면 입실인원을 입력 하실 수 있습니다.";
    // The car number is filled in and clickable for Vacant, DayUse and Cleaning; for Repair,
    // Reserved and CleaningVacant the label keeps its text and ignores clicks, yet the hint stays
    // the same. The guest view is clickable in each case here. It clears the label for a vacant
    // room even though guests 2 and 3 are set, and leaves it untouched for a room left with none.
    const struct {
        int viewOpt;
        S status;
        int man, woman;
        bool shown;
        const char* text; // nullptr: the text stays as it was
        bool clickable;
        const char* hint;
    } cases[] = {
        {0, S::DayUse, 1, 1, false, nullptr, false, ""},
        {1, S::DayUse, 1, 1, true, "대실", false, ""},
        {1, S::CleaningReserved, 1, 1, true, "청소", false, ""},
        {2, S::Vacant, 1, 1, true, "12-3456", true, carHint},
        {2, S::DayUse, 1, 1, true, "12-3456", true, carHint},
        {2, S::Cleaning, 1, 1, true, "12-3456", true, carHint},
        {2, S::Repair, 1, 1, true, nullptr, false, carHint},
        {2, S::Reserved, 1, 1, true, nullptr, false, carHint},
        {2, S::CleaningVacant, 1, 1, true, nullptr, false, carHint},
        {3, S::Vacant, 2, 3, true, "", true, guestHint},
        {3, S::DayUse, 2, 0, true, "♂2:♀0", true, guestHint},
        {3, S::Left, 0, 0, true, nullptr, true, guestHint},
        {3, S::Reserved, 1, 1, true, "♂1:♀1", true, guestHint},
        {4, S::Overnight, 1, 1, true, "1,234,567", false, "현재 입실한 고객의 총 선불(카드포함)합계 표시"},
        {5, S::Overnight, 1, 1, true, "35,000", false, "현재 입실한 고객의 총 후불합계 표시"},
        {6, S::Vacant, 1, 1, true, "40,000", false, "현재 객실의 기본 숙박요금"},
        {7, S::Vacant, 1, 1, true, "20,000", false, "현재 객실의 기본 대실요금"},
    };
    // One room serves all cases. Only the status and the guest counts change in the loop, so the
    // car number and both amounts hold throughout.
    Room& r = f.room(1);
    r.carNumber = QStringLiteral("12-3456");
    r.totalAmount = 1234567;
    r.deferred = 35000;
    for (const auto& c : cases) {
        r.statusCode = c.status;
        r.maleGuests = c.man;
        r.femaleGuests = c.woman;
        const Information info = informationOf(r, c.viewOpt, false);
        const QString name = QStringLiteral("view %1, status %2").arg(c.viewOpt).arg(storedCode(c.status));
        EXPECT_EQ(info.shown, c.shown) << qPrintable(name);
        // An absent text and an empty one are different results: absent leaves the label as it is,
        // empty clears it. A null pointer in the table stands for absent.
        EXPECT_EQ(info.text, c.text ? std::optional<QString>(QString::fromUtf8(c.text)) : std::nullopt) << qPrintable(name);
        EXPECT_EQ(info.clickable, c.clickable) << qPrintable(name);
        EXPECT_EQ(info.hint, QString::fromUtf8(c.hint)) << qPrintable(name);
        EXPECT_FALSE(info.barLook) << qPrintable(name);
    }
    // At a weekend-rate time the rates follow (Saturday night with the Saturday flag).
    f.list->settingsRecord->saturdayRates = 1;
    Clock::set(DateTime::fromDate(2024, 7, 6, 20, 0));
    // No time is passed in, so the rate follows the global Clock set just above: overnight goes
    // from 40,000 to 50,000 and day-use from 20,000 to 25,000.
    EXPECT_EQ(informationOf(r, 6, false).text, QStringLiteral("50,000"));
    EXPECT_EQ(informationOf(r, 7, false).text, QStringLiteral("25,000"));
}

TEST(RoomDisplay, BarTextModeColoursTheLabelByStatus) {
    Room r(1, nullptr);
    // These backgrounds are a separate set from the band colours: Left is purple here but has a
    // yellow band, and Out is yellow here but has an orange band. Changing one table does not
    // change the other.
    const struct { S status; Rgb background; } cases[] = {
        {S::Error, Colour::Board}, {S::Vacant, Colour::green},   {S::Repair, Colour::green}, {S::Reserved, Colour::green},  {S::DayUse, Colour::blue},
        {S::Overnight, Colour::Red},   {S::LongStay, Colour::Red},     {S::Left, Colour::Purple}, {S::Out, Colour::Yellow}, {S::Cleaning, Colour::Gray},
        {S::CleaningRepair, Colour::Gray},
    };
    for (const auto& c : cases) {
        r.statusCode = c.status;
        // View option 1 shows the status as text, which is why the result can be compared with
        // statusLabel for every status in the table.
        const Information info = informationOf(r, 1, true);
        // Guards the dereference on the next line.
        ASSERT_TRUE(info.barLook) << storedCode(c.status);
        EXPECT_EQ(*info.barLook, (LabelLook{Colour::White, c.background})) << storedCode(c.status);
        EXPECT_EQ(info.text, statusLabel(c.status));
    }
    r.statusCode = RoomStatus::DayUse;
    EXPECT_FALSE(informationOf(r, 1, false).barLook) << "upright tiles keep the label transparent";
}

TEST(RoomDisplay, DoorPictureHintAndQuestion) {
    EXPECT_TRUE(doorShownClosed(1));
    EXPECT_FALSE(doorShownClosed(2));
    // Only 1 is shown as closed. An unknown state, 0, looks open in the picture and in the hint,
    // although no question is asked for it below.
    EXPECT_FALSE(doorShownClosed(0));
    EXPECT_EQ(doorHint(1), QStringLiteral("현재 문닫힘"));
    EXPECT_EQ(doorHint(2), QStringLiteral("현재 문열림"));
    EXPECT_EQ(doorHint(0), QStringLiteral("현재 문열림"));
    // The question names the state the door would change to, not the present one: a closed door
    // asks about setting it to open.
    EXPECT_EQ(doorQuestion(QStringLiteral("101"), 1), QStringLiteral("[101]호 문을 수동으로 열림 상태로 지정 하겠습니까?"));
    EXPECT_EQ(doorQuestion(QStringLiteral("101"), 2), QStringLiteral("[101]호 문을 수동으로 닫힘 상태로 지정 하겠습니까?"));
    // With an unknown state there is nothing to reverse, so the text is empty and callers can tell
    // that there is nothing to ask.
    EXPECT_TRUE(doorQuestion(QStringLiteral("101"), 0).isEmpty());
    EXPECT_EQ(doorStateAfterClick(storedCode(DoorState::Closed)), DoorState::Open);
    EXPECT_EQ(doorStateAfterClick(storedCode(DoorState::Open)), DoorState::Closed);
    // Only the two known states are swapped; any other code, such as 3, must give Unknown and not
    // be taken for open or closed.
    EXPECT_EQ(doorStateAfterClick(3), DoorState::Unknown);
}

TEST(RoomDisplay, CaptionShownWhenSetAndTheTileHasRoom) {
    EXPECT_FALSE(captionShown(QString(), 160));
    EXPECT_TRUE(captionShown(QStringLiteral("VIP"), 160));
    // The tests pin the size limit only from both sides: a caption shows at 90 and is hidden at
    // 65, and the exact point between them is left open.
    EXPECT_TRUE(captionShown(QStringLiteral("VIP"), 90));
    EXPECT_FALSE(captionShown(QStringLiteral("VIP"), 65));
}
