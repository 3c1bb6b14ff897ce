#include "platform/QtMessageBoxes.h"
#include <QApplication>
#include <QMessageBox>

void QtMessageBoxes::info(const QString& text) {
    QMessageBox box(QMessageBox::Information, QApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

bool QtMessageBoxes::confirm(const QString& text, int x, int y) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok | QMessageBox::Cancel, QApplication::activeWindow());
    box.setEscapeButton(QMessageBox::Cancel);
    if (x != 0 || y != 0) {
        box.adjustSize();
        box.move(x, y);
    }
    return box.exec() == QMessageBox::Ok;
}
