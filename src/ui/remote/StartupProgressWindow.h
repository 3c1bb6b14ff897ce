#pragma once
// The progress window of the remote start-up: a bar and one line of what is
// being done. The hourglass cursor shows while it is open.
#include <QWidget>

class QListWidget;
class QProgressBar;

class StartupProgressWindow : public QWidget {
    Q_OBJECT
public:
    explicit StartupProgressWindow(QWidget* parent = nullptr);
    ~StartupProgressWindow() override;
    QProgressBar* pbar;
    QListWidget* lbox;
    void setProgress(int percent, const QString& text);

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    bool cursorSet_ = false;
};
