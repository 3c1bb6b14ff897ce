#include "ui/shell/FormMain.h"
#include "ui/admin/FormAbout.h"
#include "core/admin/OffPeriodLog.h"
#include "platform/ProgramExit.h"
#include "ui/admin/QtLoginPrompt.h"
#include "platform/LockDown.h"
#include "core/admin/ReservedCommands.h"
#include "core/rooms/Room.h"
#include "platform/QtSoundPlayer.h"
#include "core/signal/SignalLink.h"
#include "ui/shell/ToolOption.h"
#include "ui/shell/ToolPositions.h"
#include "ui/shell/ToolTime.h"
#include "core/voice/VoiceAnnouncer.h"
#include "core/settings/RunState.h"
#include "core/base/MessageBoxes.h"
#include "core/settings/LocalSettings.h"
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

TForm_Main::TForm_Main(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint) {
    setWindowTitle(QStringLiteral("innboard"));
    // Without a window manager a full-screen request leaves a small window:
    // take the screen's geometry first.
    if (QScreen* s = QGuiApplication::primaryScreen()) setGeometry(s->geometry());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    pnl_Menu = new QWidget(this);
    pnl_Menu->setObjectName(QStringLiteral("pnl_Menu"));
    pnl_Menu->setFixedHeight(36);
    pnl_Work = new QWidget(this);
    pnl_Work->setObjectName(QStringLiteral("pnl_Work"));
    pnl_Work->setAutoFillBackground(true);
    QPalette work = pnl_Work->palette();
    work.setColor(QPalette::Window, QColor(0x34, 0x49, 0x72)); // 7489844
    pnl_Work->setPalette(work);
    pnl_Work->installEventFilter(this);
    layout->addWidget(pnl_Menu);
    layout->addWidget(pnl_Work, 1);

    buildTopBar();
    buildMenus();
    buildStatusPanel();
    buildInputPanels();

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { RoomList ? RoomList->runWhenIdle([this] { Timer1Timer(); }) : Timer1Timer(); });
    Timer60 = new QTimer(this);
    Timer60->setInterval(60000);
    connect(Timer60, &QTimer::timeout, this, &TForm_Main::Timer60Timer);

    Lock = new TdWinLock(this);
    SetLoginStateView([this](bool in) { btn_Login->setChecked(in); });
}

TForm_Main::~TForm_Main() {
    SetLoginStateView({});
    if (RoomList) RoomList->setObserver(nullptr);
    RoomList.reset(); // rooms, tiles' rooms and the database connection go before the widgets
}

void TForm_Main::SetLockDown(bool on) { if (Lock) Lock->SetLock(on); }

void TForm_Main::StoreRegistryValues(const QString& name, int roomCount) {
    if (!name.isEmpty()) LocalSettings::setValue(QStringLiteral("compname"), name);
    if (roomCount > 0) LocalSettings::setValue(QStringLiteral("rcount"), roomCount);
}

void TForm_Main::Timer1Timer() {
    if (MarkCountdown <= 0) return;
    if (++MarkCountdown >= 11) {
        if (RoomList && RoomList->MarkedRoom >= 0 && RoomList->MarkedRoom < RoomList->count())
            RoomList->Rooms(RoomList->MarkedRoom)->view().setMarked(false);
        MarkCountdown = 0;
    }
}

bool TForm_Main::OpenSignalLink() {
    Comm32 = new SignalLink(*RoomList, this);
    // The link marks the room; the one-second timer unmarks it ten seconds later.
    connect(Comm32, &SignalLink::roomMarked, this, [this](int, int) { MarkCountdown = 1; });
    // A line that goes away and comes back is told in the status list.
    connect(Comm32, &SignalLink::lineLost, this, [this](const QString&) {
        AddStatusText(QStringLiteral("신호선 연결이 끊어졌습니다"));
    });
    connect(Comm32, &SignalLink::lineRestored, this, [this] { AddStatusText(QStringLiteral("신호선이 다시 연결되었습니다")); });
    if (Comm32->open(RoomList->Global->Comport)) return true;
    // The Part's message, then what the system said about which device.
    ShowInfo(QStringLiteral("COM 포트 OPEN시 에러발생!\r\n프로그램이 중복실행 되어졌습니다.\r\n") + Comm32->device() +
             QStringLiteral(": ") + Comm32->errorText());
    return false;
}

void TForm_Main::CreateVoice() {
    Sound = new QtSoundPlayer(this);
    try {
        Player = std::make_unique<TWMAPlayer>(ProgramDir, Sound);
    } catch (const std::exception& e) {
        // Without its sound lists the board still works, silently.
        ShowInfo(QStringLiteral("음성 안내 파일을 읽지 못했습니다. 음성 없이 실행합니다.\n\n") + QString::fromUtf8(e.what()));
    }
}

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
    timeWindow->CountAction(0);
}

void TForm_Main::announce(TRoom& room, int code) {
    if (Player) Player->Announce(room, code);
}

void TForm_Main::countAction(int action) {
    if (timeWindow) timeWindow->CountAction(action);
}

void TForm_Main::countersChanged() {
    if (timeWindow) timeWindow->ShowCounters();
}

void TForm_Main::Timer60Timer() { OffPeriodLog::Heartbeat(); }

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

void TForm_Main::btn_LoginClick() { btn_Login->setChecked(LoginToggleClicked(*loginPrompt)); }

void TForm_Main::bbtn_MinimizeClick() {
    if (!PassReservedRule(ReservedCommand::Minimise, *loginPrompt).run) return;
    if (LocalMode) SetLockDown(false);
    showMinimized();
}

void TForm_Main::bbtn_CloseClick() {
    if (LocalMode) {
        if (!ProgramExit::ConfirmExit()) return; // the restart runs once the window and database are gone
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
    if (!closing_ && startedOk_ && LocalMode) {
        if (!ProgramExit::ConfirmExit()) {
            e->ignore();
            return;
        }
        SetLockDown(false);
    }
    closing_ = true;
    if (LocalMode && RoomList) saveWindowPositions();
    e->accept();
    // The tool windows are windows of their own: left open they would stand
    // on an empty screen and keep the program running.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->isWindow() && w->isVisible()) w->hide();
    emit closed();
}

void TForm_Main::NotAvailableYet(const QString& screen) {
    ShowInfo(QStringLiteral("[") + screen + QStringLiteral("] 화면은 아직 준비되지 않았습니다."));
}
