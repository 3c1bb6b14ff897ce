// The vehicle-number and guest-number panels, the work area's background
// colour and the mouse handling of the main window's own panels.
#include "ui/shell/FormMain.h"
#include "core/rooms/Room.h"
#include "core/rooms/StatusLines.h"
#include "ui/shell/ToolPositions.h"
#include "core/rooms/BoardWrites.h"
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

// Both panels are children of the work area and start hidden. Whether a panel is hidden is also
// its state: ShowCarPanel and ShowPersonPanel open a hidden panel, and store and close a visible
// one.
void TForm_Main::buildInputPanels() {
    pnl_Carnum = new QFrame(pnl_Work);
    static_cast<QFrame*>(pnl_Carnum)->setFrameShape(QFrame::Panel);
    pnl_Carnum->setAutoFillBackground(true);
    auto* car = new QGridLayout(pnl_Carnum);
    car->setContentsMargins(3, 3, 3, 3);
    car->setSpacing(2);
    cbox_Cararea = new QComboBox(pnl_Carnum);
    // The entries run from "01" to "99", so the area number is the index plus one. Index -1, no
    // selection, stands for area 0, meaning none.
    for (int i = 1; i <= 99; ++i) cbox_Cararea->addItem(QString::number(i).rightJustified(2, u'0'));
    cbox_Cararea->setCurrentIndex(-1);
    edt_CarNum = new QLineEdit(pnl_Carnum);
    edt_CarNum->setMaxLength(4);
    car->addWidget(cbox_Cararea, 0, 0, 1, 2);
    car->addWidget(edt_CarNum, 0, 2, 1, 3);
    // Ten digits and, as number 10, the backspace key. Six keys go in a row: 0 to 5 fill the
    // first, 6 to 9 and "<" the second; key 10 lands in grid row 1 + 10 / 6 = 2, column 10 % 6 =
    // 4.
    for (int d = 0; d <= 10; ++d) {
        auto* b = new QPushButton(d < 10 ? QString::number(d) : QStringLiteral("<"), pnl_Carnum);
        b->setObjectName(d < 10 ? QStringLiteral("carDigit%1").arg(d) : QStringLiteral("carBackspace"));
        b->setFixedSize(24, 24);
        // Without this a click on a key would take the focus away from the number field.
        b->setFocusPolicy(Qt::NoFocus);
        car->addWidget(b, 1 + d / 6, d % 6);
        connect(b, &QPushButton::clicked, this, [this, d] {
            if (d < 10) {
                if (edt_CarNum->text().size() < 4) edt_CarNum->setText(edt_CarNum->text() + QString::number(d));
            } else if (edt_CarNum->text().isEmpty()) {
                // Backspace on an empty number clears the area instead, so pressing it repeatedly
                // empties the whole panel.
                cbox_Cararea->setCurrentIndex(-1);
            } else {
                edt_CarNum->setText(edt_CarNum->text().chopped(1));
            }
        });
    }
    // No layout of the work area manages the panel, so it has to take its size from its own
    // contents.
    pnl_Carnum->adjustSize();
    pnl_Carnum->hide();

    pnl_Person = new QFrame(pnl_Work);
    static_cast<QFrame*>(pnl_Person)->setFrameShape(QFrame::Panel);
    pnl_Person->setAutoFillBackground(true);
    auto* person = new QGridLayout(pnl_Person);
    person->setContentsMargins(3, 3, 3, 3);
    spin_Man = new QSpinBox(pnl_Person);
    spin_Woman = new QSpinBox(pnl_Person);
    for (QSpinBox* s : {spin_Man, spin_Woman}) s->setRange(0, 99);
    person->addWidget(new QLabel(QStringLiteral("남"), pnl_Person), 0, 0);
    person->addWidget(spin_Man, 0, 1);
    person->addWidget(new QLabel(QStringLiteral("여"), pnl_Person), 1, 0);
    person->addWidget(spin_Woman, 1, 1);
    pnl_Person->adjustSize();
    pnl_Person->hide();
}

// Closes the panels without storing what they hold. The tiles' informationRepainted signal leads
// here, so a repaint drops an entry that was not stored yet.
void TForm_Main::HideInputPanels() {
    pnl_Carnum->hide();
    pnl_Person->hide();
}

// Works as a toggle. The first call remembers the room and loads its number; the next one ignores
// both arguments and stores to the remembered room.
void TForm_Main::ShowCarPanel(TRoom* room, QPoint at) {
    if (pnl_Carnum->isHidden()) {
        carRoom_ = room;
        pnl_Carnum->move(at);
        pnl_Carnum->show();
        pnl_Carnum->raise();
        int area = 0;
        QString digits;
        SplitCarNumber(room->CarNum, area, digits);
        // Area 12 selects index 11, and area 0 gives -1, which clears the selection. Storing below
        // adds the one back.
        cbox_Cararea->setCurrentIndex(area - 1);
        edt_CarNum->setText(digits);
        return;
    }
    // A second click, on any tile, stores what the panel holds.
    if (carRoom_) {
        const int area = cbox_Cararea->currentIndex() + 1;
        const QString text = CarNumberText(area, edt_CarNum->text());
        SaveStayCarNumber(*carRoom_, text);
        carRoom_->view().repaintInformation();
    }
    pnl_Carnum->hide();
}

// Works like ShowCarPanel, with its own remembered room, so both panels can be open for different
// rooms.
void TForm_Main::ShowPersonPanel(TRoom* room, QPoint at) {
    if (pnl_Person->isHidden()) {
        personRoom_ = room;
        pnl_Person->move(at);
        pnl_Person->show();
        pnl_Person->raise();
        spin_Man->setValue(room->Man);
        spin_Woman->setValue(room->Woman);
        return;
    }
    if (personRoom_) {
        SaveStayGuests(*personRoom_, spin_Man->value(), spin_Woman->value());
        personRoom_->view().repaintInformation();
    }
    pnl_Person->hide();
}

void TForm_Main::ChooseBackgroundColour() {
    const QColor c = QColorDialog::getColor(pnl_Work->palette().color(QPalette::Window), this);
    // An invalid colour means the dialog was cancelled. Black is turned down as well, and in both
    // cases the old colour stays.
    if (!c.isValid() || c == Qt::black) return;
    QPalette p = pnl_Work->palette();
    p.setColor(QPalette::Window, c);
    pnl_Work->setPalette(p);
    // Stored as the system's colour number (blue, green, red from the high byte down).
    const int value = (c.blue() << 16) | (c.green() << 8) | c.red();
    // With red 0x34, green 0x49 and blue 0x72 the value is 0x724934, or 7489844.
    SaveBoardColour(*RoomList, value);
}

// Receives the events of the widgets that have this window installed as their filter. Returning
// true consumes an event; whatever is not handled goes on to the widget as usual.
bool TForm_Main::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pnl_Work && event->type() == QEvent::MouseButtonDblClick) {
        ChooseBackgroundColour();
        return true;
    }
    if (watched == Label_Action && event->type() == QEvent::MouseButtonPress) {
        pMenu->popup(Label_Action->mapToGlobal(QPoint(5, 10)));
        return true;
    }
    // The caption is not kept in a member, so it is recognised by the object name given in
    // buildStatusPanel. The two texts must stay the same or dragging stops working.
    if (watched->objectName() == QLatin1String("statusCaption")) {
        auto* me = static_cast<QMouseEvent*>(event);
        if (event->type() == QEvent::MouseButtonPress) {
            // Keeps the distance between pointer and panel. With the panel at (10, 200) and a
            // press at (50, 210) it is (40, 10); moving the pointer to (70, 240) then puts the
            // panel at (30, 230). Pointer positions are global and the panel's are not, but that
            // constant difference cancels out.
            dragStart_ = me->globalPosition().toPoint() - Panel_Status->pos();
            return true;
        }
        if (event->type() == QEvent::MouseMove && (me->buttons() & Qt::LeftButton)) {
            Panel_Status->move(me->globalPosition().toPoint() - dragStart_);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            saveStatusPanelGeometry(true);
            return true;
        }
    }
    // Sizes set by PlaceStatusPanel are left out, as they come from the settings. The event is not
    // consumed, so the panel still gets its resize.
    if (watched == Panel_Status && event->type() == QEvent::Resize && !placingStatus_) {
        // The size grip resizes continuously: store once it rests.
        QTimer::singleShot(400, this, [this, size = Panel_Status->size()] {
            // Each resize starts its own timer with the size of that moment. If the width goes
            // from 200 to 210 within 400 ms, the first timer finds another size and does nothing;
            // the second one stores.
            if (Panel_Status->size() == size) saveStatusPanelGeometry(false);
        });
    }
    return QWidget::eventFilter(watched, event);
}

void TForm_Main::saveWindowPositions() {
    // The positions are stored as one set, so nothing is written unless both tool windows exist.
    // RoomList must be set when this is called.
    if (optionWindow && timeWindow) RoomList->SetSettings(ToolWindowPositions(*optionWindow, *timeWindow));
}
