#pragma once
// A label of a room tile: colours set by look (text colour, background or
// transparent, border), clicks reported, and an optional bold frame while the
// mouse is over it. The label paints its look itself (no style sheet: a
// style sheet gives every widget its own style object, which made a board of
// 200 tiles slow to build and heavy to keep).
#include "core/board/RoomDisplay.h"
#include <QLabel>

class TileLabel : public QLabel {
    Q_OBJECT
public:
    explicit TileLabel(QWidget* parent = nullptr);

    void setLook(const RoomDisplay::LabelLook& look);
    RoomDisplay::LabelLook look() const { return look_; }
    // A fixed border: none, or a raised button's edge of two pixels.
    enum class Border { None, Raised };
    void setBorder(Border border);
    Border border() const { return border_; }
    // A bold flat frame while the mouse is over the label.
    void setHoverFrame(bool on);
    bool hoverFrame() const { return hoverFrame_; }
    bool framed() const { return hovered_ && hoverFrame_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    RoomDisplay::LabelLook look_{RoomDisplay::Colour::Black, std::nullopt};
    Border border_ = Border::None;
    bool hoverFrame_ = false, hovered_ = false;
};

QString cssColour(RoomDisplay::Rgb rgb); // "#rrggbb"
