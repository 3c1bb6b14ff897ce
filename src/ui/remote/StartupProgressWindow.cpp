/*
 * Shows a frameless window that stays on top, with a percentage bar and one line of text that
 * setProgress replaces at each step. The wait cursor is held from show to hide, and cursorSet_
 * keeps each push on Qt's override cursor stack matched by one pop.
 */
#include "ui/remote/StartupProgressWindow.h"
#include "ui/common/EntryHelpers.h"
#include <QApplication>
#include <QListWidget>
#include <QProgressBar>

StartupProgressWindow::StartupProgressWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setFixedSize(423, 115);
    setStyleSheet(QStringLiteral("StartupProgressWindow { background: #A5DAD9; border: 1px solid #344972; }"));
    setAttribute(Qt::WA_StyledBackground);
    pbar = new QProgressBar(this);
    pbar->setGeometry(12, 12, 399, 22);
    pbar->setRange(0, 100);
    lbox = new QListWidget(this);
    lbox->setGeometry(12, 44, 399, 59);
    lbox->setFocusPolicy(Qt::NoFocus);
    centreOnScreen(this);
}

StartupProgressWindow::~StartupProgressWindow() {
    // When the base destructor hides a window that is still open, this class's hideEvent no longer
    // runs, so the cursor is popped here.
    if (cursorSet_) QApplication::restoreOverrideCursor();
}

void StartupProgressWindow::setProgress(int percent, const QString& text) {
    pbar->setValue(percent);
    lbox->clear();
    lbox->addItem(text);
    // The start-up runs on this thread: let the window paint before the next step.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void StartupProgressWindow::showEvent(QShowEvent* e) {
    // A second show event without a hide between them must not push the cursor twice.
    if (!cursorSet_) QApplication::setOverrideCursor(Qt::WaitCursor);
    cursorSet_ = true;
    QWidget::showEvent(e);
}

void StartupProgressWindow::hideEvent(QHideEvent* e) {
    if (cursorSet_) QApplication::restoreOverrideCursor();
    cursorSet_ = false;
    QWidget::hideEvent(e);
}
