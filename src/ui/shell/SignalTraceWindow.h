#pragma once
// "신호목록": the raw trace of the serial line that the installer watches
// while wiring the rooms. One window at most; signalTraceWindow refers to it while
// it is open, and closing it ("닫기", Esc) frees it.
#include <QRect>
#include <QVector>
#include <QWidget>

class QCheckBox;
class QListWidget;
class QPushButton;
class SignalLink;
class RoomList;

class SignalTraceWindow : public QWidget {
    Q_OBJECT
public:
    // The installer's "신호" button: makes the window when there is none, and
    // shows it. Its owner is the installer's screen, so that it takes input
    // beside that modal screen and closes with it. It stands in the owner's
    // area `within` (global coordinates) where it covers none of `tiles`.
    static SignalTraceWindow* showWindow(RoomList& rooms, SignalLink& link, QWidget* owner = nullptr, QRect within = {},
                              const QVector<QRect>& tiles = {});

    // Where a window of `size` stands in `area` without covering any of
    // `taken`: beside or below them, as far right and up as it goes; shorter,
    // down to `minimumHeight`, when nothing else fits; the bottom-right
    // corner when nothing fits at all.
    static QRect freePlace(QSize size, QRect area, const QVector<QRect>& taken, int minimumHeight = 150);

    SignalTraceWindow(RoomList& rooms, QWidget* owner = nullptr);
    ~SignalTraceWindow() override;

    // Appends one trace line. Unless the lines are sent on, the list keeps
    // about 500 lines, dropping the oldest.
    void addLine(const QString& text);

    QListWidget* signalList;
    QCheckBox* signalSendCheck;
    QPushButton* closeButton; // there is no window frame to close it by without a window manager

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void signalSendToggled();

    RoomList& rooms_;
    bool signalSend_;
};

extern SignalTraceWindow* signalTraceWindow;
