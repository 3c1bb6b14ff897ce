/*
 * Works out tile widths, a grid of tile positions inside the work area, and the margins that tool
 * windows take, using only the arguments and fixed tables.
 */
#include "core/config/RoomLayout.h"
#include "core/base/TextHelpers.h"
#include "core/settings/SettingsRecord.h"
#include "core/base/BusinessDay.h"
#include <algorithm>

const QVector<int>& tileHeights() {
    static const QVector<int> heights{160, 150, 140, 130, 120, 110, 100, 90, 65};
    return heights;
}

int tileWidthFor(int height) {
    // Paired by index with tileHeights(), so both lists must change together: 160 gives 120, 65
    // gives 160.
    static const QVector<int> widths{120, 112, 105, 97, 90, 82, 75, 67, 160};
    const qsizetype i = tileHeights().indexOf(height);
    return i < 0 ? 0 : widths[i];
}

QVector<QPoint> generateTilePositions(const LayoutGrid& g) {
    QVector<QPoint> out;
    const int h = g.height, w = tileWidthFor(g.height);
    if (w == 0) return out;
    const int x0 = std::max(g.x, g.freeLeft);
    for (int i = 0; i < 16; ++i) {
        const int top = std::max(g.y, g.freeTop) + i * h + i * g.yd;
        // With height 100, y and yd 1 and an area 300 high, rows start at 1 and 102; 203 exceeds
        // 200 and ends the loop.
        if (top > g.areaHeight - h) break;
        for (int j = 0; j < 20; ++j) {
            const int left = x0 + j * w + j * g.xd;
            if (left > g.areaWidth - w) continue;
            out << QPoint(left, top);
        }
    }
    return out;
}

ToolMargins toolMarginsOf(const SettingsRecord& g) {
    // Sizes of the floating option window (112 wide) and time window (144
    // wide) and of the docked bars (22 and 27 high), as the tool windows lay
    // themselves out, plus a small margin.
    constexpr int OptionWidth = 112, timeWidth = 144, OptionBar = 22, TimeBar = 27, Margin = 8;
    ToolMargins m;
    int right = g.statusLeft + std::max(120, g.statusWidth);
    // timeWidth and timeHeight are read as flags here: when set, the window is a docked bar and
    // takes a band instead of widening the left column.
    if (isFlagOn(g.timeWidth)) m.top = OptionBar + 2;
    else right = std::max(right, g.optionLeft + OptionWidth);
    if (isFlagOn(g.timeHeight)) m.bottom = TimeBar + 2;
    else right = std::max(right, g.timeLeft + timeWidth);
    m.left = right + Margin;
    return m;
}

int roomTypeOf(const QString& num) { return endsWithWideChar(num) ? 2 : 1; }
