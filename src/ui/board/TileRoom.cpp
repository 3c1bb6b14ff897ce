// The room tile: builds its controls, lays them out by tile size and shows
// the room as RoomDisplay decides; clicks go to the room or to the board.
#include "ui/board/TileRoom.h"
#include "core/rooms/RecordErrors.h"
#include "core/rooms/RoomMenu.h"
#include "core/rooms/RoomGuard.h"
#include "ui/board/TileDoorPictures.h"
#include "ui/board/TileLabel.h"
#include "core/rooms/TileLayout.h"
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

TRoomTile::TRoomTile(TRoom& room, TRoomList& list, QWidget* parent) : QWidget(parent), room_(room), list_(&list) {
    setFont(tileFont(9, false));
    img_Door = new TileLabel(this);
    img_Door->setScaledContents(true);
    img_Door->setCursor(Qt::PointingHandCursor);
    lbl_Caption = new TileLabel(this);
    lbl_Caption->setWordWrap(true);
    lbl_Caption->setAlignment(Qt::AlignCenter);
    lbl_Caption->setFont(tileFont(9, true));
    lbl_Caption->setLook({Colour::Black, Colour::White});
    // Hidden until refreshCaption() finds both a layout with room for a caption and a caption to
    // show.
    lbl_Caption->hide();
    lbl_Num = new TileLabel(this);
    lbl_Num->setCursor(Qt::PointingHandCursor);
    lbl_Num->setToolTip(QStringLiteral("객실 메뉴"));
    btn_Mode = new TileModeButton(this);
    btn_Mode->setAutoRaise(true);
    btn_Mode->setCursor(Qt::PointingHandCursor);
    // Clicking the symbol must not take the keyboard focus from the board.
    btn_Mode->setFocusPolicy(Qt::NoFocus);
    lbl_InTime = new TileLabel(this);
    lbl_InTime->setAlignment(Qt::AlignCenter);
    lbl_InTime->setToolTip(QStringLiteral("입실시간"));
    lbl_Elapsed = new TileLabel(this);
    lbl_Elapsed->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lbl_Elapsed->setToolTip(QStringLiteral("진행시간"));
    lbl_Info = new TileLabel(this);
    lbl_Info->setAlignment(Qt::AlignCenter);

    connect(lbl_Num, &TileLabel::clicked, this, &TRoomTile::numberClicked);
    connect(img_Door, &TileLabel::clicked, this, &TRoomTile::doorClicked);
    connect(btn_Mode, &QToolButton::clicked, this, &TRoomTile::modeClicked);
    connect(lbl_Info, &TileLabel::clicked, this, &TRoomTile::informationLabelClicked);
    blinkTimer_.setInterval(BlinkInterval);
    connect(&blinkTimer_, &QTimer::timeout, this, &TRoomTile::blinkStep);

    // Done last, so that calls arriving through the room's view find the controls made and
    // connected.
    room_.View = this;
}

TRoomTile::~TRoomTile() {
    // The room may be gone already (rooms are freed before the board's
    // widgets): touch it only while the room list still holds it.
    if (!list_) return;
    // Only addresses are compared until the list is found to hold the room; room_ is read after
    // that match. The View test leaves the pointer alone when another tile has since become the
    // room's view.
    for (int i = 0; i < list_->count(); ++i)
        if (list_->Rooms(i) == &room_ && room_.View == this) room_.View = nullptr;
}

bool TRoomTile::bar() const { return layout_ && layout_->bar(); }

// ------------------------------------------------------------------ layout

void TRoomTile::layOut(int tileHeight) {
    height_ = tileHeight;
    // Null for a height without a layout. The tile then counts as not being a bar and its caption
    // is hidden.
    layout_ = TileLayoutFor(tileHeight);
    move(room_.RLeft, room_.Top);
    if (layout_) applyLayout(*layout_); // other sizes keep the controls as they are
    // Reset before repaintTile(), which replaces the highlight only when the status brings its
    // own; otherwise the one from an earlier status would survive a new layout.
    topHighlight_ = LayoutTopHighlight;
    refreshCaption();
    repaintDoor();
    repaintTile();
}

void TRoomTile::applyLayout(const TileLayout& l) {
    resize(l.panelWidth, l.height);
    img_Door->setGeometry(l.door);
    btn_Mode->setGeometry(l.mode);
    btn_Mode->setFont(tileFont(l.modeFont));
    lbl_Num->setGeometry(l.number);
    lbl_Num->setFont(tileFont(l.numberFont));
    lbl_InTime->setGeometry(l.inTime);
    lbl_InTime->setFont(tileFont(l.inTimeFont));
    lbl_Elapsed->setGeometry(l.elapsed);
    lbl_Elapsed->setFont(tileFont(l.elapsedFont));
    lbl_Info->setGeometry(l.information);
    lbl_Info->setFont(tileFont(l.informationFont));
    if (l.bar()) {
        lbl_Num->setAlignment(Qt::AlignCenter);
        lbl_Num->setBorder(TileLabel::Border::Raised);
    } else {
        lbl_Num->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        lbl_Num->setBorder(TileLabel::Border::None);
    }
    // The number's background depends on bar(), so this relies on layOut() having set layout_
    // already.
    applyNumberLook();
}

void TRoomTile::refreshCaption() {
    const bool shown = layout_ && layout_->captionHeight > 0 && CaptionShown(room_.Caption, height_);
    if (shown) {
        lbl_Caption->setGeometry(CaptionRect(*layout_));
        lbl_Caption->setText(room_.Caption);
    }
    lbl_Caption->setVisible(shown);
}

// ------------------------------------------------------------------ painting

void TRoomTile::repaintTile() {
    // A status without band colours leaves the previous ones standing, and bands without a top
    // highlight keep the last highlight.
    if (auto bands = BandColoursOf(room_.Status)) {
        top_ = bands->top;
        if (bands->topHighlight) topHighlight_ = *bands->topHighlight;
        bottomHighlight_ = bands->bottomHighlight;
    }
    update();
    repaintMode();
    repaintInformation();
    if (auto c = NumberColourOf(room_.Comm)) numberColour_ = *c;
    applyNumberLook();
    // Besides the times, this settles the blink timer and writes the elapsed text into its label.
    refreshTimes();
}

// Can run without a full repaint when only the door changed. The number is coloured here as well,
// because its colour follows room_.Comm and not the door.
void TRoomTile::repaintDoor() {
    if (list_) img_Door->setPixmap(TileDoorPictures::of(*list_).picture(DoorShownClosed(room_.DoorClose)));
    img_Door->setToolTip(DoorHint(room_.DoorClose));
    if (auto c = NumberColourOf(room_.Comm)) numberColour_ = *c;
    applyNumberLook();
}

void TRoomTile::repaintMode() {
    const auto mode = ModeSymbolOf(room_.Status, room_.InType);
    // No symbol for this status and in-type: the button keeps its last text, hint and colour.
    if (!mode) return;
    btn_Mode->setText(mode->text);
    btn_Mode->setToolTip(mode->hint);
    btn_Mode->setGlyphColour(QColor::fromRgb(mode->colour));
}

void TRoomTile::repaintInformation() {
    if (!list_) return;
    const int viewOpt = list_->Global->ViewOpt;
    const Information info = InformationOf(room_, viewOpt, bar());
    // Sent on each repaint, including those from repaintTile(), whether or not the text has
    // changed.
    emit informationRepainted(&room_);
    lbl_Info->setVisible(info.shown);
    // Without a new text the old one stays in infoText_. The label itself is written only by
    // showBlinkPhase(), so a repaint during the dark phase does not bring a blinking text back
    // early.
    if (info.text) infoText_ = *info.text;
    lbl_Info->setToolTip(info.hint);
    infoClickable_ = info.clickable;
    lbl_Info->setCursor(infoClickable_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    lbl_Info->setHoverFrame(infoClickable_);
    // The bar has a plain panel and takes a look of its own; the other layouts use white text with
    // no background, so the painted bands show through.
    if (bar()) lbl_Info->setLook(info.barLook ? *info.barLook : BarInformationLook);
    else lbl_Info->setLook({Colour::White, std::nullopt});
    showBlinkPhase();
}

void TRoomTile::setInformationBlinking(bool on) {
    infoBlinks_ = on;
    updateBlinkTimer();
}

void TRoomTile::refreshTimes() {
    if (!list_) return;
    lbl_InTime->setVisible(InTimeShown(room_.Status));
    lbl_InTime->setText(InTimeText(room_.InTime));
    lbl_InTime->setLook(InTimeLook(room_.ATime.isSet(), bar()));

    const Elapsed e = ElapsedOf(room_, Clock::now(), list_->Global->RestOut);
    elapsedText_ = e.text;
    lbl_Elapsed->setLook(ElapsedLook(e, bar()));
    elapsedBlinks_ = e.blinking;
    // Must follow both assignments above: it starts or stops the timer by elapsedBlinks_ and then
    // shows elapsedText_.
    updateBlinkTimer();
}

void TRoomTile::setMarked(bool on) {
    marked_ = on;
    // A mark appears in the number's background or, in the bar layout, in the panel colour, so
    // both the label and the tile are refreshed.
    applyNumberLook();
    update();
}

void TRoomTile::setShown(bool on) { setVisible(on); }

void TRoomTile::applyNumberLook() {
    lbl_Num->setText(room_.Num);
    std::optional<Rgb> background;
    // The bar keeps its button face even when marked, since paintEvent() turns the whole panel red
    // there.
    if (bar()) background = Colour::ButtonFace;
    else if (marked_) background = Colour::Red;
    lbl_Num->setLook({numberColour_, background});
}

QColor TRoomTile::topBandColour() const { return qcolour(top_); }
QColor TRoomTile::topBandHighlight() const { return qcolour(topHighlight_); }
QColor TRoomTile::bottomBandHighlight() const { return qcolour(bottomHighlight_); }
QColor TRoomTile::numberColour() const { return qcolour(numberColour_); }
QColor TRoomTile::panelColour() const { return qcolour(marked_ ? Colour::Red : Colour::Board); }

void TRoomTile::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    if (bar()) {
        p.fillRect(r, panelColour());
    } else {
        // The top band runs from its highlight down into the status colour;
        // the bottom band from its highlight (the status colour) into black.
        const int split = layout_ ? layout_->topBand : r.height() * 11 / 16;
        // Without a layout the split falls at 11/16 of the height: 160 pixels give 160 * 11 / 16 =
        // 110 for the top band and 50 for the bottom one.
        QLinearGradient top(0, 0, 0, split);
        top.setColorAt(0, qcolour(topHighlight_));
        // The status colour is reached at 55 % of the band and then held: with a split of 110 the
        // blend ends at about 60.
        top.setColorAt(0.55, qcolour(top_));
        top.setColorAt(1, qcolour(top_));
        p.fillRect(QRect(0, 0, r.width(), split), top);
        QLinearGradient bottom(0, split, 0, r.height());
        bottom.setColorAt(0, qcolour(bottomHighlight_));
        bottom.setColorAt(0.45, qcolour(BottomBandColour));
        bottom.setColorAt(1, qcolour(BottomBandColour));
        p.fillRect(QRect(0, split, r.width(), r.height() - split), bottom);
    }
    p.setPen(qcolour(FrameColour));
    // With a one-pixel pen drawRect() reaches one pixel past the rectangle's width and height;
    // without the -1 the right and bottom lines would fall outside the tile.
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

// ------------------------------------------------------------------ blinking

void TRoomTile::blinkStep() {
    blinkOn_ = !blinkOn_;
    showBlinkPhase();
}

void TRoomTile::showBlinkPhase() {
    // Only the label is emptied in the dark phase; elapsedText_ keeps the text for the next phase
    // and for elapsedText().
    lbl_Elapsed->setText(elapsedBlinks_ && !blinkOn_ ? QString() : elapsedText_);
    lbl_Info->setText(infoBlinks_ && !blinkOn_ ? QString() : infoText_);
}

void TRoomTile::updateBlinkTimer() {
    if (elapsedBlinks_ || infoBlinks_) {
        // A running timer is left alone. Restarting it on each refreshTimes() would lengthen the
        // phase, and a second text that begins to blink joins the first one's rhythm.
        if (!blinkTimer_.isActive()) {
            blinkOn_ = true;
            blinkTimer_.start();
        }
    } else {
        blinkTimer_.stop();
        // Back to the visible phase, or a text that stopped blinking while dark would remain
        // empty.
        blinkOn_ = true;
    }
    showBlinkPhase();
}

// ------------------------------------------------------------------ operator

void TRoomTile::numberClicked() { popupMenu(menuPosition()); }

QPoint TRoomTile::menuPosition() const { return mapToGlobal(QPoint(lbl_Num->x(), lbl_Num->height())); }

void TRoomTile::fillMenu(QMenu& menu) const {
    menu.setFont(tileFont(12, true));
    menu.setStyleSheet(QStringLiteral(
        "QMenu { background: %1; border: 1px solid #808080; }"
        "QMenu::item { color: black; background: %1; padding: 1px 12px 1px 20px; }"
        "QMenu::item:selected { color: white; background: %2; }"
        "QMenu::separator { height: 2px; margin: 3px 0px 3px 0px; border-top: 1px solid #808080;"
        " border-bottom: 1px solid white; }")
                           .arg(CssColour(Colour::ButtonFace), CssColour(Colour::Navy)));
    // With the room list gone, the menu is built as for a session that is not in local mode.
    for (const QString& text : RoomMenuTexts(room_.Status, room_.InType, list_ && list_->session().localMode)) {
        if (text == MenuSeparator) {
            menu.addSeparator();
            continue;
        }
        // For room "101" the item "호 정산" reads "101호 정산". The data keeps the text without the
        // number, which is the form chooseMenuItem() expects.
        QAction* a = menu.addAction(room_.Num + text);
        a->setData(text);
        a->setProperty("tag", int(RoomMenuItemOf(text)));
    }
}

void TRoomTile::popupMenu(QPoint globalPos) {
    if (!list_) return;
    // Frames change the room while the menu is up; what is chosen is checked
    // against the room as the menu showed it.
    RoomGuard guard(room_);
    QMenu menu(this);
    fillMenu(menu);
    // exec() waits for the operator and returns null when the menu is dismissed. The guard made
    // above stays alive until the chosen item has been carried out.
    if (QAction* chosen = menu.exec(globalPos)) chooseMenuItem(chosen->data().toString());
}

void TRoomTile::chooseMenuItem(const QString& itemText) {
    // True means the item is dealt with. Otherwise the item is passed on as a signal if it is one
    // that opens a dialog, and ignored if not.
    if (CarryOutMenuItem(room_, itemText)) return;
    const RoomMenuItem item = RoomMenuItemOf(itemText);
    if (OpensDialog(item)) emit dialogRequested(&room_, item);
}

void TRoomTile::doorClicked() {
    if (!list_ || !list_->session().localMode) return;
    const int target = DoorStateAfterClick(room_.DoorClose);
    // 0 means that a click has no target from the present door state, so no question is asked.
    if (target == 0) return;
    RoomGuard guard(room_);
    // Kept because the question waits for the operator: the door is set only if it is still in the
    // state the question named.
    const int asked = room_.DoorClose;
    if (!AskConfirm(DoorQuestion(room_.Num, asked))) return;
    if (room_.DoorClose != asked) return; // the door moved by itself while the question was up
    room_.SetDoor(commManual, target);
}

void TRoomTile::modeClicked() {
    if (!list_ || !list_->session().localMode) return;
    RoomGuard guard(room_);
    ShowingRecordErrors([this] { room_.ToggleMode(); });
}

void TRoomTile::informationLabelClicked() {
    // infoClickable_ dates from the last repaintInformation(), while the view option below is read
    // at the moment of the click.
    if (!infoClickable_ || !list_ || !list_->session().localMode) return;
    emit informationClicked(&room_, list_->Global->ViewOpt, pos());
}
