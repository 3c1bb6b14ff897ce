/*
 * Finds a place for a dialog next to its anchor and moves the widgets there. placeBeside reads the
 * geometry of the live widgets and hands it to placeBesideRect, which only calculates, then
 * applies the positions that come back. Both work in screen coordinates, inside the area the
 * desktop leaves available.
 */
#include "platform/WindowPlacement.h"
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {
constexpr int Gap = 6;

// hi falls below lo when the dialog is larger than the screen. lo then keeps the top or left edge
// in view, and std::clamp is not given a reversed range, which is undefined.
int clampTo(int v, int lo, int hi) { return hi < lo ? lo : std::clamp(v, lo, hi); }
}

BesidePlacement placeBesideRect(const QRect& anchor, const QSize& dialog, const QRect& screen, bool mayMoveAnchor) {
    BesidePlacement out;
    out.anchor = anchor.topLeft();
    const int w = dialog.width(), h = dialog.height();
    const int yBeside = clampTo(anchor.top(), screen.top(), screen.bottom() + 1 - h);
    const int xAround = clampTo(anchor.left(), screen.left(), screen.right() + 1 - w);
    // QRect::right() is left + width - 1, hence the + 1: an anchor at x 100 and 400 wide has
    // right() 499, so the dialog starts at 506.
    const QPoint candidates[] = {
        {anchor.right() + 1 + Gap, yBeside}, {anchor.left() - Gap - w, yBeside},
        {xAround, anchor.bottom() + 1 + Gap}, {xAround, anchor.top() - Gap - h},
    };
    for (const QPoint& p : candidates) {
        if (screen.contains(QRect(p, dialog))) {
            out.dialog = p;
            return out;
        }
    }
    if (mayMoveAnchor) {
        // Side by side as a pair, centred on the screen.
        if (anchor.width() + Gap + w <= screen.width()) {
            // Half of the space left over goes on each side: on a screen 1000 wide, an anchor of
            // 500 and a dialog of 300 leave 194, so the anchor starts at 97 and the dialog at 603.
            const int left = screen.left() + (screen.width() - anchor.width() - Gap - w) / 2;
            out.anchor = {left, clampTo(anchor.top(), screen.top(), screen.bottom() + 1 - anchor.height())};
            out.dialog = {left + anchor.width() + Gap, clampTo(out.anchor.y(), screen.top(), screen.bottom() + 1 - h)};
            return out;
        }
        if (anchor.height() + Gap + h <= screen.height()) {
            const int top = screen.top() + (screen.height() - anchor.height() - Gap - h) / 2;
            out.anchor = {clampTo(anchor.left(), screen.left(), screen.right() + 1 - anchor.width()), top};
            out.dialog = {clampTo(out.anchor.x(), screen.left(), screen.right() + 1 - w), top + anchor.height() + Gap};
            return out;
        }
    }
    out.overlaps = true;
    const bool anchorLeft = anchor.center().x() < screen.center().x();
    out.dialog = {anchorLeft ? screen.right() + 1 - w : screen.left(), yBeside};
    return out;
}

void placeBeside(QWidget* dialog, QWidget* anchor, bool mayMoveAnchor) {
    QScreen* s = anchor ? anchor->screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect screen = s->availableGeometry();
    if (!anchor || !anchor->isVisible()) {
        dialog->move(screen.center() - dialog->rect().center());
        return;
    }
    const QRect a = anchor->frameGeometry();
    // Nothing is beside a window that fills the screen (the board): centred.
    if (qint64(a.width()) * a.height() * 4 >= qint64(screen.width()) * screen.height() * 3) {
        dialog->move(screen.center() - dialog->rect().center());
        return;
    }
    // Only a top-level anchor may be moved: move() on a child widget takes coordinates relative to
    // its parent, not to the screen.
    const BesidePlacement p = placeBesideRect(a, dialog->size(), screen, mayMoveAnchor && anchor->isWindow());
    if (p.anchor != a.topLeft()) anchor->move(p.anchor);
    dialog->move(p.dialog);
}
