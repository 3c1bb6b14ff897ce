#pragma once
// "백업": a backup of the database while the board runs, with its progress
// lines, and the result said plainly.
#include "core/backup/DatabaseBackup.h"
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class RoomList;

class BackupDialog : public QDialog {
    Q_OBJECT
public:
    BackupDialog(QWidget* owner, RoomList& list);
    // Runs the backup (the engine works on its own thread; this window keeps
    // drawing) and shows the outcome.
    BackupOutcome run();

    QListWidget* lineList;
    QLabel* resultLabel;
    QPushButton* closeButton;

private:
    RoomList& list_;
};

// The account and folder of the room list's database.
BackupAccount backupAccountOf(RoomList& list);
// Runs a backup of the room list's database on a worker thread; `done` is
// called on the caller's thread with the outcome.
void startBackupInBackground(RoomList& list, QObject* context, std::function<void(const BackupOutcome&)> done);
