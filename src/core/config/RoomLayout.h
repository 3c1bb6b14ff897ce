#pragma once
// The installer's tile layout: tile widths by height, where generated tiles
// go, and the room type of a room number.
#include <QPoint>
#include <QString>
#include <QVector>

class TGlobal;

// The tile heights the installer can choose, largest first.
const QVector<int>& TileHeights();
// Tile width for a tile height; 0 for a height outside the table.
int TileWidthFor(int height);

struct LayoutGrid {
    int height = 0;      // tile height
    int x = 1, y = 1;    // first tile
    int xd = 1, yd = 1;  // gaps
    int areaWidth = 0, areaHeight = 0; // the work area
    int freeLeft = 0;    // tiles start right of this column (floating tool windows)
};

// Tile positions row by row, left to right, at most 16 rows of 20 tiles, all
// inside the work area and right of `freeLeft`.
QVector<QPoint> GenerateTilePositions(const LayoutGrid& grid);

// The column on the left of the board that the floating option and time
// windows and the status list stand in (0 when nothing floats there); tiles
// placed right of it are never covered.
int ToolColumnWidth(const TGlobal& g);

// 2 when the number ends in a double-byte character (Hangul), else 1.
int RoomTypeOf(const QString& num);
