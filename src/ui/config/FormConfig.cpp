/*
 * Edits the board's room layout: tiles are shown for the stored rooms or generated from the top
 * bar's values, typed into, and then passed to the configuration writers. State is the thread
 * through it: opening the dialog, generating, saving, copying and wiping each end in setState,
 * which switches the buttons for the next step. An index means the same tile in all four lists,
 * and only addTile and clearTiles change their length. The hooks tell the surrounding board about
 * saved rooms and changed docking; each may be left unset.
 */
#include "ui/config/FormConfig.h"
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

// Used for both start positions and both gaps, which all start at 1 rather than at stored values.
QSpinBox* spin(QWidget* parent, const QString& hint) {
    auto* s = new QSpinBox(parent);
    s->setRange(0, 999);
    s->setValue(1);
    s->setToolTip(hint);
    s->setFixedWidth(56);
    return s;
}
}

TForm_Config::TForm_Config(QWidget* owner, TRoomList& list, ConfigHooks hooks)
    : QDialog(owner), list_(list), hooks_(std::move(hooks)) {
    setWindowTitle(QStringLiteral("개발회사 옵션"));
    // With an owner the dialog takes exactly its place. The fixed 1280 x 800 remains only when
    // there is neither an owner nor a primary screen.
    QRect area = owner ? owner->geometry() : QRect(0, 0, 1280, 800);
    if (!owner)
        if (QScreen* s = QGuiApplication::primaryScreen()) area = s->availableGeometry();
    setGeometry(area);
    pnl_Top = new QWidget(this);
    pnl_Top->setGeometry(0, 0, area.width(), TopBarHeight);
    pnl_Work = new QWidget(this);
    pnl_Work->setGeometry(0, TopBarHeight, area.width(), area.height() - TopBarHeight);
    pnl_Work->setAutoFillBackground(true);
    QPalette p = pnl_Work->palette();
    p.setColor(QPalette::Window, QColor(0xA5, 0xDA, 0xD9));
    pnl_Work->setPalette(p);
    buildTopBar();

    // From here on the widgets of buildTopBar are used, so it has to run first.
    const TGlobal& g = *list_.Global;
    // By the rooms that exist: a stored count left behind by a failed write says nothing.
    setState(list_.count() == 0 ? State::NoLayout : State::Existing);
    // indexOf returns -1 for a stored height that is not offered, which clears the combo's choice;
    // tileHeight() then answers 0.
    cbox_Size->setCurrentIndex(int(TileHeights().indexOf(g.RHeight)));
    chk_Index->setChecked(g.ROrder == 1);
    (g.Comport == QLatin1String("COM2") ? rbtn_Com2 : rbtn_Com1)->setChecked(true);
    chk_Option->setChecked(IsFlagOn(g.TimeWidth));
    chk_Time->setChecked(IsFlagOn(g.TimeHeight));
    // Needs chk_Index already set: addTile reads it for each tile.
    showExistingRooms();
}

void TForm_Config::buildTopBar() {
    auto* bar = new QHBoxLayout(pnl_Top);
    bar->setContentsMargins(6, 4, 6, 4);
    bar->setSpacing(4);
    cbox_Size = new QComboBox(pnl_Top);
    cbox_Size->setToolTip(QStringLiteral("객실크기"));
    for (int h : TileHeights()) cbox_Size->addItem(QString::number(h));
    chk_Index = new QCheckBox(QStringLiteral("순서"), pnl_Top);
    sedt_X = spin(pnl_Top, QStringLiteral("가로 시작위치"));
    sedt_Y = spin(pnl_Top, QStringLiteral("세로 시작위치"));
    sedt_XD = spin(pnl_Top, QStringLiteral("가로 간격"));
    sedt_YD = spin(pnl_Top, QStringLiteral("세로 간격"));
    Lbl_Ea = new QLabel(QStringLiteral("총수량:0"), pnl_Top);
    Lbl_Ea->setMinimumWidth(70);
    btn_Create = new QPushButton(QStringLiteral("생성"), pnl_Top);
    btn_Save = new QPushButton(QStringLiteral("저장"), pnl_Top);
    btn_Init = new QPushButton(QStringLiteral("초기화"), pnl_Top);
    btn_Saveas = new QPushButton(QStringLiteral("번호만저장"), pnl_Top);
    btn_Saveas->setToolTip(QStringLiteral("객실번호, 신호, 정렬번호만 저장"));
    btn_Load = new QPushButton(QStringLiteral("파일읽기"), pnl_Top);
    btn_Load->setToolTip(QStringLiteral("innboard.gdb 파일에서 읽어 오기"));
    rbtn_Com1 = new QRadioButton(QStringLiteral("COM1"), pnl_Top);
    rbtn_Com2 = new QRadioButton(QStringLiteral("COM2"), pnl_Top);
    chk_Option = new QCheckBox(QStringLiteral("옵션"), pnl_Top);
    chk_Time = new QCheckBox(QStringLiteral("시간"), pnl_Top);
    btn_Signal = new QPushButton(QStringLiteral("신호"), pnl_Top);
    bbtn_Close = new QPushButton(QStringLiteral("X"), pnl_Top);
    bbtn_Close->setToolTip(QStringLiteral("창 닫기"));
    // The element type is written out because the widgets are of different classes. The order here
    // is the order on the bar.
    for (QWidget* w : std::initializer_list<QWidget*>{cbox_Size, chk_Index, sedt_X, sedt_Y, sedt_XD, sedt_YD, Lbl_Ea,
                                                      btn_Create, btn_Save, btn_Init, btn_Saveas, btn_Load})
        bar->addWidget(w);
    bar->addSpacing(12);
    for (QWidget* w : std::initializer_list<QWidget*>{rbtn_Com1, rbtn_Com2, chk_Option, chk_Time, btn_Signal}) bar->addWidget(w);
    bar->addStretch(1);
    bar->addWidget(bbtn_Close);

    connect(btn_Create, &QPushButton::clicked, this, &TForm_Config::btn_CreateClick);
    connect(btn_Save, &QPushButton::clicked, this, &TForm_Config::btn_SaveClick);
    connect(btn_Saveas, &QPushButton::clicked, this, &TForm_Config::btn_SaveasClick);
    connect(btn_Load, &QPushButton::clicked, this, &TForm_Config::btn_LoadClick);
    connect(btn_Init, &QPushButton::clicked, this, &TForm_Config::btn_InitClick);
    connect(btn_Signal, &QPushButton::clicked, this, &TForm_Config::btn_SignalClick);
    connect(bbtn_Close, &QPushButton::clicked, this, &QDialog::reject);
}

// Picks the row by the enum's number, so the rows and State must keep the same order. Existing is
// 1, the second row: numbers can be saved and the board wiped, but nothing generated or copied
// over the rooms. cbox_Size is switched elsewhere, by the create and init handlers.
void TForm_Config::setState(State s) {
    state_ = s;
    const struct { bool create, save, load, saveas, init; } on[] = {
        {true, false, true, false, false},   // no layout
        {false, false, false, true, true},   // existing layout
        {false, true, false, false, true},   // generated
        {false, false, false, false, true},  // saved
        {false, false, false, false, true},  // copied: a second copy would meet the rooms of the first
    };
    const auto& b = on[int(s)];
    btn_Create->setEnabled(b.create);
    btn_Save->setEnabled(b.save);
    btn_Load->setEnabled(b.load);
    btn_Saveas->setEnabled(b.saveas);
    btn_Init->setEnabled(b.init);
}

int TForm_Config::tileHeight() const { return cbox_Size->currentIndex() < 0 ? 0 : cbox_Size->currentText().toInt(); }

// All four lists grow by one even when there is no order box; orderEdits then holds null, which
// readers must test. Pass `numbering` only for newly generated tiles, since it makes eventFilter
// write into the signal edit.
QFrame* TForm_Config::addTile(int left, int top, int width, int height, bool numbering) {
    auto* tile = new QFrame(pnl_Work);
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
    if (chk_Index->isChecked()) {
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
    tile->show();
    return tile;
}

// Deleting the tiles deletes their edits, so no pointer may stay in the other lists. With counter_
// at 0 the next generated board numbers its signals from 1 again.
void TForm_Config::clearTiles() {
    qDeleteAll(tiles);
    tiles.clear();
    numEdits.clear();
    signalEdits.clear();
    orderEdits.clear();
    counter_ = 0;
}

void TForm_Config::showExistingRooms() {
    clearTiles();
    // No stored height means 160. A height without a width of its own gets three quarters, so 160
    // would become 120.
    const int h = list_.Global->RHeight > 0 ? list_.Global->RHeight : 160;
    const int w = TileWidthFor(h) > 0 ? TileWidthFor(h) : h * 3 / 4;
    for (int i = 0; i < list_.count(); ++i) { // the rooms that exist, whatever the stored count says
        const TRoom& r = *list_.Rooms(i);
        addTile(r.RLeft, r.Top, w, h, false);
        // Fills the tile addTile has just put at the end of the lists. Signal codes are shown less
        // 128, so 140 appears as 12.
        numEdits.last()->setText(r.Num);
        // Code 128 is a room without a controller: its signal edit stays empty.
        signalEdits.last()->setText(r.Signal > 128 ? QString::number(r.Signal - 128) : QString());
        // Null when chk_Index is off.
        if (orderEdits.last()) orderEdits.last()->setValue(r.RIndex);
    }
    Lbl_Ea->setText(QStringLiteral("총수량:") + QString::number(list_.count()));
}

// Fills in signals while the user tabs through the room numbers. Each time a filled number edit
// loses the focus, its tile gets the next count, replacing what stood there: three edits left in
// turn get 1, 2 and 3, and going back through the first gives it 4.
bool TForm_Config::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        const qsizetype k = numEdits.indexOf(static_cast<QLineEdit*>(watched));
        if (k >= 0 && !numEdits[k]->text().isEmpty()) signalEdits[k]->setText(QString::number(++counter_));
    }
    // Passed on so that the edit still handles the loss of focus itself.
    return QDialog::eventFilter(watched, event);
}

// Relies on an empty board: the tiles are appended, and btn_Create is enabled only in NoLayout,
// which is reached with no rooms or after clearTiles.
void TForm_Config::btn_CreateClick() {
    const int h = tileHeight();
    // The margins must come from the boxes on the screen, which are not stored until done(); the
    // copy keeps list_.Global unchanged.
    TGlobal bars = *list_.Global; // the docking as ticked now
    bars.TimeWidth = FlagValue(chk_Option->isChecked());
    bars.TimeHeight = FlagValue(chk_Time->isChecked());
    const ToolMargins m = ToolMarginsOf(bars);
    LayoutGrid g;
    g.height = h;
    g.x = sedt_X->value();
    g.y = sedt_Y->value();
    g.xd = sedt_XD->value();
    g.yd = sedt_YD->value();
    g.areaWidth = pnl_Work->width();
    // Only the bottom margin is taken off the area; left and top are handed over separately.
    g.areaHeight = pnl_Work->height() - m.bottom;
    g.freeLeft = m.left;
    g.freeTop = m.top;
    for (const QPoint& at : GenerateTilePositions(g)) addTile(at.x(), at.y(), TileWidthFor(h), h, true);
    if (chk_Index->isChecked())
        ShowInfo(QStringLiteral("같은 순서번호로 중복되거나, 순서번호를 중간에 지나쳐서 저장하면 에러가 발생하니 주의 바랍니다."));
    Lbl_Ea->setText(QStringLiteral("총수량:") + QString::number(tiles.size()));
    setState(State::Generated);
    // Locked because btn_SaveClick takes the height from the combo, which must match the tiles
    // already drawn.
    cbox_Size->setEnabled(false);
}

// Each number travels with its edit and its place counted from 1, so the message can name the
// field and the focus can go to it.
bool TForm_Config::numbersFit() {
    QVector<TypedText> typed;
    for (int k = 0; k < numEdits.size(); ++k)
        typed.append({QStringLiteral("객실번호(%1번째 칸)").arg(k + 1), numEdits[k]->text(), RoomNumberBytes, numEdits[k]});
    return TypedTextsFit(typed);
}

// Gives tile positions within pnl_Work, as showExistingRooms places them. The signal text is what
// the user sees, without the 128, and a tile without an order box reports 0.
QVector<ConfigTile> TForm_Config::typedTiles() const {
    QVector<ConfigTile> out;
    for (int k = 0; k < tiles.size(); ++k)
        out << ConfigTile{numEdits[k]->text(), signalEdits[k]->text(), orderEdits[k] ? orderEdits[k]->value() : 0,
                          tiles[k]->x(), tiles[k]->y()};
    return out;
}

// Nothing is written while a room number does not fit. Only a successful save leaves Generated;
// after it btn_Save stays off until the board is wiped and generated anew.
void TForm_Config::btn_SaveClick() {
    LayoutSettings s;
    s.height = tileHeight();
    s.x = sedt_X->value();
    s.y = sedt_Y->value();
    s.xd = sedt_XD->value();
    s.yd = sedt_YD->value();
    s.byOrder = chk_Index->isChecked();
    if (!numbersFit()) return;
    const ConfigOutcome r = SaveLayout(list_, typedTiles(), s);
    if (!r.ok) {
        ShowInfo(r.message);
        return;
    }
    setState(State::Saved);
    if (hooks_.roomsSaved) hooks_.roomsSaved(r.rooms);
}

// Ends in Existing, where this button is still enabled, so numbers can be saved repeatedly.
void TForm_Config::btn_SaveasClick() {
    if (!numbersFit()) return;
    const ConfigOutcome r = SaveNumbersOnly(list_, typedTiles());
    if (!r.ok) {
        ShowInfo(r.message);
        return;
    }
    setState(State::Existing);
}

// An empty file name means cancelled, whether it came from the hook or from the file dialog.
void TForm_Config::btn_LoadClick() {
    const QString file = hooks_.chooseFile ? hooks_.chooseFile()
                                           : QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("GDB (*.GDB *.gdb)"));
    if (file.isEmpty()) return;
    const ConfigOutcome r = CopyConfigFrom(list_, file);
    if (!r.ok) {
        ShowInfo(r.message);
        return;
    }
    // Read after the copy, so that the controls show the settings list_ holds now.
    const TGlobal& g = *list_.Global;
    cbox_Size->setCurrentIndex(int(TileHeights().indexOf(g.RHeight)));
    (g.Comport == QLatin1String("COM2") ? rbtn_Com2 : rbtn_Com1)->setChecked(true);
    chk_Option->setChecked(IsFlagOn(g.TimeWidth));
    chk_Time->setChecked(IsFlagOn(g.TimeHeight));
    showExistingRooms();
    if (hooks_.layOutToolWindows) hooks_.layOutToolWindows();
    setState(State::Copied);
    // Told last, when the copied rooms are already on the board.
    if (!r.notice.isEmpty()) ShowInfo(r.notice);
}

// Tiles are removed only after the data is gone, so a failed wipe leaves the screen as it was. A
// failed reload is told, yet the state still becomes NoLayout.
void TForm_Config::btn_InitClick() {
    if (!AskConfirm(QStringLiteral("모든 객실 설정과 영업 자료가 삭제됩니다. 초기화 하시겠습니까?"))) return;
    if (!list_.ReinitializeAll()) {
        ShowInfo(QStringLiteral("초기화하지 못했습니다. 자료는 그대로 있습니다."));
        return;
    }
    clearTiles();
    cbox_Size->setEnabled(true);
    Lbl_Ea->setText(QStringLiteral("총수량:0"));
    if (hooks_.layOutToolWindows) hooks_.layOutToolWindows();
    QString error;
    if (!ReloadBoard(list_, &error)) ShowInfo(error);
    setState(State::NoLayout);
}

void TForm_Config::btn_SignalClick() {
    if (hooks_.showSignals) hooks_.showSignals(*this);
}

// Mapped to the screen because a window laid over this one has its own coordinates.
QVector<QRect> TForm_Config::tileRects() const {
    QVector<QRect> out;
    for (const QFrame* t : tiles) out << QRect(t->mapToGlobal(QPoint(0, 0)), t->size());
    return out;
}

QRect TForm_Config::workArea() const { return QRect(pnl_Work->mapToGlobal(QPoint(0, 0)), pnl_Work->size()); }

// Every way of finishing the dialog passes through here, the X button's reject included, so
// leaving also stores port and docking.
void TForm_Config::done(int result) {
    // Windows opened over this screen (the signal trace) close with it.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isWindow()) w->close();
    const QString port = rbtn_Com1->isChecked() ? QStringLiteral("COM1") : QStringLiteral("COM2");
    if (!SavePortAndDocking(list_, port, chk_Option->isChecked(), chk_Time->isChecked()))
        ShowInfo(QStringLiteral("포트와 도구창 설정을 저장하지 못했습니다."));
    // Comes after the save attempt and runs even when that failed.
    if (hooks_.layOutToolWindows) hooks_.layOutToolWindows();
    QDialog::done(result);
}
