#pragma once
// What a room tile shows, decided from the room record alone: band colours,
// mode symbol, number colour, in-time, elapsed time and the information line.
// No widget here: the tile (TileRoom) only applies these results, so the rules
// are tested without a screen.
#include "core/base/DateTime.h"
#include "core/base/DisplayTexts.h"
#include "core/rooms/DayUseLimit.h"
#include "core/rooms/RoomCodes.h"
#include <QString>
#include <cstdint>
#include <optional>

class Room;

namespace RoomDisplay {

// Colours as 0xRRGGBB. Stored settings and old screens give colours as
// Windows BGR integers; FromBgr turns them around.
using Rgb = uint32_t;
constexpr Rgb fromBgr(uint32_t bgr) { return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF); }

namespace Colour {
constexpr Rgb Black = 0x000000, White = 0xFFFFFF, Gray = 0x808080, silver = 0xC0C0C0;
constexpr Rgb Red = 0xFF0000, lime = 0x00FF00, green = 0x008000, blue = 0x0000FF, Navy = 0x000080;
constexpr Rgb Yellow = 0xFFFF00, Purple = 0x800080, Fuchsia = 0xFF00FF;
constexpr Rgb ButtonFace = 0xF0F0F0;
constexpr Rgb Board = fromBgr(14277285);   // #A5DAD9, the bar tile and the work area
constexpr Rgb Reserved = fromBgr(7489844); // #344972
constexpr Rgb Orange = fromBgr(33023);     // #FF8000
}

// ------------------------------------------------------------------ bands

// The top band's colour and gradient highlight, the bottom band's highlight.
// A status that does not name a top highlight keeps the one painted before
// (the highlight is white after a layout).
struct BandColours {
    Rgb top;
    std::optional<Rgb> topHighlight;
    Rgb bottomHighlight;
};
std::optional<BandColours> bandColoursOf(RoomStatus status); // none outside 0-13
constexpr Rgb BottomBandColour = Colour::Black;
constexpr Rgb LayoutTopHighlight = Colour::White;

// ------------------------------------------------------------------ mode, number

struct ModeSymbol {
    QString text;
    Rgb colour;
    QString hint;
};
// By in-type, overridden by repair and reservation; none when neither says.
std::optional<ModeSymbol> modeSymbolOf(RoomStatus status, StayType inType);

// The number's font colour by the origin of the last change; none keeps it.
std::optional<Rgb> numberColourOf(EventOrigin comm);

// ------------------------------------------------------------------ times

// Look of a label: text colour, and the background when it is opaque.
struct LabelLook {
    Rgb text;
    std::optional<Rgb> background; // none: transparent over the bands
    bool operator==(const LabelLook&) const = default;
};

bool inTimeShown(RoomStatus status);
QString inTimeText(DateTime inTime); // "HH:MM"; empty without a check-in
// bar: the low, wide layout of tile size 65.
LabelLook inTimeLook(bool morningCall, bool bar);

// Whole minutes from `from` to `now`; a start in the future counts as 0.
int elapsedMinutes(DateTime from, DateTime now);
// Hours and minutes, each at least two digits: 125 → "02:05", 6000 → "100:00".
QString hoursMinutesText(int minutes);

struct Elapsed {
    QString text;
    Rgb colour = Colour::White;
    bool blinking = false;
    bool operator==(const Elapsed&) const = default;
};
// restOut: the day-use limit in minutes (0 = no limit).
using ::dayUseLimitMinute;
Elapsed elapsedOf(const Room& room, DateTime now, int restOut);
LabelLook elapsedLook(const Elapsed& e, bool bar);

// ------------------------------------------------------------------ information

QString viewOptionText(int viewOpt); // "표시안함" … "대실요금"
using ::moneyText;

struct Information {
    bool shown = true;
    std::optional<QString> text; // none: the text stays as it was
    QString hint;
    bool clickable = false;      // opens the vehicle or guest panel
    // Size 65 in text mode: the label takes the status colour, white text.
    std::optional<LabelLook> barLook;
};
Information informationOf(const Room& room, int viewOpt, bool bar);
// The label's look at size 65 when the status does not colour it.
constexpr LabelLook BarInformationLook{Colour::Black, Colour::Board};

// ------------------------------------------------------------------ door, caption

QString doorHint(int doorClose);    // "현재 문열림" / "현재 문닫힘"
bool doorShownClosed(int doorClose);
// The question for setting the door by hand; empty when the door state is neither.
QString doorQuestion(const QString& num, int doorClose);
DoorState doorStateAfterClick(int doorClose); // open for a closed door, closed for an open one, else unknown

bool captionShown(const QString& caption, int tileHeight);

} // namespace RoomDisplay
