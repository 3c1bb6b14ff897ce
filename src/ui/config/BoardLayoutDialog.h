#pragma once
// BoardLayoutDialog: the installer's screen ("개발회사 옵션"). Lays the room tiles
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
class RoomList;
class BoardLayoutDialog;

// What the screen asks of the board around it.
struct ConfigHooks {
    std::function<void()> layOutToolWindows;  // after the docking flags or the settings changed
    std::function<void(int rooms)> roomsSaved; // a new layout of this many rooms was written
    std::function<void(BoardLayoutDialog& over)> showSignals; // the signal trace window, owned by the screen
    std::function<QString()> chooseFile;       // the database file to copy from; empty: cancelled
};

class BoardLayoutDialog : public QDialog {
    Q_OBJECT
public:
    enum class State { NoLayout, Existing, Generated, Saved, Copied };

    BoardLayoutDialog(QWidget* owner, RoomList& list, ConfigHooks hooks = {});

    QWidget *topPanel, *boardPanel;
    QComboBox* sizeCombo;
    QCheckBox* indexCheck;
    QSpinBox *columnsSpin, *yearSpin, *columnGapSpin, *rowGapSpin;
    QLabel* roomCountLabel;
    QPushButton *createButton, *saveButton, *wipeButton, *saveNumbersButton, *loadButton, *signalButton, *closeProgramButton;
    QRadioButton *firstPortRadio, *secondPortRadio;
    QCheckBox *optionCheck, *timeCheck;

    // The four lists, parallel by position: tile k's panel, number, signal, order.
    QVector<QFrame*> tiles;
    QVector<QLineEdit*> numEdits, signalEdits;
    QVector<QSpinBox*> orderEdits;

    State state() const { return state_; }

    void createBoard();
    void saveEntry();
    void saveNumbers();
    void loadBoard();
    void wipeBoard();
    void assignSignals();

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

    RoomList& list_;
    ConfigHooks hooks_;
    State state_ = State::NoLayout;
    int counter_ = 0;
};
