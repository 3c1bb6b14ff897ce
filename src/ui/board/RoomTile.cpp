// The room tile: builds its controls, lays them out by tile size and shows
// the room as RoomDisplay decides; clicks go to the room or to the board.
#include "ui/board/RoomTile.h"
#include "core/rooms/RecordErrors.h"
#include "core/board/RoomMenu.h"
#include "core/rooms/RoomGuard.h"
#include "ui/board/TileDoorPictures.h"
#include "ui/board/TileLabel.h"
#include "core/board/TileLayout.h"
#include "core/db/Database.h"
#include "core/base/MessageBoxes.h"
#include "core/rooms/RoomList.h"
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

using namespace RoomDisplay;

namespace {
const QString FontFamily = QStringLiteral("NanumGothic");
constexpr Rgb FrameColour = 0x404040;

QFont tileFont(int points, bool bold) {
    QFont f(FontFamily);
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}
QFont tileFont(const TileFont& t) { return tileFont(t.points, t.bold); }
QColor qcolour(Rgb rgb) { return QColor::fromRgb(rgb); }
}

// Creates the controls without geometry; layOut must run before they have their places and sizes.
// Fonts set here are partly replaced later by those of the chosen layout.
RoomTile::RoomTile(Room& room, RoomList& list, QWidget* parent) : QWidget(parent), room_(room), list_(&list) {
    setFont(tileFont(9, false));
    doorPicture = new TileLabel(this);
    doorPicture->setScaledContents(true);
    doorPicture->setCursor(Qt::PointingHandCursor);
    captionLabel = new TileLabel(this);
    captionLabel->setWordWrap(true);
    captionLabel->setAlignment(Qt::AlignCenter);
    captionLabel->setFont(tileFont(9, true));
    captionLabel->setLook({Colour::Black, Colour::White});
    captionLabel->hide();
    numberLabel = new TileLabel(this);
    numberLabel->setCursor(Qt::PointingHandCursor);
    numberLabel->setToolTip(QStringLiteral("객실 메뉴"));
    modeButton = new TileModeButton(this);
    modeButton->setAutoRaise(true);
    modeButton->setCursor(Qt::PointingHandCursor);
    // Clicking the mode button must not take the keyboard focus from elsewhere on the board.
    modeButton->setFocusPolicy(Qt::NoFocus);
    inTimeLabel = new TileLabel(this);
    inTimeLabel->setAlignment(Qt::AlignCenter);
    inTimeLabel->setToolTip(QStringLiteral("입실시간"));
    elapsedLabel = new TileLabel(this);
    elapsedLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    elapsedLabel->setToolTip(QStringLiteral("진행시간"));
    informationLabel = new TileLabel(this);
    informationLabel->setAlignment(Qt::AlignCenter);

    connect(numberLabel, &TileLabel::clicked, this, &RoomTile::numberClicked);
    connect(doorPicture, &TileLabel::clicked, this, &RoomTile::doorClicked);
    connect(modeButton, &QToolButton::clicked, this, &RoomTile::modeClicked);
    connect(informationLabel, &TileLabel::clicked, this, &RoomTile::informationLabelClicked);
    // Only the interval is set here; updateBlinkTimer starts the timer once something has to
    // blink.
    blinkTimer_.setInterval(BlinkInterval);
    connect(&blinkTimer_, &QTimer::timeout, this, &RoomTile::blinkStep);

    // The room points back to its tile from here on; the destructor takes this pointer away again.
    room_.view_ = this;
}

RoomTile::~RoomTile() {
    // The room may be gone already (rooms are freed before the board's
    // widgets): touch it only while the room list still holds it.
    if (!list_) return;
    // The address comparison comes first and does not read the room, so view_ is read only for a
    // room the list still holds. The pointer is cleared only if it still names this tile, which
    // leaves a later tile of the same room connected.
    for (int i = 0; i < list_->count(); ++i)
        if (list_->roomAt(i) == &room_ && room_.view_ == this) room_.view_ = nullptr;
}

// False until a layout has been chosen, and also for a height that has none.
bool RoomTile::bar() const { return layout_ && layout_->bar(); }

// ------------------------------------------------------------------ layout

void RoomTile::layOut(int tileHeight) {
    // The new height and layout are stored first because bar(), the caption and the painting all
    // depend on them. A height without a layout still moves the tile, but the controls keep their
    // last geometry and the caption is hidden.
    height_ = tileHeight;
    layout_ = tileLayoutFor(tileHeight);
    move(room_.tileLeft, room_.tileTop);
    if (layout_) applyLayout(*layout_); // other sizes keep the controls as they are
    // Set before repaintTile, which overwrites it only if the status brings its own highlight. In
    // the other order the default would cover the status highlight.
    topHighlight_ = LayoutTopHighlight;
    refreshCaption();
    repaintDoor();
    repaintTile();
}

void RoomTile::applyLayout(const TileLayout& l) {
    resize(l.panelWidth, l.height);
    doorPicture->setGeometry(l.door);
    modeButton->setGeometry(l.mode);
    modeButton->setFont(tileFont(l.modeFont));
    numberLabel->setGeometry(l.number);
    numberLabel->setFont(tileFont(l.numberFont));
    inTimeLabel->setGeometry(l.inTime);
    inTimeLabel->setFont(tileFont(l.inTimeFont));
    elapsedLabel->setGeometry(l.elapsed);
    elapsedLabel->setFont(tileFont(l.elapsedFont));
    informationLabel->setGeometry(l.information);
    informationLabel->setFont(tileFont(l.informationFont));
    // In bar form the number is drawn like a raised, centred button; otherwise it is plain text at
    // the left. applyNumberLook then chooses the background by the same distinction.
    if (l.bar()) {
        numberLabel->setAlignment(Qt::AlignCenter);
        numberLabel->setBorder(TileLabel::Border::Raised);
    } else {
        numberLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        numberLabel->setBorder(TileLabel::Border::None);
    }
    applyNumberLook();
}

void RoomTile::refreshCaption() {
    // The caption needs a layout, room reserved for it in that layout, and captionShown's consent
    // for this text and height. While hidden it keeps its old text and place, which are renewed
    // before it is shown again.
    const bool shown = layout_ && layout_->captionHeight > 0 && captionShown(room_.tileCaption, height_);
    if (shown) {
        captionLabel->setGeometry(captionRect(*layout_));
        captionLabel->setText(room_.tileCaption);
    }
    captionLabel->setVisible(shown);
}

// ------------------------------------------------------------------ painting

void RoomTile::repaintTile() {
    // A status without band colours leaves the previous ones standing. The top highlight is
    // optional even when the bands are known, so it can outlast a status change until layOut
    // resets it.
    if (auto bands = bandColoursOf(room_.statusCode)) {
        top_ = bands->top;
        if (bands->topHighlight) topHighlight_ = *bands->topHighlight;
        bottomHighlight_ = bands->bottomHighlight;
    }
    update();
    repaintMode();
    repaintInformation();
    // An origin without a colour of its own keeps the number's last colour.
    if (auto c = numberColourOf(room_.origin)) numberColour_ = *c;
    applyNumberLook();
    refreshTimes();
}

// Does the door picture and hint, and also the number colour, so a door change alone updates the
// number without a full repaintTile.
void RoomTile::repaintDoor() {
    if (list_) doorPicture->setPixmap(TileDoorPictures::of(*list_).picture(doorShownClosed(room_.doorClosed)));
    doorPicture->setToolTip(doorHint(room_.doorClosed));
    if (auto c = numberColourOf(room_.origin)) numberColour_ = *c;
    applyNumberLook();
}

void RoomTile::repaintMode() {
    // No symbol for this status and in-type means the button keeps its former text, hint and
    // colour.
    const auto mode = modeSymbolOf(room_.statusCode, room_.inTypeCode);
    if (!mode) return;
    modeButton->setText(mode->text);
    modeButton->setToolTip(mode->hint);
    modeButton->setGlyphColour(QColor::fromRgb(mode->colour));
}

void RoomTile::repaintInformation() {
    if (!list_) return;
    const int viewOpt = list_->settingsRecord->viewOption;
    const Information info = informationOf(room_, viewOpt, bar());
    // Sent before the label is changed, so a directly connected slot still finds the old content.
    // Such a slot may call setInformationBlinking; showBlinkPhase at the end takes the result into
    // account.
    emit informationRepainted(&room_);
    informationLabel->setVisible(info.shown);
    // Without a new text the last one stays in infoText_. The label is not written here but in
    // showBlinkPhase, so a repaint during the dark phase does not make the text flash up.
    if (info.text) infoText_ = *info.text;
    informationLabel->setToolTip(info.hint);
    infoClickable_ = info.clickable;
    informationLabel->setCursor(infoClickable_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    informationLabel->setHoverFrame(infoClickable_);
    if (bar()) informationLabel->setLook(info.barLook ? *info.barLook : BarInformationLook);
    else informationLabel->setLook({Colour::White, std::nullopt});
    showBlinkPhase();
}

// Stores the wish and lets updateBlinkTimer decide, since the elapsed time may need the timer as
// well.
void RoomTile::setInformationBlinking(bool on) {
    infoBlinks_ = on;
    updateBlinkTimer();
}

// Brings check-in and elapsed time up to date. The elapsed text is only stored here;
// updateBlinkTimer ends in showBlinkPhase, which puts it on the label or leaves it blank according
// to the phase.
void RoomTile::refreshTimes() {
    if (!list_) return;
    inTimeLabel->setVisible(inTimeShown(room_.statusCode));
    inTimeLabel->setText(inTimeText(room_.checkInTime));
    inTimeLabel->setLook(inTimeLook(room_.actionTime.isSet(), bar()));

    const Elapsed e = elapsedOf(room_, Clock::now(), list_->settingsRecord->dayUseLimit);
    elapsedText_ = e.text;
    elapsedLabel->setLook(elapsedLook(e, bar()));
    elapsedBlinks_ = e.blinking;
    updateBlinkTimer();
}

// Both steps are needed: the mark shows on the number label in the normal form, but on the painted
// panel in bar form.
void RoomTile::setMarked(bool on) {
    marked_ = on;
    applyNumberLook();
    update();
}

void RoomTile::setShown(bool on) { setVisible(on); }

// Bar form wins over the mark, because there paintEvent already fills the whole panel red. In the
// normal form the bands cover the panel, so the label carries the red; unmarked, it has no
// background.
void RoomTile::applyNumberLook() {
    numberLabel->setText(room_.roomNumber);
    std::optional<Rgb> background;
    if (bar()) background = Colour::ButtonFace;
    else if (marked_) background = Colour::Red;
    numberLabel->setLook({numberColour_, background});
}

QColor RoomTile::topBandColour() const { return qcolour(top_); }
QColor RoomTile::topBandHighlight() const { return qcolour(topHighlight_); }
QColor RoomTile::bottomBandHighlight() const { return qcolour(bottomHighlight_); }
QColor RoomTile::numberColour() const { return qcolour(numberColour_); }
QColor RoomTile::panelColour() const { return qcolour(marked_ ? Colour::Red : Colour::Board); }

void RoomTile::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    if (bar()) {
        p.fillRect(r, panelColour());
    } else {
        // The top band runs from its highlight down into the status colour;
        // the bottom band from its highlight (the status colour) into black.
        const int split = layout_ ? layout_->topBand : r.height() * 11 / 16;
        // Without a layout the split lies at 11/16 of the height: for 160 pixels, 160 * 11 / 16 =
        // 110, leaving 50 for the bottom band. The top gradient then reaches the full status
        // colour at 0.55 * 110, about 60 pixels down, and holds it to the split.
        QLinearGradient top(0, 0, 0, split);
        top.setColorAt(0, qcolour(topHighlight_));
        top.setColorAt(0.55, qcolour(top_));
        top.setColorAt(1, qcolour(top_));
        p.fillRect(QRect(0, 0, r.width(), split), top);
        // The gradient starts at the split, not at the tile's top, so its stops are fractions of
        // the bottom band alone. With a band of 50 pixels the final colour is reached about 22
        // pixels below the split.
        QLinearGradient bottom(0, split, 0, r.height());
        bottom.setColorAt(0, qcolour(bottomHighlight_));
        bottom.setColorAt(0.45, qcolour(BottomBandColour));
        bottom.setColorAt(1, qcolour(BottomBandColour));
        p.fillRect(QRect(0, split, r.width(), r.height() - split), bottom);
    }
    p.setPen(qcolour(FrameColour));
    // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so both are
    // reduced by one; otherwise the right and bottom edges would fall outside the widget.
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

// ------------------------------------------------------------------ blinking

void RoomTile::blinkStep() {
    blinkOn_ = !blinkOn_;
    showBlinkPhase();
}

// The one place that writes these two texts. Both share one phase, so they vanish and return
// together, and a text that does not blink is shown in either phase.
void RoomTile::showBlinkPhase() {
    elapsedLabel->setText(elapsedBlinks_ && !blinkOn_ ? QString() : elapsedText_);
    informationLabel->setText(infoBlinks_ && !blinkOn_ ? QString() : infoText_);
}

void RoomTile::updateBlinkTimer() {
    if (elapsedBlinks_ || infoBlinks_) {
        // A running timer is left alone: refreshTimes comes through here too, and restarting each
        // time would put off the next phase change. A fresh start begins with the text visible.
        if (!blinkTimer_.isActive()) {
            blinkOn_ = true;
            blinkTimer_.start();
        }
    } else {
        blinkTimer_.stop();
        // Blinking may end in the dark phase; resetting it keeps the next start and the current
        // state consistent.
        blinkOn_ = true;
    }
    showBlinkPhase();
}

// ------------------------------------------------------------------ operator

void RoomTile::numberClicked() { popupMenu(menuPosition()); }

QPoint RoomTile::menuPosition() const { return mapToGlobal(QPoint(numberLabel->x(), numberLabel->height())); }

void RoomTile::fillMenu(QMenu& menu) const {
    menu.setFont(tileFont(12, true));
    menu.setStyleSheet(QStringLiteral(
        "QMenu { background: %1; border: 1px solid #808080; }"
        "QMenu::item { color: black; background: %1; padding: 1px 12px 1px 20px; }"
        "QMenu::item:selected { color: white; background: %2; }"
        "QMenu::separator { height: 2px; margin: 3px 0px 3px 0px; border-top: 1px solid #808080;"
        " border-bottom: 1px solid white; }")
                           .arg(cssColour(Colour::ButtonFace), cssColour(Colour::Navy)));
    // Which entries appear depends on status, in-type and local mode; without a room list the menu
    // is built as for non-local mode.
    for (const QString& text : roomMenuTexts(room_.statusCode, room_.inTypeCode, list_ && list_->session().localMode)) {
        if (text == MenuSeparator) {
            menu.addSeparator();
            continue;
        }
        QAction* a = menu.addAction(room_.roomNumber + text);
        // The visible text has the room number in front, so the bare entry text is kept as data.
        // popupMenu passes that on, and chooseMenuItem looks the entry up by it.
        a->setData(text);
        a->setProperty("tag", int(roomMenuItemOf(text)));
    }
}

void RoomTile::popupMenu(QPoint globalPos) {
    if (!list_) return;
    // Frames change the room while the menu is up; what is chosen is checked
    // against the room as the menu showed it.
    RoomGuard guard(room_);
    QMenu menu(this);
    fillMenu(menu);
    // exec waits until the menu closes and gives null if nothing was chosen. The action belongs to
    // the menu, so its data is read while the menu lives, and the choice is carried out while the
    // guard is still in place.
    if (QAction* chosen = menu.exec(globalPos)) chooseMenuItem(chosen->data().toString());
}

// Entries that carryOutMenuItem handles end here. For the rest the tile opens no dialog itself but
// asks for one by signal; an entry that opens none has no further effect.
void RoomTile::chooseMenuItem(const QString& itemText) {
    if (carryOutMenuItem(room_, itemText)) return;
    const RoomMenuItem item = roomMenuItemOf(itemText);
    if (opensDialog(item)) emit dialogRequested(&room_, item);
}

// Works in local mode only, and only if a click has a definite target for the present door state.
// The operator must confirm before the door is set as a manual event.
void RoomTile::doorClicked() {
    if (!list_ || !list_->session().localMode) return;
    const DoorState target = doorStateAfterClick(room_.doorClosed);
    if (target == DoorState::Unknown) return;
    RoomGuard guard(room_);
    // The state the question speaks of is kept, since the door can change while the question is
    // open; the answer then no longer applies and is dropped.
    const int asked = room_.doorClosed;
    if (!askConfirm(doorQuestion(room_.roomNumber, asked))) return;
    if (room_.doorClosed != asked) return; // the door moved by itself while the question was up
    room_.setDoor(EventOrigin::Manual, target);
}

void RoomTile::modeClicked() {
    if (!list_ || !list_->session().localMode) return;
    RoomGuard guard(room_);
    // The toggle runs inside showingRecordErrors, so record errors it raises are handled there,
    // with the guard still covering the room.
    showingRecordErrors([this] { room_.toggleMode(); });
}

void RoomTile::informationLabelClicked() {
    // infoClickable_ comes from the last repaintInformation, so the click follows what the cursor
    // and hover frame promised.
    if (!infoClickable_ || !list_ || !list_->session().localMode) return;
    // pos() is the tile's place within its parent widget, not on the screen.
    emit informationClicked(&room_, list_->settingsRecord->viewOption, pos());
}
