#pragma once
// The splash shown before the main window. In local mode it runs a progress
// bar for eleven one-second ticks, then lets the program start.
#include <QDialog>
#include <QPoint>

class QProgressBar;
class SplashLogin;
class QPushButton;
class QTimer;

class SplashDialog : public QDialog {
    Q_OBJECT
public:
    // programFolder: where the update replaces files; empty, the running program's folder.
    explicit SplashDialog(bool localMode, const QString& programFolder = QString(), QWidget* parent = nullptr);

    QProgressBar* progressBar;
    QPushButton* okButton;
    QPushButton* cancelButton;
    QTimer* progressTimer;
    QPushButton* updateButton; // client mode: the program update; shown with the login
    SplashLogin* remoteLogin = nullptr; // the login controls of remote client mode

    void advanceProgress();
    void runUpdate();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QString programFolder_;
    QPoint dragOffset_;
};
