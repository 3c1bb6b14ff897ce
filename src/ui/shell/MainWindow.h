#pragma once
// The front-desk main window: a frameless, maximised board with the top bar,
// the work area with the room tiles, the status panel, the two input panels
// and the timers. Its creation runs the start-up sequence of the mode.
#include "core/rooms/RoomList.h"
#include "core/board/RoomMenu.h"
#include "core/admin/ReservedCommands.h"
#include <QWidget>
#include <memory>

class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QTimer;
class QButtonGroup;
class QFrame;
class LockDown;
class LoginPrompt;
class Room;
class RoomTile;
class SignalLink;
class OptionsPanel;
class ClockPanel;
class VoiceAnnouncer;
class DatabaseStateNotice;

struct Session;

class MainWindow : public QWidget, public RoomListObserver {
    Q_OBJECT
public:
    // The composition root (app/DeskApplication) owns what the board shows and hands it
    // over in the start-up order below; the window owns only its widgets.
    explicit MainWindow(Session& session, QWidget* parent = nullptr);
    ~MainWindow() override;

    bool startedOk() const { return startedOk_; }
    RoomList* roomList() const { return roomList_; }
    Session& session() const { return session_; }
    int markCountdown() const { return markCountdown_; } // seconds the marked room stays marked

    // Start-up steps, in this order. attachRooms before the rooms load (the
    // board is their observer, the login dialog reads their accounts);
    // detachRooms when loading failed or the rooms go.
    void useLockDown(LockDown* lockDown) { lockDown_ = lockDown; }
    void attachRooms(RoomList& rooms);
    void detachRooms();
    void useAnnouncer(VoiceAnnouncer* announcer) { announcer_ = announcer; } // none: silent
    void showBusinessName();
    void attachSignalLink(SignalLink& link);
    void startTimers();
    void markRoomsBriefly() { markCountdown_ = 1; } // a room marked by a notice or frame
    void setStartedOk(bool ok) { startedOk_ = ok; }
    void watchForUpdates(); // the update item appears once the update host answers
    // The login dialog (attachRooms makes the real one); tests answer it with their own.
    void useLoginPrompt(std::unique_ptr<LoginPrompt> prompt);

    // Operations offered to the rest of the program.
    void addStatusLine(const QString& num, RoomAction action);
    // A line of the program's own (the signal line lost or back), with the time.
    void addStatusText(const QString& text);
    void setLockDown(bool on);
    void storeRegistryValues(const QString& name, int roomCount);
    void placeStatusPanel();
    void createToolWindows();
    void refreshToolWindows();

    // Handlers.
    void markTick();
    void heartbeat();
    void applyFilter(int tag);
    void closeProgram();
    // A stop signal: closes as the close button does in remote mode (window
    // positions saved, lock-down off, no question, no restart command).
    void closeForStop();
    void minimizeProgram();
    void changeOperator();
    void setStatusFontSize(int size);
    void showCarPanel(Room* room, QPoint at);
    void showPersonPanel(Room* room, QPoint at);
    void hideInputPanels();
    void chooseBackgroundColour();
    void notAvailableYet(const QString& screen);
    void openRoomDialog(Room* room, RoomMenuItem item);

    // RoomListObserver: what the rooms tell the board.
    void statusLine(const QString& num, RoomAction action) override { addStatusLine(num, action); }
    void announce(Room& room, Announcement code) override;
    void roomCreated(Room& room) override;
    void roomsFreeing() override;
    bool reserveDialog(Room& room, DateTime date, int mode, DateTime& arrival) override;
    void countAction(RoomAction action) override;
    void countersChanged() override;
    void eventNotStored(Room& room, const QString& what) override;
    void recordsPurged() override; // the daily backup, in the background

signals:
    // The window has closed for good: the program ends (main quits its loop).
    void closed();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Session& session_;
    // Top bar.
    QWidget* menuPanel;
    QLabel* businessNameLabel;
    QPushButton *accountButton, *inoutButton, *reservationButton, *extraButton, *loginButton;
    QPushButton *entireButton, *finishButton, *dayUseButton, *overnightButton, *outingButton, *cleanButton;
    QButtonGroup* filterGroup;
    QLabel* lockMark;
    QPushButton *configButton, *minimizeButton, *closeProgramButton;
    QMenu *accountMenu, *inoutMenu, *extraMenu, *configMenu, *statusFontMenu;
    QAction* updateAction;
    // Work area and panels.
    QWidget* boardPanel;
    QFrame* statusPanel;
    QListWidget* statusList;
    QLabel *statusActionLabel, *statusRoomLabel;
    QWidget* carPanel;
    QComboBox* carAreaCombo;
    QLineEdit* carNumberEdit;
    QWidget* guestsPanel;
    QSpinBox *menSpin, *womenSpin;
    QTimer *markTimer, *heartbeatTimer, *blinkTimer;

    RoomList* roomList_ = nullptr;         // the composition root's
    LockDown* lockDown_ = nullptr;             // the composition root's
    SignalLink* signalLink = nullptr;          // the room controllers' serial line (local mode), the composition root's
    OptionsPanel* optionWindow = nullptr;
    ClockPanel* timeWindow = nullptr;
    VoiceAnnouncer* announcer_ = nullptr;          // chooses the files per announcement; the composition root's
    std::unique_ptr<LoginPrompt> loginPrompt; // the login dialog
    int markCountdown_ = 0;
    DatabaseStateNotice* dbNotice_ = nullptr;
    void buildTopBar();
    void buildMenus();
    void buildStatusPanel();
    void buildInputPanels();
    void nameWidgets();
    void fillStatusFromLog();
    void saveWindowPositions();
    void saveStatusPanelGeometry(bool moved);
    std::vector<RoomTile*> tiles_; // the board's tiles, one per room, owned here
    bool placingStatus_ = false;
    bool startedOk_ = false;
    bool closing_ = false;
    Room* carRoom_ = nullptr;
    Room* personRoom_ = nullptr;
    QPoint dragStart_;
};
