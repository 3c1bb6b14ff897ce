// Program entry: the mode from the first argument, the splash, the main window.
#include "platform/ProgramExit.h"
#include "ui/shell/FormMain.h"
#include "core/settings/RunState.h"
#include "core/base/MessageBoxes.h"
#include "app/FormSplash.h"
#include "app/LocalStartup.h"
#include "core/rooms/RoomChangeNotice.h"
#include "platform/RelayNotifier.h"
#include "platform/QtMessageBoxes.h"
#include <QApplication>

int main(int argc, char** argv) {
    // The screens are laid out in pixels for a fixed 96-DPI look.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("innboard"));
    QtMessageBoxes boxes;
    MessageBoxes::install(&boxes);
    RoomChangeNotice::install(&RelayNotifier::notifyRoomChanged);

    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    LocalMode = mode.isEmpty(); // any non-empty argument means remote client mode
    if (!LocalMode) {
        ShowInfo(QStringLiteral("원격 접속 모드는 아직 준비되지 않았습니다."));
        return 1;
    }

    {
        TForm_Splash splash(LocalMode);
        if (splash.exec() != QDialog::Accepted) return 0;
    }

    int rc = 0;
    {
        TForm_Main main;
        if (!RunLocalStartup(main)) return 1;
        main.show();
        rc = app.exec();
    } // the window has saved its settings and the database is detached
    MessageBoxes::install(nullptr);
    ProgramExit::RunPendingRestart();
    return rc;
}
