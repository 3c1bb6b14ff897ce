/*
 * Backs up the database away from the interface thread, with a window that lists progress or in
 * the background with a callback. What the worker needs from the room list is copied before the
 * thread starts. Progress, the end of the wait and the callback come back as queued calls.
 */
#include "ui/config/FormBackup.h"
#include "core/rooms/RoomList.h"
#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QListWidget>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <thread>

BackupAccount BackupAccountOf(TRoomList&) { return BackupAccountFromSettings(); }

void StartBackupInBackground(TRoomList& list, QObject* context, std::function<void(const BackupOutcome&)> done) {
    const QString name = list.db().name();
    const BackupAccount account = BackupAccountOf(list);
    QPointer<QObject> guard(context);
    // Everything is captured by value because the detached thread outlives this function's frame.
    std::thread([name, account, guard, done = std::move(done)] {
        const BackupOutcome r = BackupDatabase(name, account, BackupFolderFor(name));
        // The callback runs in the context object's thread, and not at all once that object is
        // gone.
        if (guard) QMetaObject::invokeMethod(guard.data(), [done, r] { done(r); }, Qt::QueuedConnection);
    }).detach();
}

TForm_Backup::TForm_Backup(QWidget* owner, TRoomList& list) : QDialog(owner), list_(list) {
    setWindowTitle(QStringLiteral("백업"));
    setFixedSize(520, 360);
    lbox_Lines = new QListWidget(this);
    lbox_Lines->setGeometry(8, 8, 504, 270);
    lbl_Result = new QLabel(QStringLiteral("백업 중입니다..."), this);
    lbl_Result->setGeometry(8, 284, 504, 40);
    lbl_Result->setWordWrap(true);
    btn_Close = new QPushButton(QStringLiteral("닫기"), this);
    btn_Close->setGeometry(422, 324, 90, 28);
    btn_Close->setEnabled(false);
    connect(btn_Close, &QPushButton::clicked, this, &QDialog::accept);
}

BackupOutcome TForm_Backup::Run() {
    const QString name = list_.db().name();
    const BackupAccount account = BackupAccountOf(list_);
    BackupOutcome result;
    QEventLoop loop;
    QPointer<TForm_Backup> self(this);
    std::thread worker([&, self] {
        result = BackupDatabase(name, account, BackupFolderFor(name), [self](const QString& line) {
            // Widgets may be touched only on the interface thread, so each line is posted there
            // and `self` is tested on arrival.
            QMetaObject::invokeMethod(qApp, [self, line] {
                if (self) {
                    self->lbox_Lines->addItem(line);
                    self->lbox_Lines->scrollToBottom();
                }
            }, Qt::QueuedConnection);
        });
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    loop.exec();
    // After the join `result` is complete and the locals the worker refers to may go.
    worker.join();
    QCoreApplication::processEvents(); // the last progress lines
    lbl_Result->setText(result.message);
    lbl_Result->setStyleSheet(result.ok ? QString() : QStringLiteral("color: red; font-weight: bold;"));
    btn_Close->setEnabled(true);
    return result;
}
