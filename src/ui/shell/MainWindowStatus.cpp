// The status panel: the running list of room actions with the last room and
// action in large letters below it.
#include "ui/shell/MainWindow.h"
#include "core/rooms/Room.h"
#include "core/board/StatusLines.h"
#include "core/board/BoardWrites.h"
#include "core/settings/Session.h"
#include <QActionGroup>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSizeGrip>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {
// Lines of 22 pixels: the room and action at the left, the time at the
// right. A text longer than the panel is wide (a link message) wraps onto
// further lines under the time instead of running under it or sideways.
class StatusLineDelegate : public QStyledItemDelegate {
public:
    // The list serves as the delegate's parent, which frees it, and as the source of the width
    // that sizeHint measures against.
    explicit StatusLineDelegate(QListWidget* list) : QStyledItemDelegate(list), list_(list) {}
    // Draws one row from a single string that holds the text and, after the last '|', the time.
    // The colour comes from the whole line, the font from the view, so a font set on the list
    // reaches the rows.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QString line = index.data().toString();
        p->save();
        p->fillRect(option.rect, (option.state & QStyle::State_Selected) ? QColor(0xE8, 0xEE, 0xF8) : Qt::white);
        p->setPen(statusLineColor(line));
        p->setFont(option.font);
        // The insets, 2 at the left and 3 at the right, make the 5 pixels that sizeHint subtracts.
        // Change both together, or text wraps at another width than the one its row height was
        // measured for.
        const QRect r = option.rect.adjusted(2, 1, -3, 0);
        const QString time = timeOf(line);
        // The 6 pixels keep the text clear of the time; a line without a time gives its text the
        // full width.
        const int timeWidth = time.isEmpty() ? 0 : QFontMetrics(option.font).horizontalAdvance(time) + 6;
        const QRect textRect(r.left(), r.top(), std::max(1, r.width() - timeWidth), r.height());
        p->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextWrapAnywhere, textOf(line));
        // The time is centred in the first 22 pixels rather than in the whole row, so it stays at
        // the top when the text wraps.
        if (!time.isEmpty()) p->drawText(r.left(), r.top(), r.width(), LineHeight - 1, Qt::AlignRight | Qt::AlignVCenter, time);
        p->restore();
    }
    // Measures the height the wrapped text needs beside the time. With a viewport of 200 and a
    // time 34 wide, the text gets 200 - 5 - 40 = 155 pixels. The width comes from the viewport, so
    // heights are right only if the view asks again after a resize.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QString line = index.data().toString();
        const int width = std::max(40, list_->viewport()->width());
        const QFontMetrics fm(option.font);
        const QString time = timeOf(line);
        const int textWidth = std::max(1, width - 5 - (time.isEmpty() ? 0 : fm.horizontalAdvance(time) + 6));
        // The height of 10000 is just room to grow, so that the width alone decides where the text
        // wraps.
        const int textHeight =
            fm.boundingRect(QRect(0, 0, textWidth, 10000), Qt::TextWordWrap | Qt::TextWrapAnywhere, textOf(line)).height();
        // Text 15 high gives 19 and is raised to 22; two such lines, 30 high, give a row of 34.
        return QSize(width, std::max(LineHeight, textHeight + 4));
    }

private:
    static constexpr int LineHeight = 22;
    // Cuts at the last bar, so a bar inside the text survives: "a|b|12:30" gives "a|b" here and
    // "12:30" in timeOf. A line without a bar is all text.
    static QString textOf(const QString& line) {
        const qsizetype bar = line.lastIndexOf(u'|');
        return bar >= 0 ? line.left(bar) : line;
    }
    // Takes at most five characters after the last bar, the length of the "hh:nn" that
    // addStatusText appends; without a bar the time is empty.
    static QString timeOf(const QString& line) {
        const qsizetype bar = line.lastIndexOf(u'|');
        return bar >= 0 ? line.mid(bar + 1, 5) : QString();
    }
    QListWidget* list_;
};
}

// Creates the panel's widgets and the font menu. It has to run before the other status methods,
// which use these pointers unchecked. Position, font size and first rows come later, from
// placeStatusPanel.
void MainWindow::buildStatusPanel() {
    statusPanel = new QFrame(boardPanel);
    statusPanel->setFrameShape(QFrame::Panel);
    statusPanel->setFrameShadow(QFrame::Raised);
    statusPanel->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(statusPanel);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(1);
    auto* caption = new QLabel(QStringLiteral("객실 상태 리스트"), statusPanel);
    caption->setObjectName(QStringLiteral("statusCaption"));
    caption->setStyleSheet(QStringLiteral("background: #223456; color: white; font-weight: bold; padding: 2px;"));
    caption->setCursor(Qt::SizeAllCursor);
    caption->installEventFilter(this); // dragging by the caption moves the panel
    statusList = new QListWidget(statusPanel);
    statusList->setItemDelegate(new StatusLineDelegate(statusList));
    // Lines fit the panel's width (long ones wrap): never a sideways scroll bar.
    statusList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Adjust lays the rows out again when the list is resized, which makes the delegate measure
    // them for the new width.
    statusList->setResizeMode(QListView::Adjust);
    statusList->setWordWrap(true);
    // The list takes no keyboard focus, yet a click can still change its current row, which the
    // trimming in addStatusLine looks at.
    statusList->setFocusPolicy(Qt::NoFocus);
    statusActionLabel = new QLabel(statusPanel);
    // Keep exactly two declarations here and in the room label's sheet: addStatusLine carries over
    // the first two and replaces whatever follows with the colour.
    statusActionLabel->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 29px;"));
    statusActionLabel->setCursor(Qt::PointingHandCursor);
    statusActionLabel->installEventFilter(this);
    statusRoomLabel = new QLabel(statusPanel);
    statusRoomLabel->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 35px;"));
    // The big labels never widen the panel beyond what the operator chose.
    for (QLabel* l : {statusActionLabel, statusRoomLabel}) l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* grip = new QSizeGrip(statusPanel);
    layout->addWidget(caption);
    layout->addWidget(statusList, 1);
    layout->addWidget(statusActionLabel);
    layout->addWidget(statusRoomLabel);
    layout->addWidget(grip, 0, Qt::AlignRight | Qt::AlignBottom);
    statusPanel->installEventFilter(this);

    statusFontMenu = new QMenu(this);
    auto* sizes = new QActionGroup(statusFontMenu);
    // Each action carries its size as data, which setStatusFontSize compares to find the one to
    // tick.
    for (int size = 10; size <= 15; ++size) {
        QAction* a = statusFontMenu->addAction(QStringLiteral("글자 크기: %1").arg(size));
        a->setCheckable(true);
        a->setData(size);
        sizes->addAction(a);
        connect(a, &QAction::triggered, this, [this, size] {
            setStatusFontSize(size);
            // Without a room list the font still changes but nothing is stored. Despite their
            // names, deleteMode and "Delmode" hold this font size, and placeStatusPanel reads it
            // back from the record.
            if (roomList_) {
                roomList_->settingsRecord->deleteMode = size;
                roomList_->settingsStore().set(QStringLiteral("Delmode"), QString::number(size));
            }
        });
    }
}

// Applies a size and ticks the matching menu entry; a size outside 10 to 15 leaves none ticked.
// setChecked does not emit triggered, so ticking here does not store the size again.
void MainWindow::setStatusFontSize(int size) {
    QFont f = statusList->font();
    f.setPointSize(size);
    statusList->setFont(f);
    for (QAction* a : statusFontMenu->actions()) a->setChecked(a->data().toInt() == size);
}

// Appends a room action to the list and repeats it in the two big labels, in the colour the
// delegate gives the row.
void MainWindow::addStatusLine(const QString& num, RoomAction action) {
    // The test looks at the current row, not at the count. With the last row current and the list
    // at its limit, one row goes before one is added, so the count holds. takeItem hands the item
    // over, hence the delete.
    if (statusList->currentRow() > StatusLineLimit - 2) delete statusList->takeItem(0);
    const QString line = statusLineText(num, action, Clock::now());
    statusList->addItem(line);
    // Selecting the new row lets the next call's trimming test see the end of the list.
    statusList->setCurrentRow(statusList->count() - 1);
    statusRoomLabel->setText(num + QStringLiteral("호"));
    statusActionLabel->setText(actionLabel(action));
    const QString colour = statusLineColor(line).name();
    // Sections 0 to 1 are the weight and the size, so the previous colour is dropped instead of
    // piling up: "font-weight: bold; font-size: 35px" followed by the new "; color: ...;".
    for (QLabel* l : {statusRoomLabel, statusActionLabel})
        l->setStyleSheet(l->styleSheet().section(u';', 0, 1) + QStringLiteral("; color: ") + colour + u';');
}

// Adds a free message under the same trimming rule. The big labels are left alone and go on
// showing the last room action.
void MainWindow::addStatusText(const QString& text) {
    if (statusList->currentRow() > StatusLineLimit - 2) delete statusList->takeItem(0);
    statusList->addItem(text + u'|' + Clock::now().format(QStringLiteral("hh:nn")));
    statusList->setCurrentRow(statusList->count() - 1);
}

void MainWindow::eventNotStored(Room& room, const QString& what) { addStatusText(notStoredText(room.roomNumber, what)); }

// Puts each logged event in at row 0, so the first one returned ends up lowest and rows already
// present stay below them.
void MainWindow::fillStatusFromLog() {
    for (const RoomEventLine& e : latestRoomEvents(*roomList_, 30)) {
        // An event whose room is no longer found shows the bare index in place of the room number.
        const Room* room = roomList_->roomByIndex(e.rIndex);
        const QString num = room ? room->roomNumber : QString::number(e.rIndex);
        statusList->insertItem(0, statusLineText(num, e.action, e.at));
    }
    // Row 29 is the last one when exactly 30 rows are present; with fewer, the current row is left
    // as it was.
    if (statusList->count() >= 30) statusList->setCurrentRow(29);
}

// Applies the stored position, size and font, then shows the panel and loads the log. Needs
// buildStatusPanel to have run and roomList_ to be set, as neither is checked.
void MainWindow::placeStatusPanel() {
    const SettingsRecord& g = *roomList_->settingsRecord;
    statusPanel->blockSignals(true);
    // While this flag is set, saveStatusPanelGeometry returns at once, so a placement made here is
    // not written back as if the user had dragged the panel.
    placingStatus_ = true;
    // A stored width or height under 120, such as 0, becomes 120, so the panel stays large enough
    // to grab.
    statusPanel->setGeometry(g.statusLeft, g.statusTop, std::max(120, g.statusWidth), std::max(120, g.statusHeight));
    placingStatus_ = false;
    statusPanel->show();
    statusPanel->raise();
    fillStatusFromLog();
    // A stored size of zero or less means none was chosen, and 11 is used.
    setStatusFontSize(g.deleteMode > 0 ? g.deleteMode : 11);
}

// Stores either the position or the size, as the caller says which changed, so a move never
// rewrites the size. Nothing is stored outside local mode, without a room list or during
// placeStatusPanel.
void MainWindow::saveStatusPanelGeometry(bool moved) {
    if (!session_.localMode || !roomList_ || placingStatus_) return;
    const QRect r = statusPanel->geometry();
    if (moved)
        roomList_->settingsStore().setAll({QStringLiteral("StatusLeft=") + QString::number(r.left()),
                               QStringLiteral("StatusTop=") + QString::number(r.top())});
    else
        roomList_->settingsStore().setAll({QStringLiteral("StatusWidth=") + QString::number(r.width()),
                               QStringLiteral("StatusHeight=") + QString::number(r.height())});
}
