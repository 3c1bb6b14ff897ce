#pragma once
// TForm_Config: the installer's screen ("개발회사 옵션"). Lays the room tiles
// out, takes room numbers and signals, chooses the serial port and the
// docking of the tool windows, copies a configuration from another file and
// wipes everything for a fresh start.
#include "core/config/RoomConfigWrites.h"
#include <QDialog>
#include <QVector>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TRoomList;
class TForm_Config;

// What the screen asks of the board around it.
struct ConfigHooks {
    std::function<void()> layOutToolWindows;  // after the docking flags or the settings changed
    std::function<void(int rooms)> roomsSaved; // a new layout of this many rooms was written
    std::function<void(TForm_Config& over)> showSignals; // the signal trace window, owned by the screen
    std::function<QString()> chooseFile;       // the database file to copy from; empty: cancelled
};

class TForm_Config : public QDialog {
    Q_OBJECT
public:
    enum class State { NoLayout, Existing, Generated, Saved, Copied };

    TForm_Config(QWidget* owner, TRoomList& list, ConfigHooks hooks = {});

    QWidget *pnl_Top, *pnl_Work;
    QComboBox* cbox_Size;
    QCheckBox* chk_Index;
    QSpinBox *sedt_X, *sedt_Y, *sedt_XD, *sedt_YD;
    QLabel* Lbl_Ea;
    QPushButton *btn_Create, *btn_Save, *btn_Init, *btn_Saveas, *btn_Load, *btn_Signal, *bbtn_Close;
    QRadioButton *rbtn_Com1, *rbtn_Com2;
    QCheckBox *chk_Option, *chk_Time;

    // The four lists, parallel by position: tile k's panel, number, signal, order.
    QVector<QFrame*> tiles;
    QVector<QLineEdit*> numEdits, signalEdits;
    QVector<QSpinBox*> orderEdits;

    State state() const { return state_; }

    void btn_CreateClick();
    void btn_SaveClick();
    void btn_SaveasClick();
    void btn_LoadClick();
    void btn_InitClick();
    void btn_SignalClick();

    // The typed tiles as the writers take them.
    QVector<ConfigTile> typedTiles() const;
    // Where the tiles stand and the area they stand in, on the screen: a
    // window over this screen keeps clear of them.
    QVector<QRect> tileRects() const;
    QRect workArea() const;
    bool numbersFit(); // room numbers CP949 can store, told when one cannot

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void buildTopBar();
    void setState(State s);
    void showExistingRooms();
    void clearTiles();
    QFrame* addTile(int left, int top, int width, int height, bool numbering);
    int tileHeight() const;

    TRoomList& list_;
    ConfigHooks hooks_;
    State state_ = State::NoLayout;
    int counter_ = 0;
};
