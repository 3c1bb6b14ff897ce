/*
 * Assembles the main window and ties it to the rooms, the signal link and the tool windows. The
 * constructor builds every widget without a room list; attachRooms supplies that list and a login
 * prompt, and showBusinessName and createToolWindows depend on it. A one-second timer ends the
 * marking of a room that the signal link started, and a one-minute timer drives the heartbeat. All
 * ways out meet in closeEvent, where closing_ tells whether the exit was already settled. The room
 * list and the link are only borrowed, and detachRooms lets go of both.
 */
#include "ui/shell/MainWindow.h"
#include "ui/admin/AboutDialog.h"
#include "core/admin/OffPeriodLog.h"
#include "platform/ProgramExit.h"
#include "ui/admin/QtLoginPrompt.h"
#include "platform/LockDown.h"
#include "core/admin/ReservedCommands.h"
#include "core/rooms/Room.h"
#include "core/signal/SignalLink.h"
#include "ui/shell/OptionsPanel.h"
#include "ui/shell/ToolPositions.h"
#include "ui/shell/ClockPanel.h"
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

MainWindow::MainWindow(Session& session, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), session_(session) {
    setWindowTitle(QStringLiteral("innboard"));
    // Without a window manager a full-screen request leaves a small window:
    // take the screen's geometry first.
    if (QScreen* s = QGuiApplication::primaryScreen()) setGeometry(s->geometry());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuPanel = new QWidget(this);
    menuPanel->setObjectName(QStringLiteral("topBar")); // its style sheet names it
    menuPanel->setFixedHeight(36);
    boardPanel = new QWidget(this);
    boardPanel->setAutoFillBackground(true);
    QPalette work = boardPanel->palette();
    work.setColor(QPalette::Window, QColor(0x34, 0x49, 0x72)); // 7489844
    boardPanel->setPalette(work);
    boardPanel->installEventFilter(this);
    layout->addWidget(menuPanel);
    layout->addWidget(boardPanel, 1);

    // The order matters: buildMenus connects buttons that buildTopBar creates. No room list exists
    // at this point, so none of the four may use one.
    buildTopBar();
    buildMenus();
    buildStatusPanel();
    buildInputPanels();
    if (!session_.localMode) configButton->hide(); // the installer's options belong to the front desk

    markTimer = new QTimer(this);
    markTimer->setInterval(1000);
    // With rooms attached the tick waits for an idle moment like the menu actions do; without them
    // it runs directly.
    connect(markTimer, &QTimer::timeout, this, [this] { roomList_ ? roomList_->runWhenIdle([this] { markTick(); }) : markTick(); });
    heartbeatTimer = new QTimer(this);
    heartbeatTimer->setInterval(60000);
    connect(heartbeatTimer, &QTimer::timeout, this, &MainWindow::heartbeat);
    // Has to come after the panels and both timers, because it uses every one of those pointers.
    nameWidgets();

    // The callback holds this window, which is why the destructor replaces it with an empty one.
    setLoginStateView([this](bool in) { loginButton->setChecked(in); });
}

// Takes back the two ways in which others could still call this window: the login callback and the
// room list's observer.
MainWindow::~MainWindow() {
    setLoginStateView({});
    detachRooms();
}

// The list is kept as a plain pointer, so detachRooms must be called before the list is destroyed.
// A login prompt set earlier through useLoginPrompt is replaced here; a different one has to be
// set afterwards.
void MainWindow::attachRooms(RoomList& rooms) {
    roomList_ = &rooms;
    rooms.setObserver(this);
    loginPrompt = std::make_unique<QtLoginPrompt>(this, &rooms);
}

// A second call, such as the destructor's after an explicit one, finds no list and changes
// nothing.
void MainWindow::detachRooms() {
    if (roomList_) roomList_->setObserver(nullptr);
    roomList_ = nullptr;
    signalLink = nullptr;
}

void MainWindow::useLoginPrompt(std::unique_ptr<LoginPrompt> prompt) { loginPrompt = std::move(prompt); }

// Needs attachRooms first, since the list is used without a test. It should also come before
// attachSignalLink, which connects the notice created here only if it already exists.
void MainWindow::showBusinessName() {
    businessNameLabel->setText(roomList_->settingsRecord->businessName);
    placeStatusPanel();
    // A database that cannot be written (or, for a remote client, read) is said once, beside the board.
    dbNotice_ = new DatabaseStateNotice(this, roomList_->connection(), [this](const QString& text) { addStatusText(text); });
}

void MainWindow::startTimers() {
    // Zero means that no room is waiting to be unmarked.
    markCountdown_ = 0;
    markTimer->start();
    heartbeatTimer->start();
}

void MainWindow::watchForUpdates() { UpdateCheck::showItemWhenHostAnswers(updateAction); }

void MainWindow::nameWidgets() {
    // Named by their role: style sheets and tests find them by these names.
    const std::pair<QObject*, const char*> names[] = {
        {menuPanel, "topBar"},           {businessNameLabel, "businessName"},     {accountButton, "reportsButton"},
        {inoutButton, "ledgersButton"},  {reservationButton, "reservationsButton"}, {extraButton, "extrasButton"},
        {loginButton, "loginButton"},     {entireButton, "allRoomsFilter"},  {finishButton, "readyRoomsFilter"},
        {dayUseButton, "dayUseFilter"},     {overnightButton, "overnightFilter"},  {outingButton, "outingFilter"},
        {cleanButton, "cleaningFilter"},  {lockMark, "filterShownMark"},   {configButton, "settingsButton"},
        {minimizeButton, "minimiseButton"}, {closeProgramButton, "closeButton"},  {accountMenu, "reportsMenu"},
        {inoutMenu, "ledgersMenu"},   {extraMenu, "extrasMenu"},       {configMenu, "settingsMenu"},
        {statusFontMenu, "statusFontMenu"},      {updateAction, "updateAction"},  {boardPanel, "workArea"},
        {statusPanel, "statusPanel"},  {statusList, "statusList"},     {statusActionLabel, "statusActionLabel"},
        {statusRoomLabel, "statusRoomLabel"}, {carPanel, "carPanel"},       {carAreaCombo, "carAreaBox"},
        {carNumberEdit, "carNumberEdit"},  {guestsPanel, "guestPanel"},      {menSpin, "menSpin"},
        {womenSpin, "womenSpin"},      {markTimer, "markTimer"},           {heartbeatTimer, "heartbeatTimer"},
        {blinkTimer, "filterBlinkTimer"},
    };
    // Every entry must exist by now, as the pointers are not tested. The names replace any set
    // earlier, and menuPanel keeps topBar because the bar's style sheet selects by it.
    for (const auto& [object, name] : names) object->setObjectName(QLatin1String(name));
}

void MainWindow::setLockDown(bool on) { if (lockDown_) lockDown_->setLock(on); }

// An empty name or a count of 0 leaves the stored value as it is, so a caller can store just one
// of the two: an empty name with 12 writes only rcount.
void MainWindow::storeRegistryValues(const QString& name, int roomCount) {
    if (!name.isEmpty()) LocalSettings::setValue(QStringLiteral("compname"), name);
    if (roomCount > 0) LocalSettings::setValue(QStringLiteral("rcount"), roomCount);
}

// A mark sets the countdown to 1 and each tick adds one, so the tenth tick reaches 11 and unmarks
// the room. The timer runs freely, so the first tick can follow the mark at once and the mark
// lasts between nine and ten seconds. A new mark in the meantime starts again at 1.
void MainWindow::markTick() {
    if (markCountdown_ <= 0) return;
    if (++markCountdown_ >= 11) {
        // The index is checked against the list because it may be negative or beyond the rooms
        // there are now.
        if (roomList_ && roomList_->markedRoom >= 0 && roomList_->markedRoom < roomList_->count())
            roomList_->roomAt(roomList_->markedRoom)->view().setMarked(false);
        markCountdown_ = 0;
    }
}

// Call it once for each link: a second call for the same link would connect the signals again and
// write each line message twice.
void MainWindow::attachSignalLink(SignalLink& link) {
    signalLink = &link;
    // The link marks the room; the one-second timer unmarks it ten seconds later.
    connect(signalLink, &SignalLink::roomMarked, this, [this](int, int) { markCountdown_ = 1; });
    // A line that goes away and comes back is told in the status list.
    connect(signalLink, &SignalLink::lineLost, this, [this](const QString&) {
        addStatusText(QStringLiteral("신호선 연결이 끊어졌습니다"));
    });
    connect(signalLink, &SignalLink::lineRestored, this, [this] { addStatusText(QStringLiteral("신호선이 다시 연결되었습니다")); });
    // The frames of a kept journal stored after an outage are said beside the board.
    if (dbNotice_) connect(signalLink, &SignalLink::keptFramesStored, dbNotice_, &DatabaseStateNotice::keptFramesStored);
}

// Needs attached rooms. Until it has run, both pointers are tested wherever they are used, so
// counting and refreshing simply do nothing.
void MainWindow::createToolWindows() {
    optionWindow = new OptionsPanel(*roomList_, this);
    timeWindow = new ClockPanel(*roomList_, this);
    optionWindow->show();
    timeWindow->show();
}

void MainWindow::refreshToolWindows() {
    if (!optionWindow || !timeWindow) return;
    optionWindow->layOut();
    optionWindow->refreshFromSettings();
    timeWindow->layOut();
    timeWindow->countAction(RoomAction::None);
}

void MainWindow::announce(Room& room, Announcement code) {
    // Without an announcer the event passes in silence.
    if (announcer_) announcer_->announce(room, code);
}

void MainWindow::countAction(RoomAction action) {
    if (timeWindow) timeWindow->countAction(action);
}

void MainWindow::countersChanged() {
    if (timeWindow) timeWindow->showCounters();
}

void MainWindow::heartbeat() { OffPeriodLog::heartbeat(session_); }

// Tag 0 shows all rooms and needs no reminder. With any other tag the mark blinks, so the operator
// can see that the board is not complete.
void MainWindow::applyFilter(int tag) {
    if (roomList_) roomList_->filterRooms(tag);
    if (tag == 0) {
        blinkTimer->stop();
        lockMark->hide();
    } else {
        lockMark->show();
        blinkTimer->start();
    }
}

// The click has already flipped the button, so it is set from the returned state; otherwise a
// refused login would leave it showing the wrong one.
void MainWindow::changeOperator() { loginButton->setChecked(loginToggleClicked(session_, *loginPrompt)); }

void MainWindow::minimizeProgram() {
    if (!passReservedRule(ReservedCommand::Minimise, session_, *loginPrompt).run) return;
    // In local mode the lock is released before the window goes down. A refused rule returns
    // earlier and leaves it in place.
    if (session_.localMode) setLockDown(false);
    showMinimized();
}

void MainWindow::closeProgram() {
    if (session_.localMode) {
        // A refusal returns before the lock is released, so the window stays just as it was.
        if (!ProgramExit::confirmExit(session_.localMode)) return; // the restart runs once the window and database are gone
        setLockDown(false);
    } else {
        setLockDown(false);
    }
    // Set before close, because closeEvent runs within that call and would otherwise ask the
    // question again.
    closing_ = true;
    close();
}

// Closes without a question or a reserved rule, for a stop that is already decided.
void MainWindow::closeForStop() {
    setLockDown(false);
    closing_ = true;
    close();
}

void MainWindow::closeEvent(QCloseEvent* e) {
    // A close that did not come through the close button asks the same question.
    if (!closing_ && startedOk_ && session_.localMode) {
        if (!ProgramExit::confirmExit(session_.localMode)) {
            // An ignored event keeps the window open, and closing_ stays false so that the next
            // attempt asks again.
            e->ignore();
            return;
        }
        setLockDown(false);
    }
    closing_ = true;
    // Positions are saved while the tool windows are still showing and the rooms are still
    // attached.
    if (session_.localMode && roomList_) saveWindowPositions();
    e->accept();
    // The tool windows are windows of their own: left open they would stand
    // on an empty screen and keep the program running.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->isWindow() && w->isVisible()) w->hide();
    // Sent last, when the positions are saved and the other windows hidden, so a receiver can
    // start taking things down.
    emit closed();
}

void MainWindow::notAvailableYet(const QString& screen) {
    showInfo(QStringLiteral("[") + screen + QStringLiteral("] 화면은 아직 준비되지 않았습니다."));
}
