#include "app/DeskApplication.h"
#include "core/admin/OffPeriodLog.h"
#include "core/base/MessageBoxes.h"
#include "core/remote/DatabaseReach.h"
#include "core/remote/RemoteFollower.h"
#include "core/rooms/RoomList.h"
#include "core/settings/LocalSettings.h"
#include "core/signal/SignalLink.h"
#include "core/startup/StartupLoading.h"
#include "core/voice/VoiceAnnouncer.h"
#include "platform/LockDown.h"
#include "platform/QtSoundPlayer.h"
#include "ui/remote/StartupProgressWindow.h"
#include "ui/shell/MainWindow.h"
#include <QCoreApplication>
#include <QTimer>

namespace {
QString loadFailureText(const LoadError& e) {
    return e.detail.isEmpty() ? e.message : e.message + QStringLiteral("\n\n") + e.detail;
}
}

DeskApplication::DeskApplication(Session session) : session_(std::move(session)) {
    if (session_.programFolder.isEmpty()) session_.programFolder = QCoreApplication::applicationDirPath() + u'/';
    window_ = std::make_unique<MainWindow>(session_);
    lockDown_ = std::make_unique<LockDown>(window_.get());
    window_->useLockDown(lockDown_.get());
}

DeskApplication::~DeskApplication() {
    dropRooms();
    window_->useLockDown(nullptr);
    lockDown_.reset();
    window_.reset();
}

void DeskApplication::dropRooms() {
    // What reads the rooms goes first, then the rooms with their database
    // connection, while the window (and the tiles the rooms point to) stays.
    window_->useAnnouncer(nullptr);
    window_->detachRooms();
    follower_.reset();
    signalLink_.reset();
    rooms_.reset();
    announcer_.reset();
    sound_.reset();
}

bool DeskApplication::start() { return session_.localMode ? startLocal() : startRemote(); }

bool DeskApplication::startLocal() {
    window_->setStartedOk(false);
    window_->setLockDown(true);
    rooms_ = std::make_unique<RoomList>(QString(), session_.programFolder);
    rooms_->useSession(session_);
    rooms_->useLookups(lookups_);
    window_->attachRooms(*rooms_);
    try {
        loadForStartup(*rooms_, true);
    } catch (const LoadError& e) {
        // The later steps depend on what failed to load: tell and end. The
        // room list goes before the message, so that no minute of it runs
        // while the message waits for the operator.
        window_->setLockDown(false);
        dropRooms();
        showInfo(loadFailureText(e));
        return false;
    }
    createAnnouncer();
    window_->showBusinessName();
    openSignalLink(); // without the port the board runs on, without room signals
    OffPeriodLog::recordAtStartup(*rooms_);
    window_->startTimers();
    QTimer::singleShot(0, window_.get(), &MainWindow::heartbeat); // the first heartbeat at once
    window_->createToolWindows();
    window_->watchForUpdates();
    window_->setStartedOk(true);
    return true;
}

bool DeskApplication::startRemote() {
    window_->setStartedOk(false);
    const RemoteAddress address = parseRemoteAddress(session_.remote.host);
    StartupProgressWindow progress;
    progress.show();
    auto fail = [&](const QString& message) {
        progress.close();
        showInfo(message);
        return false;
    };
    if (!address.valid()) return fail(QStringLiteral("업소에 설치된 컴퓨터에 연결 할 수 없습니다.\n\n") + session_.remote.host);

    DatabaseReach::Result reach =
        DatabaseReach::open(address, session_.remote.dataFolder, LocalSettings::databaseUser(), LocalSettings::databasePassword(),
                            [&progress](const QString& text) { progress.setProgress(5, text); });
    if (!reach.db) return fail(reach.message);

    progress.setProgress(10, QStringLiteral("기본 데이터 읽는 중..."));
    rooms_ = std::make_unique<RoomList>(std::move(reach.db), session_.programFolder);
    rooms_->useSession(session_);
    rooms_->useLookups(lookups_);
    window_->attachRooms(*rooms_);
    try {
        loadForStartup(*rooms_, true, [&progress](int percent, const QString& text) { progress.setProgress(percent, text); });
    } catch (const LoadError& e) {
        dropRooms();
        return fail(loadFailureText(e));
    }
    createAnnouncer();
    window_->showBusinessName(); // a failed read after a notice is said once; the connection is made anew
    window_->startTimers();

    progress.setProgress(65, QStringLiteral("윈도우 데이터 읽는 중..."));
    window_->createToolWindows();

    progress.setProgress(90, QStringLiteral("이벤트 등록중..."));
    follower_ = std::make_unique<RemoteFollower>(*rooms_, address.host, LocalSettings::noticePort());
    MainWindow* window = window_.get();
    QObject::connect(follower_.get(), &RemoteFollower::roomMarked, window, [window](int) { window->markRoomsBriefly(); });
    QObject::connect(follower_.get(), &RemoteFollower::linkLost, window, [window] {
        window->addStatusText(QStringLiteral("업소 컴퓨터와의 연결이 끊어졌습니다. 다시 연결하는 중입니다"));
    });
    QObject::connect(follower_.get(), &RemoteFollower::linkRestored, window, [window] {
        window->addStatusText(QStringLiteral("업소 컴퓨터와 다시 연결되었습니다. 모든 객실을 다시 읽었습니다"));
    });
    follower_->open();

    progress.close();
    window_->setStartedOk(true);
    return true;
}

void DeskApplication::createAnnouncer() {
    sound_ = std::make_unique<QtSoundPlayer>();
    try {
        announcer_ = std::make_unique<VoiceAnnouncer>(session_.programFolder, sound_.get());
    } catch (const std::exception& e) {
        // Without its sound lists the board still works, silently.
        showInfo(QStringLiteral("음성 안내 파일을 읽지 못했습니다. 음성 없이 실행합니다.\n\n") + QString::fromUtf8(e.what()));
    }
    window_->useAnnouncer(announcer_.get());
}

void DeskApplication::openSignalLink() {
    signalLink_ = std::make_unique<SignalLink>(*rooms_);
    window_->attachSignalLink(*signalLink_);
    if (signalLink_->open(rooms_->settingsRecord->serialPort)) return;
    // The controllers' port is taken or missing: what the system said about which device follows.
    showInfo(QStringLiteral("COM 포트 OPEN시 에러발생!\r\n프로그램이 중복실행 되어졌습니다.\r\n") + signalLink_->device() +
             QStringLiteral(": ") + signalLink_->errorText());
}
