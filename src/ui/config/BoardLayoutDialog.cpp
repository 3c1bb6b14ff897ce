/*
 * Shows the rooms as tiles on a panel, lets the user generate, number, copy or wipe them, and
 * hands what was typed to the room configuration writers. The constructor builds the top bar,
 * fills it from the settings record and shows the rooms that exist. Each successful action then
 * sets a state, and the state decides which of the board's buttons work. Tiles and their edits sit
 * in four lists that addTile and clearTiles keep in step. Port and docking choices are written
 * only when the dialog ends.
 */
#include "ui/config/BoardLayoutDialog.h"
#include "core/base/BusinessDay.h"
#include "core/base/MessageBoxes.h"
#include "core/base/SqlLiterals.h"
#include "core/config/RoomLayout.h"
#include "core/config/UserOptions.h"
#include "core/rooms/Room.h"
#include "core/rooms/RoomList.h"
#include "core/config/RoomConfigWrites.h"
#include "ui/common/TypedText.h"
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>

namespace {
constexpr int TopBarHeight = 36; // as the board's, so tiles stand where they will on the board

// Start positions and gaps begin at 1 each time the screen opens; they are not filled from the
// settings record.
QSpinBox* spin(QWidget* parent, const QString& hint) {
    auto* s = new QSpinBox(parent);
    s->setRange(0, 999);
    s->setValue(1);
    s->setToolTip(hint);
    s->setFixedWidth(56);
    return s;
}
}

BoardLayoutDialog::BoardLayoutDialog(QWidget* owner, RoomList& list, ConfigHooks hooks)
    : QDialog(owner), list_(list), hooks_(std::move(hooks)) {
    setWindowTitle(QStringLiteral("개발회사 옵션"));
    // Covers the owner; without one it takes the primary screen's free area, or 1280 x 800 when
    // there is no screen. At that size the board panel is 764 high, below the 36 of the top bar.
    QRect area = owner ? owner->geometry() : QRect(0, 0, 1280, 800);
    if (!owner)
        if (QScreen* s = QGuiApplication::primaryScreen()) area = s->availableGeometry();
    setGeometry(area);
    topPanel = new QWidget(this);
    topPanel->setGeometry(0, 0, area.width(), TopBarHeight);
    boardPanel = new QWidget(this);
    boardPanel->setGeometry(0, TopBarHeight, area.width(), area.height() - TopBarHeight);
    boardPanel->setAutoFillBackground(true);
    QPalette p = boardPanel->palette();
    p.setColor(QPalette::Window, QColor(0xA5, 0xDA, 0xD9));
    boardPanel->setPalette(p);
    // Must come before setState and the lines after it, which use the widgets made here.
    buildTopBar();

    const SettingsRecord& g = *list_.settingsRecord;
    // By the rooms that exist: a stored count left behind by a failed write says nothing.
    setState(list_.count() == 0 ? State::NoLayout : State::Existing);
    // A stored height missing from tileHeights() gives index -1: the combo shows no choice and
    // tileHeight() returns 0.
    sizeCombo->setCurrentIndex(int(tileHeights().indexOf(g.tileHeightSetting)));
    indexCheck->setChecked(g.roomOrder == 1);
    (g.serialPort == QLatin1String("COM2") ? secondPortRadio : firstPortRadio)->setChecked(true);
    optionCheck->setChecked(isFlagOn(g.timeWidth));
    timeCheck->setChecked(isFlagOn(g.timeHeight));
    // Last, because addTile looks at indexCheck to decide whether a tile gets an order box.
    showExistingRooms();
}

void BoardLayoutDialog::buildTopBar() {
    auto* bar = new QHBoxLayout(topPanel);
    bar->setContentsMargins(6, 4, 6, 4);
    bar->setSpacing(4);
    sizeCombo = new QComboBox(topPanel);
    sizeCombo->setToolTip(QStringLiteral("객실크기"));
    for (int h : tileHeights()) sizeCombo->addItem(QString::number(h));
    indexCheck = new QCheckBox(QStringLiteral("순서"), topPanel);
    // columnsSpin holds the horizontal start and yearSpin the vertical one; they are passed on as
    // x and y.
    columnsSpin = spin(topPanel, QStringLiteral("가로 시작위치"));
    yearSpin = spin(topPanel, QStringLiteral("세로 시작위치"));
    columnGapSpin = spin(topPanel, QStringLiteral("가로 간격"));
    rowGapSpin = spin(topPanel, QStringLiteral("세로 간격"));
    roomCountLabel = new QLabel(QStringLiteral("총수량:0"), topPanel);
    roomCountLabel->setMinimumWidth(70);
    createButton = new QPushButton(QStringLiteral("생성"), topPanel);
    saveButton = new QPushButton(QStringLiteral("저장"), topPanel);
    wipeButton = new QPushButton(QStringLiteral("초기화"), topPanel);
    saveNumbersButton = new QPushButton(QStringLiteral("번호만저장"), topPanel);
    saveNumbersButton->setToolTip(QStringLiteral("객실번호, 신호, 정렬번호만 저장"));
    loadButton = new QPushButton(QStringLiteral("파일읽기"), topPanel);
    loadButton->setToolTip(QStringLiteral("innboard.gdb 파일에서 읽어 오기"));
    firstPortRadio = new QRadioButton(QStringLiteral("COM1"), topPanel);
    secondPortRadio = new QRadioButton(QStringLiteral("COM2"), topPanel);
    optionCheck = new QCheckBox(QStringLiteral("옵션"), topPanel);
    timeCheck = new QCheckBox(QStringLiteral("시간"), topPanel);
    signalButton = new QPushButton(QStringLiteral("신호"), topPanel);
    closeProgramButton = new QPushButton(QStringLiteral("X"), topPanel);
    closeProgramButton->setToolTip(QStringLiteral("창 닫기"));
    for (QWidget* w : std::initializer_list<QWidget*>{sizeCombo, indexCheck, columnsSpin, yearSpin, columnGapSpin, rowGapSpin, roomCountLabel,
                                                      createButton, saveButton, wipeButton, saveNumbersButton, loadButton})
        bar->addWidget(w);
    bar->addSpacing(12);
    for (QWidget* w : std::initializer_list<QWidget*>{firstPortRadio, secondPortRadio, optionCheck, timeCheck, signalButton}) bar->addWidget(w);
    bar->addStretch(1);
    bar->addWidget(closeProgramButton);

    connect(createButton, &QPushButton::clicked, this, &BoardLayoutDialog::createBoard);
    connect(saveButton, &QPushButton::clicked, this, &BoardLayoutDialog::saveEntry);
    connect(saveNumbersButton, &QPushButton::clicked, this, &BoardLayoutDialog::saveNumbers);
    connect(loadButton, &QPushButton::clicked, this, &BoardLayoutDialog::loadBoard);
    connect(wipeButton, &QPushButton::clicked, this, &BoardLayoutDialog::wipeBoard);
    connect(signalButton, &QPushButton::clicked, this, &BoardLayoutDialog::assignSignals);
    connect(closeProgramButton, &QPushButton::clicked, this, &QDialog::reject);
}

// The table is indexed by the enum's value, so its rows must keep the order of State and a new
// state needs a row. Generated is 2, the third row: save and wipe only. The size combo is not
// covered here; createBoard locks it and wipeBoard releases it.
void BoardLayoutDialog::setState(State s) {
    state_ = s;
    const struct { bool create, save, load, saveas, init; } on[] = {
        {true, false, true, false, false},   // no layout
        {false, false, false, true, true},   // existing layout
        {false, true, false, false, true},   // generated
        {false, false, false, false, true},  // saved
        {false, false, false, false, true},  // copied: a second copy would meet the rooms of the first
    };
    const auto& b = on[int(s)];
    createButton->setEnabled(b.create);
    saveButton->setEnabled(b.save);
    loadButton->setEnabled(b.load);
    saveNumbersButton->setEnabled(b.saveas);
    wipeButton->setEnabled(b.init);
}

int BoardLayoutDialog::tileHeight() const { return sizeCombo->currentIndex() < 0 ? 0 : sizeCombo->currentText().toInt(); }

// Appends one entry to each of the four lists, a null order box included, so an index stays valid
// in all of them. `numbering` lets eventFilter fill in signals; existing rooms go without it, as
// their stored signals would be overwritten.
QFrame* BoardLayoutDialog::addTile(int left, int top, int width, int height, bool numbering) {
    auto* tile = new QFrame(boardPanel);
    tile->setGeometry(left, top, width, height);
    tile->setFrameStyle(QFrame::Box | QFrame::Plain);
    tile->setStyleSheet(QStringLiteral("QFrame { background: rgb(255, 206, 58); border: 1px solid black; }"
                                       "QLineEdit, QSpinBox { background: white; border: 1px solid gray; }"));
    auto* num = new QLineEdit(tile);
    num->setGeometry(2, 2, 45, 19);
    num->setMaxLength(8); // as long as a stored number can be typed; a shorter limit would cut existing numbers
    auto* signal = new QLineEdit(tile);
    signal->setGeometry(2, 22, 45, 19);
    signal->setMaxLength(4);
    QSpinBox* order = nullptr;
    if (indexCheck->isChecked()) {
        order = new QSpinBox(tile);
        order->setGeometry(2, 42, 45, 19);
        order->setRange(1, 999);
        order->setValue(1);
        order->setButtonSymbols(QAbstractSpinBox::NoButtons);
    }
    if (numbering) num->installEventFilter(this);
    tiles << tile;
    numEdits << num;
    signalEdits << signal;
    orderEdits << order;
    // A child added to a panel already on the screen stays hidden until it is shown.
    tile->show();
    return tile;
}

// The edits are children of their tile and die with it, so the other lists are only emptied.
void BoardLayoutDialog::clearTiles() {
    qDeleteAll(tiles);
    tiles.clear();
    numEdits.clear();
    signalEdits.clear();
    orderEdits.clear();
    counter_ = 0;
}

void BoardLayoutDialog::showExistingRooms() {
    clearTiles();
    const int h = list_.settingsRecord->tileHeightSetting > 0 ? list_.settingsRecord->tileHeightSetting : 160;
    // Where tileWidthFor has no width for the height, three quarters of it is used: 160 gives 120.
    const int w = tileWidthFor(h) > 0 ? tileWidthFor(h) : h * 3 / 4;
    for (int i = 0; i < list_.count(); ++i) { // the rooms that exist, whatever the stored count says
        const Room& r = *list_.roomAt(i);
        addTile(r.tileLeft, r.tileTop, w, h, false);
        // last() is the tile just appended. A stored signal code of 131 shows as 3.
        numEdits.last()->setText(r.roomNumber);
        // Code 128 is a room without a controller: its signal edit stays empty.
        signalEdits.last()->setText(r.signalCode > 128 ? QString::number(r.signalCode - 128) : QString());
        if (orderEdits.last()) orderEdits.last()->setValue(r.roomIndex);
    }
    roomCountLabel->setText(QStringLiteral("총수량:") + QString::number(list_.count()));
}

// Leaving a filled number edit writes the next count into that tile's signal edit. Leaving 101 and
// then 102 gives signals 1 and 2; leaving 101 again replaces its 1 with 3. An empty number uses up
// no count.
bool BoardLayoutDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // The cast pointer is only compared; an object that is no number edit gives -1.
        const qsizetype k = numEdits.indexOf(static_cast<QLineEdit*>(watched));
        if (k >= 0 && !numEdits[k]->text().isEmpty()) signalEdits[k]->setText(QString::number(++counter_));
    }
    return QDialog::eventFilter(watched, event);
}

// Adds tiles without clearing the board: its button works only in State::NoLayout, when there are
// none.
void BoardLayoutDialog::createBoard() {
    const int h = tileHeight();
    // Changed in a copy, so the margins follow the check boxes while the settings record stays as
    // it was.
    SettingsRecord bars = *list_.settingsRecord; // the docking as ticked now
    bars.timeWidth = flagValue(optionCheck->isChecked());
    bars.timeHeight = flagValue(timeCheck->isChecked());
    const ToolMargins m = toolMarginsOf(bars);
    LayoutGrid g;
    g.height = h;
    g.x = columnsSpin->value();
    g.y = yearSpin->value();
    g.xd = columnGapSpin->value();
    g.yd = rowGapSpin->value();
    g.areaWidth = boardPanel->width();
    g.areaHeight = boardPanel->height() - m.bottom;
    g.freeLeft = m.left;
    g.freeTop = m.top;
    for (const QPoint& at : generateTilePositions(g)) addTile(at.x(), at.y(), tileWidthFor(h), h, true);
    if (indexCheck->isChecked())
        showInfo(QStringLiteral("같은 순서번호로 중복되거나, 순서번호를 중간에 지나쳐서 저장하면 에러가 발생하니 주의 바랍니다."));
    roomCountLabel->setText(QStringLiteral("총수량:") + QString::number(tiles.size()));
    setState(State::Generated);
    // saveEntry reads the height from the combo again, so it must stay the one these tiles were
    // made with.
    sizeCombo->setEnabled(false);
}

bool BoardLayoutDialog::numbersFit() {
    QVector<TypedText> typed;
    // Labels count from 1: the edit at index 0 is named 객실번호(1번째 칸).
    for (int k = 0; k < numEdits.size(); ++k)
        typed.append({QStringLiteral("객실번호(%1번째 칸)").arg(k + 1), numEdits[k]->text(), RoomNumberBytes, numEdits[k]});
    return typedTextsFit(typed);
}

// Positions are relative to boardPanel, the origin showExistingRooms also uses. Signals go out as
// typed, without the 128 taken off for display, and the order is 0 for a tile without an order
// box.
QVector<ConfigTile> BoardLayoutDialog::typedTiles() const {
    QVector<ConfigTile> out;
    for (int k = 0; k < tiles.size(); ++k)
        out << ConfigTile{numEdits[k]->text(), signalEdits[k]->text(), orderEdits[k] ? orderEdits[k]->value() : 0,
                          tiles[k]->x(), tiles[k]->y()};
    return out;
}

// A refused number or a failed save leaves the state at Generated, so the tiles stay and can be
// corrected and saved again.
void BoardLayoutDialog::saveEntry() {
    LayoutSettings s;
    s.height = tileHeight();
    s.x = columnsSpin->value();
    s.y = yearSpin->value();
    s.xd = columnGapSpin->value();
    s.yd = rowGapSpin->value();
    s.byOrder = indexCheck->isChecked();
    if (!numbersFit()) return;
    const ConfigOutcome r = saveLayout(list_, typedTiles(), s);
    if (!r.ok) {
        showInfo(r.message);
        return;
    }
    setState(State::Saved);
    if (hooks_.roomsSaved) hooks_.roomsSaved(r.rooms);
}

void BoardLayoutDialog::saveNumbers() {
    if (!numbersFit()) return;
    const ConfigOutcome r = saveNumbersOnly(list_, typedTiles());
    if (!r.ok) {
        showInfo(r.message);
        return;
    }
    setState(State::Existing);
}

// The chooseFile hook, when set, replaces the file dialog; an empty name from either cancels with
// nothing changed.
void BoardLayoutDialog::loadBoard() {
    const QString file = hooks_.chooseFile ? hooks_.chooseFile()
                                           : QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("GDB (*.GDB *.gdb)"));
    if (file.isEmpty()) return;
    const ConfigOutcome r = copyConfigFrom(list_, file);
    if (!r.ok) {
        showInfo(r.message);
        return;
    }
    // Controls and tiles are filled again from list_, since they still show what was there before
    // the copy.
    const SettingsRecord& g = *list_.settingsRecord;
    sizeCombo->setCurrentIndex(int(tileHeights().indexOf(g.tileHeightSetting)));
    (g.serialPort == QLatin1String("COM2") ? secondPortRadio : firstPortRadio)->setChecked(true);
    optionCheck->setChecked(isFlagOn(g.timeWidth));
    timeCheck->setChecked(isFlagOn(g.timeHeight));
    showExistingRooms();
    if (hooks_.layOutToolWindows) hooks_.layOutToolWindows();
    setState(State::Copied);
    if (!r.notice.isEmpty()) showInfo(r.notice);
}

// A wipe that fails leaves tiles and state alone. After one that succeeds the state becomes
// NoLayout even if reloadBoard fails; that failure is only told.
void BoardLayoutDialog::wipeBoard() {
    if (!askConfirm(QStringLiteral("모든 객실 설정과 영업 자료가 삭제됩니다. 초기화 하시겠습니까?"))) return;
    if (!list_.reinitializeAll()) {
        showInfo(QStringLiteral("초기화하지 못했습니다. 자료는 그대로 있습니다."));
        return;
    }
    clearTiles();
    sizeCombo->setEnabled(true);
    roomCountLabel->setText(QStringLiteral("총수량:0"));
    if (hooks_.layOutToolWindows) hooks_.layOutToolWindows();
    QString error;
    if (!reloadBoard(list_, &error)) showInfo(error);
    setState(State::NoLayout);
}

void BoardLayoutDialog::assignSignals() {
    if (hooks_.showSignals) hooks_.showSignals(*this);
}

// In screen coordinates, so that a separate window can compare its own place with them.
QVector<QRect> BoardLayoutDialog::tileRects() const {
    QVector<QRect> out;
    for (const QFrame* t : tiles) out << QRect(t->mapToGlobal(QPoint(0, 0)), t->size());
    return out;
}

QRect BoardLayoutDialog::workArea() const { return QRect(boardPanel->mapToGlobal(QPoint(0, 0)), boardPanel->size()); }

// Accepting, rejecting and closing the window all end here, so port and docking are saved
// whichever way the user leaves. A failed save is told but does not keep the dialog open.
void BoardLayoutDialog::done(int result) {
    // Windows opened over this screen (the signal trace) close with it.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isWindow()) w->close();
    const QString port = firstPortRadio->isChecked() ? QStringLiteral("COM1") : QStringLiteral("COM2");
    if (!savePortAndDocking(list_, port, optionCheck->isChecked(), timeCheck->isChecked()))
        showInfo(QStringLiteral("포트와 도구창 설정을 저장하지 못했습니다."));
    if (hooks_.layOutToolWindows) hooks_.layOutToolWindows();
    QDialog::done(result);
}
