#include "app/ScriptedClose.h"
#include "ui/shell/MainWindow.h"
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

void armScriptedClose(MainWindow& main) {
    bool set = false;
    const int afterMs = qEnvironmentVariableIntValue("INNBOARD_TEST_CLOSE_AFTER_MS", &set);
    if (!set) return;
    QTimer::singleShot(afterMs, &main, [&main] {
        std::fprintf(stderr, "innboard: closing the board as asked by INNBOARD_TEST_CLOSE_AFTER_MS\n");
        // The question is modal: answer it from the event loop it runs.
        auto* answer = new QTimer(&main);
        answer->setInterval(20);
        QObject::connect(answer, &QTimer::timeout, answer, [answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            answer->stop();
            if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
        });
        answer->start();
        // The close button as the operator presses it, found by its name.
        if (auto* close = main.findChild<QPushButton*>(QStringLiteral("closeButton"))) close->click();
    });
}
