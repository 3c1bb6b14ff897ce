// The vehicle-number and guest-number panels, the work area's background
// colour and the mouse handling of the main window's own panels.
#include "ui/shell/MainWindow.h"
#include "core/rooms/Room.h"
#include "core/board/StatusLines.h"
#include "ui/shell/ToolPositions.h"
#include "core/board/BoardWrites.h"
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

// Both panels are children of the board outside any layout, so they have to size themselves with
// adjustSize and are placed with move when opened. They stay hidden until a tile asks for them.
void MainWindow::buildInputPanels() {
    carPanel = new QFrame(boardPanel);
    static_cast<QFrame*>(carPanel)->setFrameShape(QFrame::Panel);
    carPanel->setAutoFillBackground(true);
    auto* car = new QGridLayout(carPanel);
    car->setContentsMargins(3, 3, 3, 3);
    car->setSpacing(2);
    carAreaCombo = new QComboBox(carPanel);
    // Entry 01 has index 0, so the area is always index + 1: area 12 is index 11. Index -1, no
    // selection, stands for area 0. showCarPanel relies on this in both directions.
    for (int i = 1; i <= 99; ++i) carAreaCombo->addItem(QString::number(i).rightJustified(2, u'0'));
    carAreaCombo->setCurrentIndex(-1);
    carNumberEdit = new QLineEdit(carPanel);
    carNumberEdit->setMaxLength(4);
    car->addWidget(carAreaCombo, 0, 0, 1, 2);
    car->addWidget(carNumberEdit, 0, 2, 1, 3);
    // Ten digits and, as number 10, the backspace. They fill rows of six below the fields: 7 lands
    // in row 2, column 1, and the backspace in row 2, column 4.
    for (int d = 0; d <= 10; ++d) {
        auto* b = new QPushButton(d < 10 ? QString::number(d) : QStringLiteral("<"), carPanel);
        b->setObjectName(d < 10 ? QStringLiteral("carDigit%1").arg(d) : QStringLiteral("carBackspace"));
        b->setFixedSize(24, 24);
        b->setFocusPolicy(Qt::NoFocus);
        car->addWidget(b, 1 + d / 6, d % 6);
        connect(b, &QPushButton::clicked, this, [this, d] {
            if (d < 10) {
                // Digits are added at the end, and a fifth one is ignored.
                if (carNumberEdit->text().size() < 4) carNumberEdit->setText(carNumberEdit->text() + QString::number(d));
            } else if (carNumberEdit->text().isEmpty()) {
                // With no digits left, one more backspace clears the area as well.
                carAreaCombo->setCurrentIndex(-1);
            } else {
                carNumberEdit->setText(carNumberEdit->text().chopped(1));
            }
        });
    }
    carPanel->adjustSize();
    carPanel->hide();

    guestsPanel = new QFrame(boardPanel);
    static_cast<QFrame*>(guestsPanel)->setFrameShape(QFrame::Panel);
    guestsPanel->setAutoFillBackground(true);
    auto* person = new QGridLayout(guestsPanel);
    person->setContentsMargins(3, 3, 3, 3);
    menSpin = new QSpinBox(guestsPanel);
    womenSpin = new QSpinBox(guestsPanel);
    for (QSpinBox* s : {menSpin, womenSpin}) s->setRange(0, 99);
    person->addWidget(new QLabel(QStringLiteral("남"), guestsPanel), 0, 0);
    person->addWidget(menSpin, 0, 1);
    person->addWidget(new QLabel(QStringLiteral("여"), guestsPanel), 1, 0);
    person->addWidget(womenSpin, 1, 1);
    guestsPanel->adjustSize();
    guestsPanel->hide();
}

// Closes without storing, so unsaved input is dropped. It also runs whenever a tile reports that
// its information was repainted.
void MainWindow::hideInputPanels() {
    carPanel->hide();
    guestsPanel->hide();
}

// Works as a toggle: the first call opens the panel and remembers the room, the next one stores
// and closes.
void MainWindow::showCarPanel(Room* room, QPoint at) {
    if (carPanel->isHidden()) {
        carRoom_ = room;
        carPanel->move(at);
        carPanel->show();
        carPanel->raise();
        int area = 0;
        QString digits;
        splitCarNumber(room->carNumber, area, digits);
        // An area of 0 gives index -1 and leaves the box empty.
        carAreaCombo->setCurrentIndex(area - 1);
        carNumberEdit->setText(digits);
        return;
    }
    // A second click, on any tile, stores what the panel holds.
    if (carRoom_) {
        // The values go to the room the panel was opened for, not to the one just clicked: opened
        // on 201 and then clicked on 305, the number is stored for 201. The fields are read before
        // the repaint, which can hide the panels.
        const int area = carAreaCombo->currentIndex() + 1;
        const QString text = carNumberText(area, carNumberEdit->text());
        saveStayCarNumber(*carRoom_, text);
        carRoom_->view().repaintInformation();
    }
    carPanel->hide();
}

// The same toggle as the vehicle panel, with its own remembered room, so the two panels can be
// open for different rooms.
void MainWindow::showPersonPanel(Room* room, QPoint at) {
    if (guestsPanel->isHidden()) {
        personRoom_ = room;
        guestsPanel->move(at);
        guestsPanel->show();
        guestsPanel->raise();
        menSpin->setValue(room->maleGuests);
        womenSpin->setValue(room->femaleGuests);
        return;
    }
    if (personRoom_) {
        saveStayGuests(*personRoom_, menSpin->value(), womenSpin->value());
        personRoom_->view().repaintInformation();
    }
    guestsPanel->hide();
}

void MainWindow::chooseBackgroundColour() {
    const QColor c = QColorDialog::getColor(boardPanel->palette().color(QPalette::Window), this);
    // A cancelled dialog returns an invalid colour. Black is refused too; in both cases the board
    // and the stored colour stay as they were.
    if (!c.isValid() || c == Qt::black) return;
    QPalette p = boardPanel->palette();
    p.setColor(QPalette::Window, c);
    boardPanel->setPalette(p);
    // Stored as the system's colour number (blue, green, red from the high byte down).
    const int value = (c.blue() << 16) | (c.green() << 8) | c.red();
    // Red 255, green 128, blue 0 gives 128 * 256 + 255 = 33023.
    saveBoardColour(*roomList_, value);
}

// Returning true swallows the event; whatever is not handled here goes on to the base class and
// the widget.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == boardPanel && event->type() == QEvent::MouseButtonDblClick) {
        chooseBackgroundColour();
        return true;
    }
    if (watched == statusActionLabel && event->type() == QEvent::MouseButtonPress) {
        statusFontMenu->popup(statusActionLabel->mapToGlobal(QPoint(5, 10)));
        return true;
    }
    if (watched->objectName() == QLatin1String("statusCaption")) {
        auto* me = static_cast<QMouseEvent*>(event);
        if (event->type() == QEvent::MouseButtonPress) {
            // Keeps the distance between mouse and panel. Pressed at (500, 300) with the panel at
            // (1, 200) it is (499, 100); a move to (520, 310) then puts the panel at (21, 210).
            dragStart_ = me->globalPosition().toPoint() - statusPanel->pos();
            return true;
        }
        // The event type is tested before the mouse data is read, since other kinds of events
        // arrive here as well; keep that order.
        if (event->type() == QEvent::MouseMove && (me->buttons() & Qt::LeftButton)) {
            statusPanel->move(me->globalPosition().toPoint() - dragStart_);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            saveStatusPanelGeometry(true);
            return true;
        }
    }
    // placingStatus_ keeps sizes set by the program from being stored. The event is not swallowed,
    // so the panel still handles its resize.
    if (watched == statusPanel && event->type() == QEvent::Resize && !placingStatus_) {
        // The size grip resizes continuously: store once it rests.
        QTimer::singleShot(400, this, [this, size = statusPanel->size()] {
            // Each resize step starts its own timer with the size of that moment. Only a timer
            // that finds the size unchanged after 400 ms stores it, so the steps in between are
            // skipped.
            if (statusPanel->size() == size) saveStatusPanelGeometry(false);
        });
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::saveWindowPositions() {
    // Both positions are written in one call, and nothing is written unless both windows exist.
    if (optionWindow && timeWindow) roomList_->settingsStore().setAll(toolWindowPositions(*optionWindow, *timeWindow));
}
