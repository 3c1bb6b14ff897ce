#pragma once
// A label of a room tile: colours set by look (text colour, background or
// transparent, border), clicks reported, and an optional bold frame while the
// mouse is over it. The look goes through the label's own style sheet, so a
// style sheet on the board behind the tiles cannot paint over it.
#include "core/rooms/RoomDisplay.h"
#include <QLabel>

class TileLabel : public QLabel {
    Q_OBJECT
public:
    explicit TileLabel(QWidget* parent = nullptr);

    void setLook(const RoomDisplay::LabelLook& look);
    RoomDisplay::LabelLook look() const { return look_; }
    // A fixed border such as a raised button's ("none" by default).
    void setBorder(const QString& cssBorder);
    // A bold flat frame while the mouse is over the label.
    void setHoverFrame(bool on);
    bool hoverFrame() const { return hoverFrame_; }
    bool framed() const { return hovered_ && hoverFrame_; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void restyle();
    RoomDisplay::LabelLook look_{RoomDisplay::Colour::Black, std::nullopt};
    QString border_ = QStringLiteral("none");
    bool hoverFrame_ = false, hovered_ = false;
    QString sheet_;
};

QString CssColour(RoomDisplay::Rgb rgb); // "#rrggbb"
