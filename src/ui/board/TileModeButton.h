#pragma once
// The mode symbol of a room tile: a flat button that shows only its glyph in
// its colour (no frame, no background, no padding to clip a glyph in a small
// tile), painted by itself rather than through a style sheet.
#include <QToolButton>

class TileModeButton : public QToolButton {
    Q_OBJECT
public:
    explicit TileModeButton(QWidget* parent = nullptr) : QToolButton(parent) {}
    void setGlyphColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* e) override;
};
