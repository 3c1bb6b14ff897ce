/*
 * Remembers in one flag that leaving should restart the computer, and carries the restart out
 * later: confirmExit sets the flag, runPendingRestart consumes it.
 */
#include "platform/ProgramExit.h"
#include "core/base/MessageBoxes.h"
#include "core/settings/LocalSettings.h"
#include <QProcess>
#include <QStringList>
#include <cstdio>

namespace {
bool restartRequested = false;
}

namespace ProgramExit {
QString question() {
    return QStringLiteral("프로그램을 종료하면 시스템도 함께 종료 됩니다. 종료 하시겠습니까?");
}

bool confirmExit(bool localMode) {
    // Remote mode neither asks nor requests a restart.
    if (!localMode) return true;
    if (!askConfirm(question())) return false;
    requestRestart();
    return true;
}

void requestRestart() { restartRequested = true; }
bool isRestartRequested() { return restartRequested; }
void clearRestartRequest() { restartRequested = false; }

bool runPendingRestart() {
    if (!restartRequested) return true;
    // Cleared before the attempt, so a second call does not start the command again, even after a
    // failure.
    restartRequested = false;
    QStringList args = QProcess::splitCommand(LocalSettings::restartCommand().trimmed());
    if (args.isEmpty()) return true;
    const QString program = args.takeFirst();
    // True means only that the process started; its outcome is not awaited.
    if (QProcess::startDetached(program, args)) return true;
    // The computer keeps running; say why, since no window is left to tell.
    std::fprintf(stderr, "innboard: the restart command could not be started: %s\n", qPrintable(program));
    return false;
}
}
