#pragma once
// The program update as the operator meets it: the main menu item
// "최신버전 확인", the splash button "★업데이트 확인★" and the progress
// window while files come down.
#include "core/update/ProgramUpdater.h"

class QAction;
class QWidget;

namespace UpdateCheck {
// Checks with a progress window over parent; every offered file is written to the log.
UpdateReport runWithProgress(QWidget* parent, const QString& programDir, const UpdateSource& source);

// The main menu item: an unreachable host is said so; otherwise check and
// tell whether a file was replaced. The program keeps running either way.
void fromMainMenu(QWidget* parent, const QString& programFolder);

// The splash button (before any session: the running program's folder): check and tell; true when a file was replaced (the
// program then ends, to be started again).
bool fromSplash(QWidget* parent, const QString& programFolder = QString());

// Start-up: shows the menu item once the update host accepts a connection;
// the board does not wait for the answer.
void showItemWhenHostAnswers(QAction* item);
}
