/*
 * Shows modal message boxes over the active window and returns once the operator has answered.
 */
#include "platform/QtMessageBoxes.h"
#include "platform/WindowPlacement.h"
#include <QApplication>
#include <QMessageBox>

namespace {
// A message opens beside the dialog it answers, not over its fields; over
// the board it is centred.
void placeBesideItsWindow(QMessageBox& box) {
    // The size must be settled first, because the placement depends on it.
    box.adjustSize();
    placeBeside(&box, box.parentWidget(), false);
}
}

void QtMessageBoxes::info(const QString& text) {
    QMessageBox box(QMessageBox::Information, QApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    placeBesideItsWindow(box);
    box.exec();
}

bool QtMessageBoxes::confirm(const QString& text, int x, int y) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok | QMessageBox::Cancel, QApplication::activeWindow());
    // Leaving the box with Escape counts as Cancel, so confirm returns false.
    box.setEscapeButton(QMessageBox::Cancel);
    // 0, 0 stands for "no position given"; one nonzero coordinate is enough to place the box
    // exactly there.
    if (x != 0 || y != 0) {
        box.adjustSize();
        box.move(x, y);
    } else {
        placeBesideItsWindow(box);
    }
    return box.exec() == QMessageBox::Ok;
}
