/*
 * Draws a label in layers: background, raised edge, the text by QLabel, then the hover frame. The
 * setters store the state and ask for a repaint; the paint event reads it.
 */
#include "ui/board/TileLabel.h"
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

// The padding keeps leading zeros: 0x000080 gives "80", then "#000080".
QString cssColour(RoomDisplay::Rgb rgb) { return u'#' + QString::number(rgb & 0xFFFFFF, 16).rightJustified(6, u'0'); }

namespace {
constexpr int EdgeWidth = 2;
}

TileLabel::TileLabel(QWidget* parent) : QLabel(parent) {
    setLook(look_);
}

void TileLabel::setLook(const RoomDisplay::LabelLook& look) {
    // The palette is compared as well, because on construction look_ equals the new look while the
    // palette may still hold another text colour.
    const bool textChanged = look.text != look_.text || palette().color(QPalette::WindowText) != QColor::fromRgb(look.text);
    const bool backgroundChanged = look.background != look_.background;
    look_ = look;
    if (textChanged) {
        QPalette p = palette();
        p.setColor(QPalette::WindowText, QColor::fromRgb(look.text));
        // A palette change repaints by itself, so update() is needed only when the background
        // alone changed.
        setPalette(p);
    } else if (backgroundChanged) {
        update();
    }
}

void TileLabel::setBorder(Border border) {
    if (border == border_) return;
    border_ = border;
    const int m = border == Border::Raised ? EdgeWidth : 0;
    setContentsMargins(m, m, m, m);
    update();
}

void TileLabel::setHoverFrame(bool on) {
    hoverFrame_ = on;
    update();
}

void TileLabel::paintEvent(QPaintEvent* e) {
    {
        // The inner block ends this painter before QLabel opens its own on the same widget.
        QPainter p(this);
        if (look_.background) p.fillRect(rect(), QColor::fromRgb(*look_.background));
        if (border_ == Border::Raised) {
            QPalette edge = palette();
            edge.setColor(QPalette::Button, QColor::fromRgb(RoomDisplay::Colour::ButtonFace));
            qDrawShadePanel(&p, rect(), edge, false, EdgeWidth);
        }
    }
    QLabel::paintEvent(e);
    if (framed()) {
        QPainter p(this);
        p.setPen(QPen(Qt::black, EdgeWidth));
        // The pen is two pixels wide; insetting by one keeps it inside the label.
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void TileLabel::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        e->accept();
        emit clicked();
        return;
    }
    QLabel::mousePressEvent(e);
}

void TileLabel::enterEvent(QEnterEvent* e) {
    hovered_ = true;
    if (hoverFrame_) update();
    QLabel::enterEvent(e);
}

void TileLabel::leaveEvent(QEvent* e) {
    hovered_ = false;
    if (hoverFrame_) update();
    QLabel::leaveEvent(e);
}
