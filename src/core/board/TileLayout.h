#pragma once
// Where each element of a room tile sits, by tile size (pixels, font points).
#include <QRect>

struct TileFont {
    int points;
    bool bold;
};

struct TileLayout {
    int height;        // the tile size, RHeight
    int panelWidth;
    int topBand;       // height of the top band; 0: no bands (size 65)
    QRect door, mode, number, inTime, elapsed, information;
    TileFont modeFont, numberFont, inTimeFont, elapsedFont, informationFont;
    int captionHeight; // 0: no caption
    bool bar() const { return height == 65; }
};

// The layout of one of the nine sizes (65, 90, 100 … 160); nullptr for any other.
const TileLayout* tileLayoutFor(int tileHeight);

// The caption on the lower edge of the door picture.
QRect captionRect(const TileLayout& layout);
