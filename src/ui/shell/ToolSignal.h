#pragma once
// "신호목록": the raw trace of the serial line that the installer watches
// while wiring the rooms. One window at most; Tool_Signal refers to it while
// it is open, and closing it frees it.
#include <QWidget>

class QCheckBox;
class QListWidget;
class SignalLink;
class TRoomList;

class TTool_Signal : public QWidget {
    Q_OBJECT
public:
    // The installer's "신호" button: makes the window when there is none, and
    // shows it. It outlives the installer configuration, so its owner is the
    // board (or none).
    static TTool_Signal* Open(TRoomList& rooms, SignalLink& link, QWidget* owner = nullptr);

    TTool_Signal(TRoomList& rooms, QWidget* owner = nullptr);
    ~TTool_Signal() override;

    // Appends one trace line. Unless the lines are sent on, the list keeps
    // about 500 lines, dropping the oldest.
    void AddLine(const QString& text);

    QListWidget* lbox_Signal;
    QCheckBox* chk_SignalSend;

private:
    void chk_SignalSendClick();

    TRoomList& rooms_;
    bool signalSend_;
};

extern TTool_Signal* Tool_Signal;
