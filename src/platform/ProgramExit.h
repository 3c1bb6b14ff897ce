#pragma once
// Leaving the program. On the front-desk computer leaving restarts the
// computer, so that it comes back into the locked program; the restart runs
// only after the main window has closed, saved its settings and detached from
// the database, from the very end of main().
#include <QString>

namespace ProgramExit {
QString question(); // asked on the front-desk computer before leaving

// The exit button: true when the main window is to close. On the front-desk
// computer it asks first and, on OK, asks for the restart; in remote client
// mode it closes at once. The caller switches the lock-down off before closing.
bool confirmExit(bool localMode);

void requestRestart();
bool isRestartRequested();
void clearRestartRequest();

// At the very end of main(), after the main window is gone: when a restart was
// requested, starts the per-computer restart command ([system]
// restartCommand) detached. An empty command restarts nothing. False when a
// command was due and could not be started; the program ends either way.
bool runPendingRestart();
}
