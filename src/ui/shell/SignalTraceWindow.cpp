/*
 * Shows trace lines from the SignalLink in a single tool window that is created on demand and
 * deletes itself when closed. showWindow makes it, connects it to the link's traceLine signal and
 * uses freePlace to find a spot off the given tiles. From then on lines arrive in addLine, which
 * also limits the list's length. The send check box is loaded from the settings record and written
 * back by signalSendToggled. The global pointer ties this together: showWindow sets it and the
 * destructor clears it.
 */
#include "ui/shell/SignalTraceWindow.h"
#include "core/signal/SignalLink.h"
#include "core/base/BusinessDay.h"
#include "core/rooms/RoomList.h"
#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

// Null whenever no window is open; do not keep a copy, since closing frees the window.
SignalTraceWindow* signalTraceWindow = nullptr;

// The link, the area and the tiles count only when the window is created. With one already open,
// the call just shows and raises it where it stands.
SignalTraceWindow* SignalTraceWindow::showWindow(RoomList& rooms, SignalLink& link, QWidget* owner, QRect within,
                                 const QVector<QRect>& tiles) {
    if (!signalTraceWindow) {
        signalTraceWindow = new SignalTraceWindow(rooms, owner);
        // Made once per window, so lines are not added twice; Qt drops the connection when either
        // side is destroyed.
        connect(&link, &SignalLink::traceLine, signalTraceWindow, &SignalTraceWindow::addLine);
        if (within.isEmpty())
            if (QScreen* s = owner ? owner->screen() : QGuiApplication::primaryScreen()) within = s->availableGeometry();
        // At least as wide as its check box and button need, or it grows after being placed.
        const QSize size = signalTraceWindow->size().expandedTo(signalTraceWindow->minimumSizeHint());
        if (!within.isEmpty()) signalTraceWindow->setGeometry(freePlace(size, within, tiles));
    }
    signalTraceWindow->show();
    signalTraceWindow->raise();
    return signalTraceWindow;
}

SignalTraceWindow::SignalTraceWindow(RoomList& rooms, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint), rooms_(rooms) {
    // close() leads to deletion, and so to the destructor that resets the global pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("신호목록"));
    resize(200, 400);

    signalList = new QListWidget(this);
    signalSendCheck = new QCheckBox(QStringLiteral("내용을 인터넷으로 전송"), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(signalList, 1);
    closeButton = new QPushButton(QStringLiteral("닫기"), this);
    closeButton->setToolTip(QStringLiteral("창 닫기 (Esc)"));
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(2, 0, 2, 2);
    bottom->addWidget(signalSendCheck, 1);
    bottom->addWidget(closeButton);
    layout->addLayout(bottom);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    signalSend_ = isFlagOn(rooms_.settingsRecord->signalSend);
    signalSendCheck->setChecked(signalSend_);
    connect(signalSendCheck, &QCheckBox::clicked, this, &SignalTraceWindow::signalSendToggled);
}

SignalTraceWindow::~SignalTraceWindow() {
    // The constructor is public, so an instance made without showWindow must not clear the pointer
    // to another one.
    if (signalTraceWindow == this) signalTraceWindow = nullptr;
}

void SignalTraceWindow::keyPressEvent(QKeyEvent* e) {
    // Only a plain Esc closes; with a modifier the key goes to the base class.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

// Tries candidate corners at full height, then shorter. In an area of 1000 x 700 at 0,0 with a
// tile of 850 x 300 at 0,0, a 200 x 400 window fails at the top, and at y 304 it passes the lower
// edge. At height 375 it fits at 800,304.
QRect SignalTraceWindow::freePlace(QSize size, QRect area, const QVector<QRect>& taken, int minimumHeight) {
    constexpr int Gap = 4;
    // Places worth trying: the area's edges, and just right of or below each tile.
    QVector<int> xs{area.right() + 1 - size.width(), area.left()}, ys{area.top()};
    for (const QRect& t : taken) {
        // right() is the last pixel inside the tile, so 1 reaches the first free column and Gap
        // adds the space between.
        xs << t.right() + 1 + Gap;
        ys << t.bottom() + 1 + Gap;
    }
    std::sort(xs.begin(), xs.end(), std::greater<int>()); // rightmost first: the tiles start at the left
    std::sort(ys.begin(), ys.end());
    // A height is tried at all corners before 25 is taken off, so full height low down beats a
    // shorter window higher up. A window already below the minimum is tried once at its own
    // height.
    for (int h = size.height(); h >= std::min(minimumHeight, size.height()); h -= 25) {
        // With y in the outer loop, the topmost row wins first and the rightmost place within it
        // second.
        for (int y : ys)
            for (int x : xs) {
                const QRect r(QPoint(x, y), QSize(size.width(), h));
                if (!area.contains(r)) continue;
                if (std::none_of(taken.begin(), taken.end(), [&](const QRect& t) { return t.intersects(r); })) return r;
            }
    }
    // The fallback keeps the full size and may cover tiles.
    return QRect(area.bottomRight() - QPoint(size.width() - 1, size.height() - 1), size);
}

void SignalTraceWindow::addLine(const QString& text) {
    // Trimming follows the selected line, which is the last one unless the
    // installer has picked another to read it.
    if (!signalSendCheck->isChecked() && signalList->currentRow() > 500) delete signalList->takeItem(0);
    // With the last row current, trimming starts at row 501, so the list settles at 502 rows.
    // While the send box is checked nothing is trimmed.
    signalList->addItem(text);
    signalList->setCurrentRow(signalList->count() - 1);
}

void SignalTraceWindow::signalSendToggled() {
    const bool on = signalSendCheck->isChecked();
    // signalSend_ holds the last stored state, so an unchanged box causes no write.
    if (on == signalSend_) return;
    signalSend_ = on;
    rooms_.settingsStore().set(QStringLiteral("SignalSend"), QString::number(flagValue(on)));
    // The record follows the row, so that a window opened later shows the new state.
    rooms_.settingsRecord->signalSend = flagValue(on);
}
