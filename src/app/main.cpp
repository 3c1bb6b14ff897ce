// Program entry: the mode from the first argument, the splash, the main window.
#include "platform/ProgramExit.h"
#include "ui/shell/MainWindow.h"
#include "core/settings/Session.h"
#include "core/base/MessageBoxes.h"
#include "app/SplashDialog.h"
#include "app/DeskApplication.h"
#include "app/ScriptedClose.h"
#include "ui/remote/SplashLogin.h"
#include "core/rooms/RoomChangeNotice.h"
#include "platform/RelayNotifier.h"
#include "platform/QtMessageBoxes.h"
#include "platform/QtTranslations.h"
#include "platform/StopSignals.h"
#include "core/settings/LocalSettings.h"
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

int main(int argc, char** argv) {
    // Before any thread exists: every later thread inherits the blocked
    // SIGTERM, SIGINT and SIGHUP, which only our own waiting thread takes.
    StopSignals::install();
    // The screens are laid out in pixels for a fixed 96-DPI look.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("innboard"));
    QtTranslations::installKorean(app); // Qt's buttons and dialogs in Korean
    QtMessageBoxes boxes;
    MessageBoxes::install(&boxes);
    RoomChangeNotice::install(&RelayNotifier::notifyRoomChanged);

    // A settings file that is there but cannot be read must not be replaced
    // by defaults (lock-down on, reboot on close, no database host): say so
    // and end without touching it.
    // The previous version, kept by every save, is offered when there is one.
    if (const QString unreadable = LocalSettings::unreadableReason(); !unreadable.isEmpty()) {
        const QString file = LocalSettings::filePath();
        fprintf(stderr, "innboard: cannot read the settings file %s: %s\n", qPrintable(file), qPrintable(unreadable));
        const QString told = QStringLiteral("설정 파일을 읽을 수 없습니다.\n\n") + file + u'\n' + unreadable;
        const bool restored =
            LocalSettings::backupUsable() &&
            askConfirm(told + QStringLiteral("\n\n이전에 저장된 설정(") + LocalSettings::backupPath() +
                       QStringLiteral(")으로 되돌리고 시작하시겠습니까?\n취소하면 아무것도 바꾸지 않고 프로그램을 종료합니다.")) &&
            LocalSettings::restoreBackup();
        if (!restored) {
            if (!LocalSettings::backupUsable())
                showInfo(told + QStringLiteral("\n\n백업 파일이 없어 아무것도 바꾸지 않고 프로그램을 종료합니다."));
            MessageBoxes::install(nullptr);
            return 1;
        }
    }

    // The relay of this installation listens where its settings say (the same settings folder).
    RelayNotifier::setServerName(LocalSettings::relaySocket());

    // A stop signal closes whatever is open (dialogs first, then the main
    // window as in remote mode) and ends the event loop; exit code 0.
    QPointer<MainWindow> running;
    StopSignals::arm([&running](int signal) {
        fprintf(stderr, "innboard: %s received: closing\n", strsignal(signal));
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->reject();
        if (running) running->closeForStop();
        QCoreApplication::exit(0);
    });

    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    Session session;
    session.localMode = mode.isEmpty(); // any non-empty argument means remote client mode

    {
        SplashDialog splash(session.localMode, session.programFolder);
        // Remote client mode: without the network or the directory service the program ends here.
        if (!session.localMode && !splash.remoteLogin->prepare()) {
            MessageBoxes::install(nullptr);
            return 1;
        }
        if (splash.exec() != QDialog::Accepted || StopSignals::received()) return 0;
        if (!session.localMode) session.remote = splash.remoteLogin->target();
    }

    int rc = 0;
    {
        DeskApplication desk(session);
        MainWindow& main = desk.mainWindow();
        running = &main;
        // Closing the board ends the program, whatever other window is open.
        QObject::connect(&main, &MainWindow::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
        if (session.localMode && !desk.startLocal()) return 1;
        if (!session.localMode && !desk.startRemote()) {
            // A database attach given up after its time bound may still wait
            // inside the client library: leave without its exit handlers.
            fflush(nullptr);
            ::_exit(1);
        }
        main.show();
        armScriptedClose(main);
        // A stop that came during the start-up (inside a message box's loop) has closed the window already.
        if (!StopSignals::received()) rc = app.exec();
    } // the window has saved its settings and the database is detached (the desk is gone)
    MessageBoxes::install(nullptr);
    if (StopSignals::received()) {
        fprintf(stderr, "innboard: stopped in order\n");
        fflush(nullptr);
        // Settings saved and the database detached: no restart command, and
        // none of the database client's exit-time shutdown, which can wait
        // on its own signal-woken threads.
        ::_exit(0);
    }
    StopSignals::releaseForChildren(); // the restart command starts with the signals as usual
    ProgramExit::runPendingRestart();
    return rc;
}
