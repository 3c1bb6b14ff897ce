#include "ui/board/TileLabel.h"
#include <QMouseEvent>

QString CssColour(RoomDisplay::Rgb rgb) { return u'#' + QString::number(rgb & 0xFFFFFF, 16).rightJustified(6, u'0'); }

TileLabel::TileLabel(QWidget* parent) : QLabel(parent) { restyle(); }

void TileLabel::setLook(const RoomDisplay::LabelLook& look) {
    look_ = look;
    restyle();
}

void TileLabel::setBorder(const QString& cssBorder) {
    border_ = cssBorder;
    restyle();
}

void TileLabel::setHoverFrame(bool on) {
    hoverFrame_ = on;
    restyle();
}

void TileLabel::restyle() {
    const QString border = framed() ? QStringLiteral("2px solid black") : border_;
    const QString sheet = QStringLiteral("QLabel { color: %1; background: %2; border: %3; padding: 0px; }")
                              .arg(CssColour(look_.text),
                                   look_.background ? CssColour(*look_.background) : QStringLiteral("transparent"), border);
    if (sheet == sheet_) return; // re-polishing is not free: only on a change
    sheet_ = sheet;
    setStyleSheet(sheet);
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
    restyle();
    QLabel::enterEvent(e);
}

void TileLabel::leaveEvent(QEvent* e) {
    hovered_ = false;
    restyle();
    QLabel::leaveEvent(e);
}
