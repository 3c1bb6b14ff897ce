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

bool ConfirmExit(bool localMode) {
    if (!localMode) return true;
    if (!AskConfirm(question())) return false;
    RequestRestart();
    return true;
}

void RequestRestart() { restartRequested = true; }
bool RestartRequested() { return restartRequested; }
void ClearRestartRequest() { restartRequested = false; }

bool RunPendingRestart() {
    if (!restartRequested) return true;
    restartRequested = false;
    QStringList args = QProcess::splitCommand(LocalSettings::restartCommand().trimmed());
    if (args.isEmpty()) return true;
    const QString program = args.takeFirst();
    if (QProcess::startDetached(program, args)) return true;
    // The computer keeps running; say why, since no window is left to tell.
    std::fprintf(stderr, "innboard: the restart command could not be started: %s\n", qPrintable(program));
    return false;
}
}
