#pragma once
// Where a dialog opens: beside the window it belongs to, so that it never
// covers that window's buttons and fields. Works without a window manager
// (the positions are set directly).
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

struct BesidePlacement {
    QPoint dialog;       // top-left of the dialog
    QPoint anchor;       // top-left of the anchor window (moved only when allowed and needed)
    bool overlaps = false; // no place on the screen leaves the anchor uncovered
};

// Right of the anchor, else left, else below, else above, within `screen`.
// When none fits and `mayMoveAnchor`, the two are set side by side (or one
// above the other) as a pair centred on the screen. Failing that the dialog
// goes to the screen's edge farthest from the anchor's centre.
BesidePlacement placeBesideRect(const QRect& anchor, const QSize& dialog, const QRect& screen, bool mayMoveAnchor);

// Moves `dialog` (and, with `mayMoveAnchor`, its anchor window) as above,
// on the anchor's screen; with no anchor, or one that fills most of the
// screen (the board), it is centred on the screen.
void placeBeside(QWidget* dialog, QWidget* anchor, bool mayMoveAnchor = true);
