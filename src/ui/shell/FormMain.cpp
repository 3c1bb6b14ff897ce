/*
 * Runs the board's window: it builds the widgets, passes room events on to the tool windows and
 * the announcer, and controls how the program is minimised and closed. The rooms, signal link,
 * lock-down and announcer are borrowed pointers that may be null, so several methods do nothing
 * until the matching start-up step has run. MarkCountdown links the places that mark a room with
 * the timer that unmarks it. closing_ links the close commands with closeEvent(), so a confirmed
 * close is not questioned twice.
 */
#include "ui/shell/FormMain.h"
#include "ui/admin/FormAbout.h"
#include "core/admin/OffPeriodLog.h"
#include "platform/ProgramExit.h"
#include "ui/admin/QtLoginPrompt.h"
#include "platform/LockDown.h"
#include "core/admin/ReservedCommands.h"
#include "core/rooms/Room.h"
#include "core/signal/SignalLink.h"
#include "ui/shell/ToolOption.h"
#include "ui/shell/ToolPositions.h"
#include "ui/shell/ToolTime.h"
#include "core/voice/VoiceAnnouncer.h"
#include "core/settings/Session.h"
#include "ui/shell/DatabaseStateNotice.h"
#include "ui/update/UpdateCheck.h"
#include "core/base/MessageBoxes.h"
#include "core/settings/LocalSettings.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSpinBox>
#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

// Builds everything but starts neither Timer1 nor Timer60; startTimers() does that once the rooms
// are attached. The build steps come before nameWidgets(), which uses the widgets they make.
TForm_Main::TForm_Main(Session& session, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), session_(session) {
    setWindowTitle(QStringLiteral("innboard"));
    // Without a window manager a full-screen request leaves a small window:
    // take the screen's geometry first.
    if (QScreen* s = QGuiApplication::primaryScreen()) setGeometry(s->geometry());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    pnl_Menu = new QWidget(this);
    pnl_Menu->setObjectName(QStringLiteral("topBar")); // its style sheet names it
    pnl_Menu->setFixedHeight(36);
    pnl_Work = new QWidget(this);
    pnl_Work->setAutoFillBackground(true);
    QPalette work = pnl_Work->palette();
    // The decimal is 0x724934, with blue in the high byte and red in the low one, hence the
    // reversed order of the three parts here.
    work.setColor(QPalette::Window, QColor(0x34, 0x49, 0x72)); // 7489844
    pnl_Work->setPalette(work);
    pnl_Work->installEventFilter(this);
    layout->addWidget(pnl_Menu);
    layout->addWidget(pnl_Work, 1);

    buildTopBar();
    buildMenus();
    buildStatusPanel();
    buildInputPanels();
    if (!session_.localMode) bbtn_Config->hide(); // the installer's options belong to the front desk

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    // RoomList is tested at each tick, not when connecting, because rooms are attached later and
    // may be detached again. With a list, the tick is handed to its runWhenIdle; without one it
    // runs directly.
    connect(Timer1, &QTimer::timeout, this, [this] { RoomList ? RoomList->runWhenIdle([this] { Timer1Timer(); }) : Timer1Timer(); });
    Timer60 = new QTimer(this);
    Timer60->setInterval(60000);
    connect(Timer60, &QTimer::timeout, this, &TForm_Main::Timer60Timer);
    nameWidgets();

    // The callback captures this window, so the destructor has to replace it with an empty one.
    SetLoginStateView([this](bool in) { btn_Login->setChecked(in); });
}

// Both the login state callback and the room list hold a pointer to this window; they are cleared
// here so that neither calls into a destroyed object.
TForm_Main::~TForm_Main() {
    SetLoginStateView({});
    detachRooms();
}

// The list is borrowed: it must stay alive until detachRooms() or the destructor has taken the
// observer off it. A prompt set earlier is replaced.
void TForm_Main::attachRooms(TRoomList& rooms) {
    RoomList = &rooms;
    rooms.setObserver(this);
    loginPrompt = std::make_unique<QtLoginPrompt>(this, &rooms);
}

// Calling this again does no harm: the list is already null, so no observer is touched.
void TForm_Main::detachRooms() {
    if (RoomList) RoomList->setObserver(nullptr);
    RoomList = nullptr;
    Comm32 = nullptr;
}

// Call it after attachRooms(), which would otherwise overwrite the given prompt with the real
// dialog.
void TForm_Main::useLoginPrompt(std::unique_ptr<LoginPrompt> prompt) { loginPrompt = std::move(prompt); }

// Needs attached rooms, since the name and the connection come from them. Call it before
// attachSignalLink(), which connects to the notice only if it already exists.
void TForm_Main::showBusinessName() {
    lbl_CName->setText(RoomList->Global->RName);
    PlaceStatusPanel();
    // A database that cannot be written (or, for a remote client, read) is said once, beside the board.
    dbNotice_ = new DatabaseStateNotice(this, RoomList->connection(), [this](const QString& text) { AddStatusText(text); });
}

void TForm_Main::startTimers() {
    // Drops a countdown begun earlier, so markRoomsBriefly() has to come after this call to take
    // effect.
    MarkCountdown = 0;
    Timer1->start();
    Timer60->start();
}

void TForm_Main::watchForUpdates() { UpdateCheck::ShowItemWhenHostAnswers(mitem_Update); }

void TForm_Main::nameWidgets() {
    // Named by their role: style sheets and tests find them by these names.
    const std::pair<QObject*, const char*> names[] = {
        {pnl_Menu, "topBar"},           {lbl_CName, "businessName"},     {bbtn_account, "reportsButton"},
        {bbtn_Inout, "ledgersButton"},  {bbtn_Reserve, "reservationsButton"}, {RzBmpButton7, "extrasButton"},
        {btn_Login, "loginButton"},     {btn_Entire, "allRoomsFilter"},  {btn_Finish, "readyRoomsFilter"},
        {btn_Rest, "dayUseFilter"},     {btn_Sleep, "overnightFilter"},  {btn_Outing, "outingFilter"},
        {btn_Clean, "cleaningFilter"},  {RzLabel1, "filterShownMark"},   {bbtn_Config, "settingsButton"},
        {bbtn_Minimize, "minimiseButton"}, {bbtn_Close, "closeButton"},  {pmenu_Account, "reportsMenu"},
        {pmenu_InOut, "ledgersMenu"},   {pmenu_Add, "extrasMenu"},       {pmenu_Config, "settingsMenu"},
        {pMenu, "statusFontMenu"},      {mitem_Update, "updateAction"},  {pnl_Work, "workArea"},
        {Panel_Status, "statusPanel"},  {LBox_Status, "statusList"},     {Label_Action, "statusActionLabel"},
        {Label_RNum, "statusRoomLabel"}, {pnl_Carnum, "carPanel"},       {cbox_Cararea, "carAreaBox"},
        {edt_CarNum, "carNumberEdit"},  {pnl_Person, "guestPanel"},      {spin_Man, "menSpin"},
        {spin_Woman, "womenSpin"},      {Timer1, "markTimer"},           {Timer60, "heartbeatTimer"},
        {blinkTimer, "filterBlinkTimer"},
    };
    // The pointers are used without a null test, so a widget added to the table must be created
    // before nameWidgets() runs.
    for (const auto& [object, name] : names) object->setObjectName(QLatin1String(name));
}

void TForm_Main::SetLockDown(bool on) { if (Lock) Lock->SetLock(on); }

// An empty name or a count of zero or less leaves the stored value as it was, so either can be
// saved alone.
void TForm_Main::StoreRegistryValues(const QString& name, int roomCount) {
    if (!name.isEmpty()) LocalSettings::setValue(QStringLiteral("compname"), name);
    if (roomCount > 0) LocalSettings::setValue(QStringLiteral("rcount"), roomCount);
}

// Counts up, with 0 meaning that nothing is waiting. A mark sets 1, the first tick makes it 2 and
// the tenth 11, which unmarks the room and returns to 0. A new mark in between sets 1 again and so
// restarts the ten seconds.
void TForm_Main::Timer1Timer() {
    if (MarkCountdown <= 0) return;
    if (++MarkCountdown >= 11) {
        // The marked index may be negative or beyond the list, for instance when no room is
        // marked; the countdown still ends.
        if (RoomList && RoomList->MarkedRoom >= 0 && RoomList->MarkedRoom < RoomList->count())
            RoomList->Rooms(RoomList->MarkedRoom)->view().setMarked(false);
        MarkCountdown = 0;
    }
}

void TForm_Main::attachSignalLink(SignalLink& link) {
    Comm32 = &link;
    // The link marks the room; the one-second timer unmarks it ten seconds later.
    connect(Comm32, &SignalLink::roomMarked, this, [this](int, int) { MarkCountdown = 1; });
    // A line that goes away and comes back is told in the status list.
    connect(Comm32, &SignalLink::lineLost, this, [this](const QString&) {
        AddStatusText(QStringLiteral("신호선 연결이 끊어졌습니다"));
    });
    connect(Comm32, &SignalLink::lineRestored, this, [this] { AddStatusText(QStringLiteral("신호선이 다시 연결되었습니다")); });
    // The frames of a kept journal stored after an outage are said beside the board.
    if (dbNotice_) connect(Comm32, &SignalLink::keptFramesStored, dbNotice_, &DatabaseStateNotice::keptFramesStored);
}

// Needs attached rooms, as both windows take a reference to the list. Being children of this
// window, they are deleted with it.
void TForm_Main::CreateToolWindows() {
    optionWindow = new TTool_Option(*RoomList, this);
    timeWindow = new TTool_Time(*RoomList, this);
    optionWindow->show();
    timeWindow->show();
}

void TForm_Main::RefreshToolWindows() {
    if (!optionWindow || !timeWindow) return;
    optionWindow->LayOut();
    optionWindow->RefreshFromSettings();
    timeWindow->LayOut();
    // Action 0 follows the new layout, so the counters are worked out again from the refreshed
    // settings.
    timeWindow->CountAction(0);
}

void TForm_Main::announce(TRoom& room, int code) {
    if (Player) Player->Announce(room, code);
}

void TForm_Main::countAction(int action) {
    // Rooms can report before CreateToolWindows() has run; such a report is dropped here.
    if (timeWindow) timeWindow->CountAction(action);
}

void TForm_Main::countersChanged() {
    if (timeWindow) timeWindow->ShowCounters();
}

void TForm_Main::Timer60Timer() { OffPeriodLog::Heartbeat(session_); }

// Tag 0 is the unfiltered board, which needs no mark. Any other tag shows the mark and starts the
// blink timer, or restarts its interval if it is already running.
void TForm_Main::FilterClick(int tag) {
    if (RoomList) RoomList->FilterRooms(tag);
    if (tag == 0) {
        blinkTimer->stop();
        RzLabel1->hide();
    } else {
        RzLabel1->show();
        blinkTimer->start();
    }
}

// The button is set to the returned login state, whatever the click itself did to it, so a
// cancelled login cannot leave it looking pressed.
void TForm_Main::btn_LoginClick() { btn_Login->setChecked(LoginToggleClicked(session_, *loginPrompt)); }

void TForm_Main::bbtn_MinimizeClick() {
    // When the rule does not let the command run, the window and the lock-down stay as they are.
    if (!PassReservedRule(ReservedCommand::Minimise, session_, *loginPrompt).run) return;
    if (session_.localMode) SetLockDown(false);
    showMinimized();
}

// In local mode a refused question leaves everything untouched, lock-down included. Otherwise
// lock-down goes off first, and closing_ is set before close() so that closeEvent() does not ask
// again.
void TForm_Main::bbtn_CloseClick() {
    if (session_.localMode) {
        if (!ProgramExit::ConfirmExit(session_.localMode)) return; // the restart runs once the window and database are gone
        SetLockDown(false);
    } else {
        SetLockDown(false);
    }
    closing_ = true;
    close();
}

void TForm_Main::CloseForStop() {
    SetLockDown(false);
    closing_ = true;
    close();
}

void TForm_Main::closeEvent(QCloseEvent* e) {
    // A close that did not come through the close button asks the same question.
    if (!closing_ && startedOk_ && session_.localMode) {
        if (!ProgramExit::ConfirmExit(session_.localMode)) {
            e->ignore();
            return;
        }
        SetLockDown(false);
    }
    closing_ = true;
    // Done before the loop below hides the tool windows, and only with rooms attached.
    if (session_.localMode && RoomList) saveWindowPositions();
    e->accept();
    // The tool windows are windows of their own: left open they would stand
    // on an empty screen and keep the program running.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->isWindow() && w->isVisible()) w->hide();
    // Comes last, and only for an accepted close, so the listener can end the program with no
    // window left showing.
    emit closed();
}

void TForm_Main::NotAvailableYet(const QString& screen) {
    ShowInfo(QStringLiteral("[") + screen + QStringLiteral("] 화면은 아직 준비되지 않았습니다."));
}
