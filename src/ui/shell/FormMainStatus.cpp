// The status panel: the running list of room actions with the last room and
// action in large letters below it.
#include "ui/shell/FormMain.h"
#include "core/rooms/Room.h"
#include "core/rooms/StatusLines.h"
#include "core/rooms/BoardWrites.h"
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
    // The list is the parent because a view does not take ownership of its delegate. It is also
    // kept for the viewport width that sizeHint needs.
    explicit StatusLineDelegate(QListWidget* list) : QStyledItemDelegate(list), list_(list) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QString line = index.data().toString();
        p->save();
        p->fillRect(option.rect, (option.state & QStyle::State_Selected) ? QColor(0xE8, 0xEE, 0xF8) : Qt::white);
        p->setPen(StatusLineColor(line));
        p->setFont(option.font);
        // The margins take 5 pixels off the width, and sizeHint subtracts the same 5 and the same
        // time width plus 6. In a 200 pixel row with a 40 pixel time both get 149 for the text. If
        // the two sums differed, a text could wrap onto more lines than its row has room for.
        const QRect r = option.rect.adjusted(2, 1, -3, 0);
        const QString time = timeOf(line);
        const int timeWidth = time.isEmpty() ? 0 : QFontMetrics(option.font).horizontalAdvance(time) + 6;
        const QRect textRect(r.left(), r.top(), std::max(1, r.width() - timeWidth), r.height());
        p->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextWrapAnywhere, textOf(line));
        // The time gets a box one line high at the top of the row, so it stays beside the first
        // line when the text wraps.
        if (!time.isEmpty()) p->drawText(r.left(), r.top(), r.width(), LineHeight - 1, Qt::AlignRight | Qt::AlignVCenter, time);
        p->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QString line = index.data().toString();
        // The floor of 40 keeps the width usable while the viewport is still very narrow.
        const int width = std::max(40, list_->viewport()->width());
        const QFontMetrics fm(option.font);
        const QString time = timeOf(line);
        const int textWidth = std::max(1, width - 5 - (time.isEmpty() ? 0 : fm.horizontalAdvance(time) + 6));
        // The 10000 is only a height that no text should reach, so the measured rectangle is
        // limited by width alone. A text 17 pixels high gives a row of 22, one of 34 gives 38.
        const int textHeight =
            fm.boundingRect(QRect(0, 0, textWidth, 10000), Qt::TextWordWrap | Qt::TextWrapAnywhere, textOf(line)).height();
        return QSize(width, std::max(LineHeight, textHeight + 4));
    }

private:
    static constexpr int LineHeight = 22;
    // A line is stored as its text, a bar and the time. The split is at the last bar, so a bar
    // within the text survives: "a|b|14:05" gives "a|b" and "14:05".
    static QString textOf(const QString& line) {
        const qsizetype bar = line.lastIndexOf(u'|');
        return bar >= 0 ? line.left(bar) : line;
    }
    // A line without a bar has no time, and its text then gets the full width.
    static QString timeOf(const QString& line) {
        const qsizetype bar = line.lastIndexOf(u'|');
        return bar >= 0 ? line.mid(bar + 1, 5) : QString();
    }
    QListWidget* list_;
};
}

// Builds the panel and its font-size menu but leaves out position, size and content, which
// PlaceStatusPanel sets from the settings.
void TForm_Main::buildStatusPanel() {
    Panel_Status = new QFrame(pnl_Work);
    Panel_Status->setFrameShape(QFrame::Panel);
    Panel_Status->setFrameShadow(QFrame::Raised);
    Panel_Status->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(Panel_Status);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(1);
    auto* caption = new QLabel(QStringLiteral("객실 상태 리스트"), Panel_Status);
    caption->setObjectName(QStringLiteral("statusCaption"));
    caption->setStyleSheet(QStringLiteral("background: #223456; color: white; font-weight: bold; padding: 2px;"));
    caption->setCursor(Qt::SizeAllCursor);
    caption->installEventFilter(this); // dragging by the caption moves the panel
    LBox_Status = new QListWidget(Panel_Status);
    LBox_Status->setItemDelegate(new StatusLineDelegate(LBox_Status));
    // Lines fit the panel's width (long ones wrap): never a sideways scroll bar.
    LBox_Status->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rows are laid out again when the list changes size, so the wrapping follows the panel's
    // width.
    LBox_Status->setResizeMode(QListView::Adjust);
    LBox_Status->setWordWrap(true);
    LBox_Status->setFocusPolicy(Qt::NoFocus);
    Label_Action = new QLabel(Panel_Status);
    // AddStatusLine keeps the first two declarations of this sheet and replaces what follows.
    // Anything added here as a third would be lost with the first status line.
    Label_Action->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 29px;"));
    Label_Action->setCursor(Qt::PointingHandCursor);
    Label_Action->installEventFilter(this);
    Label_RNum = new QLabel(Panel_Status);
    Label_RNum->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 35px;"));
    // The big labels never widen the panel beyond what the operator chose.
    for (QLabel* l : {Label_Action, Label_RNum}) l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* grip = new QSizeGrip(Panel_Status);
    layout->addWidget(caption);
    layout->addWidget(LBox_Status, 1);
    layout->addWidget(Label_Action);
    layout->addWidget(Label_RNum);
    layout->addWidget(grip, 0, Qt::AlignRight | Qt::AlignBottom);
    // Resizing is watched through the filter so that a new size gets stored.
    Panel_Status->installEventFilter(this);

    pMenu = new QMenu(this);
    auto* sizes = new QActionGroup(pMenu);
    for (int size = 10; size <= 15; ++size) {
        QAction* a = pMenu->addAction(QStringLiteral("글자 크기: %1").arg(size));
        a->setCheckable(true);
        a->setData(size);
        sizes->addAction(a);
        connect(a, &QAction::triggered, this, [this, size] {
            SetStatusFontSize(size);
            if (RoomList) {
                // DelMode holds the font size of the list, whatever its name suggests;
                // PlaceStatusPanel reads it back at the next start.
                RoomList->Global->DelMode = size;
                RoomList->SetSetting(QStringLiteral("Delmode"), QString::number(size));
            }
        });
    }
}

void TForm_Main::SetStatusFontSize(int size) {
    QFont f = LBox_Status->font();
    f.setPointSize(size);
    LBox_Status->setFont(f);
    // Setting the check mark from code sends no triggered signal, so this does not store the size
    // a second time.
    for (QAction* a : pMenu->actions()) a->setChecked(a->data().toInt() == size);
}

// Adds a room action to the list and repeats it in the large labels.
void TForm_Main::AddStatusLine(const QString& num, int action) {
    // Each addition selects the last row, so the current row stands for the length: at row
    // StatusLineLimit - 1 the list is full and the oldest line goes first. takeItem hands the item
    // over to the caller, hence the delete.
    if (LBox_Status->currentRow() > StatusLineLimit - 2) delete LBox_Status->takeItem(0);
    const QString line = StatusLineText(num, action, Clock::now());
    LBox_Status->addItem(line);
    LBox_Status->setCurrentRow(LBox_Status->count() - 1);
    Label_RNum->setText(num + QStringLiteral("호"));
    Label_Action->setText(ActionLabel(action));
    const QString colour = StatusLineColor(line).name();
    // Sections 0 and 1 are the font weight and size. Cutting the sheet there drops the colour of
    // the previous action, so the text does not grow with every line.
    for (QLabel* l : {Label_RNum, Label_Action})
        l->setStyleSheet(l->styleSheet().section(u';', 0, 1) + QStringLiteral("; color: ") + colour + u';');
}

// Adds a free text with the same limit as AddStatusLine but leaves the large labels on the last
// room action. The bar and the five-character time are what the delegate splits off again.
void TForm_Main::AddStatusText(const QString& text) {
    if (LBox_Status->currentRow() > StatusLineLimit - 2) delete LBox_Status->takeItem(0);
    LBox_Status->addItem(text + u'|' + Clock::now().format(QStringLiteral("hh:nn")));
    LBox_Status->setCurrentRow(LBox_Status->count() - 1);
}

void TForm_Main::eventNotStored(TRoom& room, const QString& what) { AddStatusText(NotStoredText(room.Num, what)); }

void TForm_Main::fillStatusFromLog() {
    for (const RoomEventLine& e : LatestRoomEvents(*RoomList, 30)) {
        // An event whose room cannot be found is listed under its index number instead of being
        // dropped.
        const TRoom* room = RoomList->roomByIndex(e.rIndex);
        const QString num = room ? room->Num : QString::number(e.rIndex);
        // Each event goes in at the top, so the first one returned ends up at the bottom.
        LBox_Status->insertItem(0, StatusLineText(num, e.action, e.at));
    }
    if (LBox_Status->count() >= 30) LBox_Status->setCurrentRow(29);
}

// Needs RoomList and its settings. The width and height are raised to at least 120, so a missing
// or tiny stored value cannot leave a panel too small to grab.
void TForm_Main::PlaceStatusPanel() {
    const TGlobal& g = *RoomList->Global;
    Panel_Status->blockSignals(true);
    // While the flag is set, eventFilter and saveStatusPanelGeometry ignore the panel, so a resize
    // sent during placement is not written back.
    placingStatus_ = true;
    Panel_Status->setGeometry(g.StatusLeft, g.StatusTop, std::max(120, g.StatusWidth), std::max(120, g.StatusHeight));
    placingStatus_ = false;
    Panel_Status->show();
    Panel_Status->raise();
    fillStatusFromLog();
    // A DelMode of 0 or less means no size was chosen, and 11 points are used.
    SetStatusFontSize(g.DelMode > 0 ? g.DelMode : 11);
}

// Stores either the position or the size, so a drag leaves the stored size alone and a resize the
// stored position. Only a session in local mode writes them.
void TForm_Main::saveStatusPanelGeometry(bool moved) {
    if (!session_.localMode || !RoomList || placingStatus_) return;
    const QRect r = Panel_Status->geometry();
    if (moved)
        RoomList->SetSettings({QStringLiteral("StatusLeft=") + QString::number(r.left()),
                               QStringLiteral("StatusTop=") + QString::number(r.top())});
    else
        RoomList->SetSettings({QStringLiteral("StatusWidth=") + QString::number(r.width()),
                               QStringLiteral("StatusHeight=") + QString::number(r.height())});
}
