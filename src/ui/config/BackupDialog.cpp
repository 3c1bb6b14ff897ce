/*
 * Runs the database backup on a worker thread, either behind a progress window or unseen with a
 * callback at the end. Both ways read the database name and account on the calling thread first,
 * so the worker never touches the room list. The worker reaches widgets and callbacks only through
 * queued calls.
 */
#include "ui/config/BackupDialog.h"
#include "core/rooms/RoomList.h"
#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QListWidget>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <thread>

BackupAccount backupAccountOf(RoomList&) { return backupAccountFromSettings(); }

void startBackupInBackground(RoomList& list, QObject* context, std::function<void(const BackupOutcome&)> done) {
    const QString name = list.db().name();
    const BackupAccount account = backupAccountOf(list);
    // Becomes null when the context is destroyed; the outcome is then dropped and `done` is not
    // called.
    QPointer<QObject> guard(context);
    std::thread([name, account, guard, done = std::move(done)] {
        const BackupOutcome r = backupDatabase(name, account, backupFolderFor(name));
        if (guard) QMetaObject::invokeMethod(guard.data(), [done, r] { done(r); }, Qt::QueuedConnection);
    }).detach();
}

BackupDialog::BackupDialog(QWidget* owner, RoomList& list) : QDialog(owner), list_(list) {
    setWindowTitle(QStringLiteral("백업"));
    setFixedSize(520, 360);
    lineList = new QListWidget(this);
    lineList->setGeometry(8, 8, 504, 270);
    resultLabel = new QLabel(QStringLiteral("백업 중입니다..."), this);
    resultLabel->setGeometry(8, 284, 504, 40);
    resultLabel->setWordWrap(true);
    closeButton = new QPushButton(QStringLiteral("닫기"), this);
    closeButton->setGeometry(422, 324, 90, 28);
    closeButton->setEnabled(false);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
}

BackupOutcome BackupDialog::run() {
    const QString name = list_.db().name();
    const BackupAccount account = backupAccountOf(list_);
    BackupOutcome result;
    QEventLoop loop;
    QPointer<BackupDialog> self(this);
    // The worker writes to this stack frame by reference, so run() must not return before join().
    std::thread worker([&, self] {
        result = backupDatabase(name, account, backupFolderFor(name), [self](const QString& line) {
            QMetaObject::invokeMethod(qApp, [self, line] {
                if (self) {
                    self->lineList->addItem(line);
                    self->lineList->scrollToBottom();
                }
            }, Qt::QueuedConnection);
        });
        // Queued, so a backup that ends before exec() starts still stops the loop: the call waits
        // in the event queue.
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    QCoreApplication::processEvents(); // the last progress lines
    resultLabel->setText(result.message);
    resultLabel->setStyleSheet(result.ok ? QString() : QStringLiteral("color: red; font-weight: bold;"));
    closeButton->setEnabled(true);
    return result;
}
