#include "app/LocalStartup.h"
#include "core/admin/OffPeriodLog.h"
#include "ui/admin/QtLoginPrompt.h"
#include "ui/shell/DatabaseStateNotice.h"
#include "ui/shell/FormMain.h"
#include "core/signal/SignalLink.h"
#include "ui/update/UpdateCheck.h"
#include "core/settings/RunState.h"
#include "core/base/MessageBoxes.h"
#include "core/rooms/RoomList.h"
#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

bool RunLocalStartup(TForm_Main& form) {
    form.startedOk_ = false;
    if (ProgramDir.isEmpty()) ProgramDir = QCoreApplication::applicationDirPath() + u'/'; // tests set their own
    form.SetLockDown(true);
    form.RoomList = std::make_unique<TRoomList>(QString(), ProgramDir);
    form.RoomList->setObserver(&form);
    form.loginPrompt = std::make_unique<QtLoginPrompt>(&form, form.RoomList.get());
    try {
        form.RoomList->LoadAll(true);
    } catch (const LoadError& e) {
        // The later steps depend on what failed to load: tell and end. The
        // room list goes before the message, so that no minute of it runs
        // while the message waits for the operator.
        form.SetLockDown(false);
        form.RoomList->setObserver(nullptr);
        form.RoomList.reset();
        ShowInfo(e.detail.isEmpty() ? e.message : e.message + QStringLiteral("\n\n") + e.detail);
        return false;
    }
    form.CreateVoice();
    form.lbl_CName->setText(form.RoomList->Global->RName);
    form.PlaceStatusPanel();
    // A database that cannot be written is said once, beside the board.
    auto* dbNotice = new DatabaseStateNotice(&form, form.RoomList->connection(),
                                             [&form](const QString& text) { form.AddStatusText(text); });
    form.OpenSignalLink(); // without the port the board runs on, without room signals
    QObject::connect(form.Comm32, &SignalLink::keptFramesStored, dbNotice, &DatabaseStateNotice::keptFramesStored);
    OffPeriodLog::RecordAtStartup(*form.RoomList);
    form.MarkCountdown = 0;
    form.Timer1->start();
    form.Timer60->start();
    QTimer::singleShot(0, &form, &TForm_Main::Timer60Timer); // the first heartbeat at once
    form.CreateToolWindows();
    UpdateCheck::ShowItemWhenHostAnswers(form.mitem_Update);
    form.startedOk_ = true;
    return true;
}
