/*
 * Paints a button's text centred in the palette's ButtonText colour; setGlyphColour() skips an
 * unchanged colour and so avoids a needless palette change.
 */
#include "ui/board/TileModeButton.h"
#include <QPainter>

void TileModeButton::setGlyphColour(const QColor& colour) {
    if (palette().color(QPalette::ButtonText) == colour) return;
    QPalette p = palette();
    p.setColor(QPalette::ButtonText, colour);
    setPalette(p);
}

void TileModeButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::ButtonText));
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter, text());
}
