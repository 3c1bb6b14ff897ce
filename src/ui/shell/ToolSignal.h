#pragma once
// "신호목록": the raw trace of the serial line that the installer watches
// while wiring the rooms. One window at most; Tool_Signal refers to it while
// it is open, and closing it ("닫기", Esc) frees it.
#include <QRect>
#include <QVector>
#include <QWidget>

class QCheckBox;
class QListWidget;
class QPushButton;
class SignalLink;
class TRoomList;

class TTool_Signal : public QWidget {
    Q_OBJECT
public:
    // The installer's "신호" button: makes the window when there is none, and
    // shows it. Its owner is the installer's screen, so that it takes input
    // beside that modal screen and closes with it. It stands in the owner's
    // area `within` (global coordinates) where it covers none of `tiles`.
    static TTool_Signal* Open(TRoomList& rooms, SignalLink& link, QWidget* owner = nullptr, QRect within = {},
                              const QVector<QRect>& tiles = {});

    // Where a window of `size` stands in `area` without covering any of
    // `taken`: beside or below them, as far right and up as it goes; shorter,
    // down to `minimumHeight`, when nothing else fits; the bottom-right
    // corner when nothing fits at all.
    static QRect FreePlace(QSize size, QRect area, const QVector<QRect>& taken, int minimumHeight = 150);

    TTool_Signal(TRoomList& rooms, QWidget* owner = nullptr);
    ~TTool_Signal() override;

    // Appends one trace line. Unless the lines are sent on, the list keeps
    // about 500 lines, dropping the oldest.
    void AddLine(const QString& text);

    QListWidget* lbox_Signal;
    QCheckBox* chk_SignalSend;
    QPushButton* btn_Close; // there is no window frame to close it by without a window manager

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void chk_SignalSendClick();

    TRoomList& rooms_;
    bool signalSend_;
};

extern TTool_Signal* Tool_Signal;
