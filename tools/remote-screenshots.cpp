// innboard-remote-screenshots [OUTDIR]: the splash of remote client mode with
// its login fields, and the client start-up's progress window, drawn
// offscreen (OUTDIR: docs/ of the sources). Pictures for people to look at.
#include "app/SplashDialog.h"
#include "core/settings/LocalSettings.h"
#include "ui/remote/StartupProgressWindow.h"
#include "ui/remote/SplashLogin.h"
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QTemporaryDir config; // no settings of this computer are read or written
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("NanumGothic"), 9));
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(INNBOARD_SOURCE_DIR "/docs");

    LocalSettings::setValue(QStringLiteral("id"), QStringLiteral("MOTEL7"));
    SplashDialog splash(false);
    splash.remoteLogin->prepare();
    splash.remoteLogin->passwordEdit->setText(QStringLiteral("secret"));
    splash.show();
    QApplication::processEvents();
    const bool a = splash.grab().save(out + QStringLiteral("/splash-login.png"));

    StartupProgressWindow progress;
    progress.show();
    progress.setProgress(30, QStringLiteral("객실 데이터 읽는 중..."));
    const bool b = progress.grab().save(out + QStringLiteral("/remote-progress.png"));
    printf("%s/splash-login.png %s, %s/remote-progress.png %s\n", qPrintable(out), a ? "written" : "FAILED", qPrintable(out),
           b ? "written" : "FAILED");
    return a && b ? 0 : 1;
}
