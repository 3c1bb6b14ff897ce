#pragma once
// "백업": a backup of the database while the board runs, with its progress
// lines, and the result said plainly.
#include "core/backup/DatabaseBackup.h"
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class TRoomList;

class TForm_Backup : public QDialog {
    Q_OBJECT
public:
    TForm_Backup(QWidget* owner, TRoomList& list);
    // Runs the backup (the engine works on its own thread; this window keeps
    // drawing) and shows the outcome.
    BackupOutcome Run();

    QListWidget* lbox_Lines;
    QLabel* lbl_Result;
    QPushButton* btn_Close;

private:
    TRoomList& list_;
};

// The account and folder of the room list's database.
BackupAccount BackupAccountOf(TRoomList& list);
// Runs a backup of the room list's database on a worker thread; `done` is
// called on the caller's thread with the outcome.
void StartBackupInBackground(TRoomList& list, QObject* context, std::function<void(const BackupOutcome&)> done);
