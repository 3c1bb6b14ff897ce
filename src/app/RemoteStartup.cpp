/*
 * Brings the board up against a database on another machine, in steps that each need the one
 * before: address, connection, room list, widgets, change notices. The opened connection moves
 * into the room list, which the later steps read from. A bad address, a refused connection or a
 * failed load leaves through one lambda, and startedOk_ turns true only at the very end.
 */
#include "app/RemoteStartup.h"
#include "core/base/MessageBoxes.h"
#include "core/remote/DatabaseReach.h"
#include "core/remote/RemoteFollower.h"
#include "core/rooms/RoomList.h"
#include "core/settings/LocalSettings.h"
#include "core/settings/RunState.h"
#include "ui/admin/QtLoginPrompt.h"
#include "ui/remote/FormProgress.h"
#include "ui/shell/DatabaseStateNotice.h"
#include "ui/shell/FormMain.h"
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

bool RunRemoteStartup(TForm_Main& form) {
    form.startedOk_ = false;
    if (ProgramDir.isEmpty()) ProgramDir = QCoreApplication::applicationDirPath() + u'/';
    const RemoteAddress address = ParseRemoteAddress(RemoteHost);
    TForm_Progress progress;
    progress.show();
    // Closes the progress window before the message opens, so the two never stand on screen
    // together. It returns false so that a caller can write "return fail(...)" in one step.
    auto fail = [&](const QString& message) {
        progress.close();
        ShowInfo(message);
        return false;
    };
    if (!address.valid()) return fail(QStringLiteral("업소에 설치된 컴퓨터에 연결 할 수 없습니다.\n\n") + RemoteHost);

    DatabaseReach::Result reach =
        DatabaseReach::Open(address, RemoteDataDir, LocalSettings::databaseUser(), LocalSettings::databasePassword(),
                            [&progress](const QString& text) { progress.SetProgress(5, text); });
    if (!reach.db) return fail(reach.message);

    progress.SetProgress(10, QStringLiteral("기본 데이터 읽는 중..."));
    // The room list takes over the connection here; reach.db is empty afterwards, so later code
    // goes through connection().
    form.RoomList = std::make_unique<TRoomList>(std::move(reach.db), ProgramDir);
    form.RoomList->setObserver(&form);
    form.loginPrompt = std::make_unique<QtLoginPrompt>(&form, form.RoomList.get());
    try {
        form.RoomList->LoadAll(true, [&progress](int percent, const QString& text) { progress.SetProgress(percent, text); });
    } catch (const LoadError& e) {
        // The form stops observing before the list is destroyed, so no callback reaches it from a
        // half-dismantled list.
        form.RoomList->setObserver(nullptr);
        form.RoomList.reset();
        return fail(e.detail.isEmpty() ? e.message : e.message + QStringLiteral("\n\n") + e.detail);
    }
    form.CreateVoice();
    form.lbl_CName->setText(form.RoomList->Global->RName);
    form.PlaceStatusPanel();
    form.MarkCountdown = 0;
    form.Timer1->start();
    form.Timer60->start();

    progress.SetProgress(65, QStringLiteral("윈도우 데이터 읽는 중..."));
    form.CreateToolWindows();
    form.bbtn_Config->hide();

    progress.SetProgress(90, QStringLiteral("이벤트 등록중..."));
    // Created only after the load, because it works on the filled room list. Its signals are
    // connected before open(), so that nothing it reports from the first moment on is missed.
    auto* follower = new RemoteFollower(*form.RoomList, address.host, LocalSettings::noticePort());
    QObject::connect(follower, &RemoteFollower::roomMarked, &form, [&form](int) { form.MarkCountdown = 1; });
    QObject::connect(follower, &RemoteFollower::linkLost, &form,
                     [&form] { form.AddStatusText(QStringLiteral("업소 컴퓨터와의 연결이 끊어졌습니다. 다시 연결하는 중입니다")); });
    QObject::connect(follower, &RemoteFollower::linkRestored, &form,
                     [&form] { form.AddStatusText(QStringLiteral("업소 컴퓨터와 다시 연결되었습니다. 모든 객실을 다시 읽었습니다")); });
    follower->open();
    // A read that fails because the business database is gone is said once;
    // the connection is made anew by itself and every room read again.
    new DatabaseStateNotice(&form, form.RoomList->connection(), [&form](const QString& text) { form.AddStatusText(text); });

    progress.close();
    form.startedOk_ = true;
    return true;
}
