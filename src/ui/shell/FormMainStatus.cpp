// The status panel: the running list of room actions with the last room and
// action in large letters below it.
#include "ui/shell/FormMain.h"
#include "core/rooms/Room.h"
#include "core/rooms/StatusLines.h"
#include "core/rooms/BoardWrites.h"
#include "core/settings/RunState.h"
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
// Lines of 22 pixels: the room and action at the left, the time at the right.
class StatusLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QString line = index.data().toString();
        const qsizetype bar = line.indexOf(u'|');
        p->save();
        p->fillRect(option.rect, (option.state & QStyle::State_Selected) ? QColor(0xE8, 0xEE, 0xF8) : Qt::white);
        p->setPen(StatusLineColor(line));
        p->setFont(option.font);
        const QRect r = option.rect.adjusted(2, 1, -3, 0);
        p->drawText(r, Qt::AlignLeft | Qt::AlignVCenter, bar >= 0 ? line.left(bar) : line);
        if (bar >= 0) p->drawText(r, Qt::AlignRight | Qt::AlignVCenter, line.mid(bar + 1, 5));
        p->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), 22);
    }
};
}

void TForm_Main::buildStatusPanel() {
    Panel_Status = new QFrame(pnl_Work);
    Panel_Status->setObjectName(QStringLiteral("Panel_Status"));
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
    LBox_Status->setUniformItemSizes(true);
    LBox_Status->setFocusPolicy(Qt::NoFocus);
    Label_Action = new QLabel(Panel_Status);
    Label_Action->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 29px;"));
    Label_Action->setCursor(Qt::PointingHandCursor);
    Label_Action->installEventFilter(this);
    Label_RNum = new QLabel(Panel_Status);
    Label_RNum->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 35px;"));
    auto* grip = new QSizeGrip(Panel_Status);
    layout->addWidget(caption);
    layout->addWidget(LBox_Status, 1);
    layout->addWidget(Label_Action);
    layout->addWidget(Label_RNum);
    layout->addWidget(grip, 0, Qt::AlignRight | Qt::AlignBottom);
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
    for (QAction* a : pMenu->actions()) a->setChecked(a->data().toInt() == size);
}

void TForm_Main::AddStatusLine(const QString& num, int action) {
    if (LBox_Status->currentRow() > StatusLineLimit - 2) delete LBox_Status->takeItem(0);
    const QString line = StatusLineText(num, action, Clock::now());
    LBox_Status->addItem(line);
    LBox_Status->setCurrentRow(LBox_Status->count() - 1);
    Label_RNum->setText(num + QStringLiteral("호"));
    Label_Action->setText(ActionLabel(action));
    const QString colour = StatusLineColor(line).name();
    for (QLabel* l : {Label_RNum, Label_Action})
        l->setStyleSheet(l->styleSheet().section(u';', 0, 1) + QStringLiteral("; color: ") + colour + u';');
}

void TForm_Main::AddStatusText(const QString& text) {
    if (LBox_Status->currentRow() > StatusLineLimit - 2) delete LBox_Status->takeItem(0);
    LBox_Status->addItem(text + u'|' + Clock::now().format(QStringLiteral("hh:nn")));
    LBox_Status->setCurrentRow(LBox_Status->count() - 1);
}

void TForm_Main::eventNotStored(TRoom& room, const QString& what) { AddStatusText(NotStoredText(room.Num, what)); }

void TForm_Main::fillStatusFromLog() {
    for (const RoomEventLine& e : LatestRoomEvents(*RoomList, 30)) {
        const TRoom* room = RoomList->roomByIndex(e.rIndex);
        const QString num = room ? room->Num : QString::number(e.rIndex);
        LBox_Status->insertItem(0, StatusLineText(num, e.action, e.at));
    }
    if (LBox_Status->count() >= 30) LBox_Status->setCurrentRow(29);
}

void TForm_Main::PlaceStatusPanel() {
    const TGlobal& g = *RoomList->Global;
    Panel_Status->blockSignals(true);
    placingStatus_ = true;
    Panel_Status->setGeometry(g.StatusLeft, g.StatusTop, std::max(120, g.StatusWidth), std::max(120, g.StatusHeight));
    placingStatus_ = false;
    Panel_Status->show();
    Panel_Status->raise();
    fillStatusFromLog();
    SetStatusFontSize(g.DelMode > 0 ? g.DelMode : 11);
}

void TForm_Main::saveStatusPanelGeometry(bool moved) {
    if (!LocalMode || !RoomList || placingStatus_) return;
    const QRect r = Panel_Status->geometry();
    if (moved)
        RoomList->SetSettings({QStringLiteral("StatusLeft=") + QString::number(r.left()),
                               QStringLiteral("StatusTop=") + QString::number(r.top())});
    else
        RoomList->SetSettings({QStringLiteral("StatusWidth=") + QString::number(r.width()),
                               QStringLiteral("StatusHeight=") + QString::number(r.height())});
}
