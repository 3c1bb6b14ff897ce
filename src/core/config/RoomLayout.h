#pragma once
// The installer's tile layout: tile widths by height, where generated tiles
// go, and the room type of a room number.
#include <QPoint>
#include <QString>
#include <QVector>

class SettingsRecord;

// The tile heights the installer can choose, largest first.
const QVector<int>& tileHeights();
// Tile width for a tile height; 0 for a height outside the table.
int tileWidthFor(int height);

struct LayoutGrid {
    int height = 0;      // tile height
    int x = 1, y = 1;    // first tile
    int xd = 1, yd = 1;  // gaps
    int areaWidth = 0, areaHeight = 0; // the work area
    int freeLeft = 0;    // tiles start right of this column (floating tool windows)
    int freeTop = 0;     // and below this band (the option window docked as a bar)
};

// Tile positions row by row, left to right, at most 16 rows of 20 tiles, all
// inside the work area and right of `freeLeft`.
QVector<QPoint> generateTilePositions(const LayoutGrid& grid);

// Where the tool windows and the status list stand over the board's work
// area: the column on the left that the floating option and time windows and
// the status list take, and the bands of the docked bars at the top (option)
// and at the bottom (time). Tiles outside them are never covered.
struct ToolMargins {
    int left = 0, top = 0, bottom = 0;
};
ToolMargins toolMarginsOf(const SettingsRecord& g);

// 2 when the number ends in a double-byte character (Hangul), else 1.
int roomTypeOf(const QString& num);
