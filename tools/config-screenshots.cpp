// innboard-config-screenshots [OUTDIR]: on a scratch database without rooms,
// opens the installer's screen offscreen, lays out a new board of 30 rooms
// with their numbers and signals, saves it, and pictures the screen and then
// the main window that shows the new rooms (OUTDIR: docs/ of the sources).
#include "screenshots/Shots.h"
#include "app/DeskApplication.h"
#include "core/db/Schema.h"
#include "core/settings/LocalSettings.h"
#include "core/settings/Session.h"
#include "ui/config/BoardLayoutDialog.h"
#include "ui/shell/MainWindow.h"
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QFrame>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
    QTemporaryDir dir;
    Shots::prepareEnvironment(dir);
    QApplication app(argc, argv);
    const QString out = Shots::outputFolder(argc, argv);
    LocalSettings::setValue(QStringLiteral("system/lockdown"), false);
    LocalSettings::setValue(QStringLiteral("serial/COM1"), QStringLiteral("/nonexistent"));
    Shots::prepareProgramFolder(dir, Shots::Images | Shots::Sounds);
    DeskApplication desk(Session{true, Shots::ProgramFolder});
    MainWindow& w = desk.mainWindow();
    desk.startLocal();
    w.setGeometry(0, 0, 1280, 800);
    w.show();
    QApplication::processEvents();

    BoardLayoutDialog f(&w, *w.roomList());
    f.sizeCombo->setCurrentText(QStringLiteral("120"));
    f.show();
    QApplication::processEvents();
    f.createBoard();
    for (int k = 0; k < 30 && k < f.tiles.size(); ++k) {
        f.numEdits[k]->setText(QString::number(k < 15 ? 201 + k : 301 + k - 15));
        QFocusEvent leave(QEvent::FocusOut);
        QApplication::sendEvent(f.numEdits[k], &leave);
    }
    QApplication::processEvents();
    QDir().mkpath(out);
    f.grab().save(out + QStringLiteral("/config-window.png"));
    f.saveEntry();
    f.hide();
    QApplication::processEvents();
    w.grab().save(out + QStringLiteral("/config-new-board.png"));
    printf("%d rooms on the board; saved config-window.png and config-new-board.png in %s\n", w.roomList()->count(),
           qPrintable(out));
    return 0;
}
