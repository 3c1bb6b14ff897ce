#pragma once
// The front-desk main window: a frameless, maximised board. Its creation runs
// the start-up sequence of the mode.
#include <QWidget>
#include <memory>

class QLabel;
class TRoomList;

class TForm_Main : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Main(QWidget* parent = nullptr);
    ~TForm_Main() override;

    bool startedOk() const { return startedOk_; }
    TRoomList* roomList() const { return RoomList.get(); }

    QWidget* pnl_Menu;
    QLabel* lbl_CName;
    QWidget* pnl_Work;
    std::unique_ptr<TRoomList> RoomList;

private:
    friend bool RunLocalStartup(TForm_Main& form);
    bool startedOk_ = false;
};
