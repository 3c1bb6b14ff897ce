// Presentation rules of a room tile.
#include "core/board/RoomDisplay.h"
#include "core/rooms/Room.h"
#include <cstdlib>

namespace RoomDisplay {

// Reserved, occupied, left and cleaning states leave the middle colour unset, so the caller must
// handle a missing value there. A status outside the known ones gives no colours at all.
std::optional<BandColours> bandColoursOf(RoomStatus status) {
    using namespace Colour;
    switch (status) {
    case RoomStatus::Error: return BandColours{Black, Black, Black};
    case RoomStatus::Vacant: return BandColours{Gray, White, Gray};
    case RoomStatus::Repair: return BandColours{Black, Gray, Black};
    case RoomStatus::Reserved: return BandColours{Reserved, std::nullopt, Reserved};
    case RoomStatus::DayUse: return BandColours{blue, std::nullopt, blue};
    case RoomStatus::Overnight:
    case RoomStatus::LongStay: return BandColours{Red, std::nullopt, Red};
    case RoomStatus::Left: return BandColours{Yellow, std::nullopt, Yellow};
    case RoomStatus::Out: return BandColours{Orange, std::nullopt, Orange};
    default:
        // The cleaning states are tested as a range, so a status placed between these two in the
        // enum turns green as well.
        if (status >= RoomStatus::Cleaning && status <= RoomStatus::CleaningRepair) return BandColours{green, std::nullopt, green};
        return std::nullopt;
    }
}

std::optional<ModeSymbol> modeSymbolOf(RoomStatus status, StayType inType) {
    // Repair and reservation are tested before the in-type, so they win over whatever stay type
    // the room still carries.
    if (status == RoomStatus::Repair) return ModeSymbol{QStringLiteral("×"), Colour::Red, QStringLiteral("공사중 모드")};
    if (status == RoomStatus::Reserved) return ModeSymbol{QStringLiteral("☎"), Colour::Red, QStringLiteral("예약 모드")};
    switch (inType) {
    case StayType::DayUse: return ModeSymbol{QStringLiteral("◐"), Colour::blue, QStringLiteral("대실 모드")};
    case StayType::Overnight: return ModeSymbol{QStringLiteral("●"), Colour::Red, QStringLiteral("숙박 모드")};
    case StayType::LongStay: return ModeSymbol{QStringLiteral("◎"), Colour::Red, QStringLiteral("장기숙박 모드")};
    default: return std::nullopt;
    }
}

// Any origin other than manual or automatic gives no colour, leaving the choice to the caller.
std::optional<Rgb> numberColourOf(EventOrigin comm) {
    if (comm == EventOrigin::Manual) return Colour::green;
    if (comm == EventOrigin::Auto) return Colour::Black;
    return std::nullopt;
}

// Hidden for the range from Vacant to Reserved, and shown on both sides of it, which relies on the
// order of the enum.
bool inTimeShown(RoomStatus status) { return status < RoomStatus::Vacant || status > RoomStatus::Reserved; }

QString inTimeText(DateTime inTime) { return inTime.isSet() ? inTime.format(QStringLiteral("hh:nn")) : QString(); }

LabelLook inTimeLook(bool morningCall, bool bar) {
    // The bar layout sets both colours in either case; the other layout sets the second one only
    // for a morning call.
    if (bar) return morningCall ? LabelLook{Colour::White, Colour::Fuchsia} : LabelLook{Colour::White, Colour::Black};
    return morningCall ? LabelLook{Colour::Black, Colour::lime} : LabelLook{Colour::silver, std::nullopt};
}

int elapsedMinutes(DateTime from, DateTime now) {
    const int64_t ms = now.ms() - from.ms();
    // Only whole minutes count, so 119999 ms is 1. A start later than now gives 0 instead of a
    // negative time.
    return ms <= 0 ? 0 : int(ms / 60000);
}

// Hours do not wrap at a day: 1565 minutes give "26:05".
QString hoursMinutesText(int minutes) {
    auto two = [](int v) { return QString::number(v).rightJustified(2, u'0'); };
    return two(minutes / 60) + u':' + two(minutes % 60);
}

// Starts with the hours and minutes since statusTime, then lets the status replace that text with
// a date, set a colour or start the blinking.
Elapsed elapsedOf(const Room& r, DateTime now, int restOut) {
    Elapsed e;
    if (!r.statusTime.isSet()) return e; // nothing to count from
    const int m = elapsedMinutes(r.statusTime, now);
    e.text = hoursMinutesText(m);
    const QString day = r.statusTime.format(QStringLiteral("mm-dd"));
    switch (r.statusCode) {
    case RoomStatus::Vacant:
    case RoomStatus::Repair:
        // Integer division makes the limit exact: 179 minutes give 2 and keep the default colour,
        // 180 give 3 and turn lime.
        if (m / 60 > 2) e.colour = Colour::lime; // three whole hours and more
        break;
    case RoomStatus::Reserved:
    case RoomStatus::LongStay: e.text = day; break;        // arrival day, planned end
    // A restOut of 0 or less turns the blinking off; otherwise it begins once now reaches the
    // limit worked out from statusTime.
    case RoomStatus::DayUse: e.blinking = restOut > 0 && now >= dayUseLimitMinute(r.statusTime, restOut); break;
    default:
        // A long stay keeps showing the date in the states from Left to CleaningRepair; other
        // stays show the running time there.
        if (r.statusCode >= RoomStatus::Left && r.statusCode <= RoomStatus::CleaningRepair && r.inTypeCode == StayType::LongStay) e.text = day;
        break;
    }
    return e;
}

LabelLook elapsedLook(const Elapsed& e, bool bar) {
    return LabelLook{e.colour, bar ? std::optional<Rgb>(Colour::Black) : std::nullopt};
}

QString viewOptionText(int viewOpt) {
    // The position in this array is the option number, so the order must match the cases of
    // informationOf().
    static const char* const texts[] = {"표시안함", "문자표시", "차량번호", "입실인원",
                                        "입금합계", "후불금액", "숙박요금", "대실요금"};
    // The bound must follow the array's length; a number outside it gives an empty text.
    return viewOpt >= 0 && viewOpt < 8 ? QString::fromUtf8(texts[viewOpt]) : QString();
}

namespace {
// These colours differ from bandColoursOf() for the same status: Left is purple here and yellow
// there, Out is yellow here and orange there.
std::optional<Rgb> barStatusColour(RoomStatus status) {
    using namespace Colour;
    switch (status) {
    case RoomStatus::Error: return Board;
    case RoomStatus::Vacant:
    case RoomStatus::Repair:
    case RoomStatus::Reserved: return green;
    case RoomStatus::DayUse: return blue;
    case RoomStatus::Overnight:
    case RoomStatus::LongStay: return Red;
    case RoomStatus::Left: return Purple;
    case RoomStatus::Out: return Yellow;
    default: return status >= RoomStatus::Cleaning && status <= RoomStatus::CleaningRepair ? std::optional<Rgb>(Gray) : std::nullopt;
    }
}
}

// Fills in only what the chosen option needs and leaves the other fields at their defaults, so an
// unknown option returns an untouched Information.
Information informationOf(const Room& r, int viewOpt, bool bar) {
    Information info;
    const RoomStatus s = r.statusCode;
    switch (viewOpt) {
    case 0: info.shown = false; break;
    case 1:
        info.text = statusLabel(s);
        if (bar) {
            // A status without a bar colour leaves barLook unset, although its label is still
            // shown.
            if (auto c = barStatusColour(s)) info.barLook = LabelLook{Colour::White, *c};
        }
        break;
    case 2:
        info.hint = QStringLiteral("클릭 하시면 차량번호를 입력 하실 수 있습니다.");
        // The number can be typed for a vacant room too, before the guest checks in. In other
        // states the hint stays, but the field is empty and not clickable.
        if (s == RoomStatus::Vacant || (s >= RoomStatus::DayUse && s <= RoomStatus::Cleaning)) {
            info.text = r.carNumber;
            info.clickable = true;
        }
        break;
    case 3:
        info.hint = QStringLiteral("클릭 하시면 입실인원을 입력 하실 수 있습니다.");
        info.clickable = true;
        // A vacant room shows no counts even if the room still holds some. Otherwise 2 men and 1
        // woman read "♂2:♀1", and two zeros leave the text at its default.
        if (s == RoomStatus::Vacant) info.text = QString();
        else if (r.maleGuests > 0 || r.femaleGuests > 0)
            info.text = QStringLiteral("♂") + QString::number(r.maleGuests) + QStringLiteral(":♀") + QString::number(r.femaleGuests);
        break;
    case 4:
        // Amounts get thousands separators from moneyText(), so 50000 reads "50,000".
        info.text = moneyText(r.totalAmount);
        info.hint = QStringLiteral("현재 입실한 고객의 총 선불(카드포함)합계 표시");
        break;
    case 5:
        info.text = moneyText(r.deferred);
        info.hint = QStringLiteral("현재 입실한 고객의 총 후불합계 표시");
        break;
    case 6:
        info.text = moneyText(r.overnightRate());
        info.hint = QStringLiteral("현재 객실의 기본 숙박요금");
        break;
    case 7:
        info.text = moneyText(r.dayUseRate());
        info.hint = QStringLiteral("현재 객실의 기본 대실요금");
        break;
    default: break;
    }
    return info;
}

// Only the closed code counts as closed, so an unknown door state is shown as open, in doorHint()
// too.
bool doorShownClosed(int doorClose) { return DoorState(doorClose) == DoorState::Closed; }

QString doorHint(int doorClose) {
    return doorShownClosed(doorClose) ? QStringLiteral("현재 문닫힘") : QStringLiteral("현재 문열림");
}

// Asks about the opposite of the present state and must agree with doorStateAfterClick(). An
// unknown state has no opposite, so the question is empty.
QString doorQuestion(const QString& num, int doorClose) {
    if (DoorState(doorClose) == DoorState::Closed) return u'[' + num + QStringLiteral("]호 문을 수동으로 열림 상태로 지정 하겠습니까?");
    if (DoorState(doorClose) == DoorState::Open) return u'[' + num + QStringLiteral("]호 문을 수동으로 닫힘 상태로 지정 하겠습니까?");
    return QString();
}

DoorState doorStateAfterClick(int doorClose) {
    switch (DoorState(doorClose)) {
    case DoorState::Closed: return DoorState::Open;
    case DoorState::Open: return DoorState::Closed;
    // Any state other than open or closed ends as Unknown instead of being guessed.
    default: return DoorState::Unknown;
    }
}

// The bar layout has no room for a caption.
bool captionShown(const QString& caption, int tileHeight) { return !caption.isEmpty() && tileHeight != 65; }

} // namespace RoomDisplay
