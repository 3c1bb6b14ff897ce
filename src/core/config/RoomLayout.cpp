#include "core/config/RoomLayout.h"
#include "core/base/TextHelpers.h"
#include "core/settings/SettingsRecord.h"
#include "core/base/BusinessDay.h"
#include <algorithm>

const QVector<int>& TileHeights() {
    static const QVector<int> heights{160, 150, 140, 130, 120, 110, 100, 90, 65};
    return heights;
}

int TileWidthFor(int height) {
    static const QVector<int> widths{120, 112, 105, 97, 90, 82, 75, 67, 160};
    const qsizetype i = TileHeights().indexOf(height);
    return i < 0 ? 0 : widths[i];
}

QVector<QPoint> GenerateTilePositions(const LayoutGrid& g) {
    QVector<QPoint> out;
    const int h = g.height, w = TileWidthFor(g.height);
    if (w == 0) return out;
    const int x0 = std::max(g.x, g.freeLeft);
    for (int i = 0; i < 16; ++i) {
        const int top = g.y + i * h + i * g.yd;
        if (top > g.areaHeight - h) break;
        for (int j = 0; j < 20; ++j) {
            const int left = x0 + j * w + j * g.xd;
            if (left > g.areaWidth - w) continue;
            out << QPoint(left, top);
        }
    }
    return out;
}

int ToolColumnWidth(const TGlobal& g) {
    // Sizes of the floating option window (112 wide) and time window (144
    // wide), as the tool windows lay themselves out, plus a small margin.
    constexpr int OptionWidth = 112, TimeWidth = 144, Margin = 8;
    int right = 0;
    if (!IsFlagOn(g.TimeWidth)) right = std::max(right, g.OptionLeft + OptionWidth);
    if (!IsFlagOn(g.TimeHeight)) right = std::max(right, g.TimeLeft + TimeWidth);
    right = std::max(right, g.StatusLeft + std::max(120, g.StatusWidth));
    return right > 0 ? right + Margin : 0;
}

int RoomTypeOf(const QString& num) { return EndsWithWideChar(num) ? 2 : 1; }
