/*
 * Builds a fixed-size information box whose pictures are painted at run time. Three helpers each
 * paint one pixmap, and the constructor puts them into labels placed by hand, above a phone line,
 * a history list and a close button. Nothing is computed after construction; the button just
 * accepts the dialog.
 */
#include "ui/admin/AboutDialog.h"
#include "ui/common/EntryHelpers.h"
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {
// The three pictures are drawn here rather than shipped as files.
QPixmap logoPicture() {
    QPixmap pm(376, 56);
    // A new QPixmap has undefined contents, so it is filled before anything is painted on it.
    pm.fill(QColor(0x34, 0x49, 0x72));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(30);
    f.setBold(true);
    p.setFont(f);
    p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("innboard"));
    return pm;
}

QPixmap boardPicture() {
    QPixmap pm(120, 90);
    pm.fill(Qt::white);
    QPainter p(&pm);
    const QColor colours[] = {QColor(0xA5, 0xDA, 0xD9), Qt::blue, Qt::red, QColor(0xFF, 0x80, 0x00)};
    // Two rows of four cells: i % 4 gives the column and the colour, i / 4 the row. Cell 5 is
    // drawn at x 34, y 48 in blue, and the last cell ends at 114 by 80, inside the picture.
    for (int i = 0; i < 8; ++i) {
        p.setBrush(colours[i % 4]);
        p.setPen(Qt::darkGray);
        p.drawRect(6 + (i % 4) * 28, 10 + (i / 4) * 38, 24, 32);
    }
    return pm;
}

QPixmap keyPicture() {
    QPixmap pm(120, 90);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 6));
    p.setBrush(Qt::NoBrush);
    // The ring has its centre at x 35 and a radius of 18, so its right edge is at 53, where the
    // shaft begins. The two short lines below the shaft are the teeth.
    p.drawEllipse(QPointF(35, 45), 18, 18);
    p.drawLine(QPointF(53, 45), QPointF(105, 45));
    p.drawLine(QPointF(90, 45), QPointF(90, 60));
    p.drawLine(QPointF(100, 45), QPointF(100, 58));
    return pm;
}
}

AboutDialog::AboutDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("프로그램정보"));
    setFixedSize(400, 372);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    logoImage = new QLabel(this);
    // Each picture label has exactly the size of its pixmap, because a QLabel does not scale a
    // pixmap by default; change both sizes together.
    logoImage->setGeometry(12, 12, 376, 56);
    logoImage->setPixmap(logoPicture());
    boardImage = new QLabel(this);
    boardImage->setGeometry(40, 78, 120, 90);
    boardImage->setPixmap(boardPicture());
    keyImage = new QLabel(this);
    keyImage->setGeometry(240, 78, 120, 90);
    keyImage->setPixmap(keyPicture());

    phoneLabel = new QLabel(QStringLiteral("Tel : 000-000-0000"), this);
    phoneLabel->setGeometry(12, 176, 376, 20);
    phoneLabel->setAlignment(Qt::AlignCenter);

    historyList = new QListWidget(this);
    historyList->setGeometry(12, 204, 376, 116);
    historyList->addItems({QStringLiteral("2004-01-14 First Test ( many not print )"),
                           QStringLiteral("2004-01-28 RC1 ( full print, bug fix )"),
                           QStringLiteral("2004-02-18 RC2 ( support ip share )"),
                           QStringLiteral("2004-03-22 ( FClean, OClean)"), QStringLiteral("2008-01-26 ( RCaption )")});

    closeButton = new QPushButton(QStringLiteral("닫기"), this);
    closeButton->setGeometry(152, 332, 96, 28);
    closeButton->setDefault(true);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);

    centreOnScreen(this);
}
