#pragma once
// The front-desk main window: a frameless, maximised board with the top bar,
// the work area with the room tiles, the status panel, the two input panels
// and the timers. Its creation runs the start-up sequence of the mode.
#include "core/rooms/RoomList.h"
#include "core/rooms/RoomMenu.h"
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
class TdWinLock;
class LoginPrompt;
class TRoom;
class TRoomTile;
class SignalLink;
class TTool_Option;
class TTool_Time;
class TWMAPlayer;
class DatabaseStateNotice;

struct Session;

class TForm_Main : public QWidget, public RoomListObserver {
    Q_OBJECT
public:
    // The composition root (app/DeskApplication) owns what the board shows and hands it
    // over in the start-up order below; the window owns only its widgets.
    explicit TForm_Main(Session& session, QWidget* parent = nullptr);
    ~TForm_Main() override;

    bool startedOk() const { return startedOk_; }
    TRoomList* roomList() const { return RoomList; }
    Session& session() const { return session_; }
    int markCountdown() const { return MarkCountdown; } // seconds the marked room stays marked

    // Start-up steps, in this order. attachRooms before the rooms load (the
    // board is their observer, the login dialog reads their accounts);
    // detachRooms when loading failed or the rooms go.
    void useLockDown(TdWinLock* lockDown) { Lock = lockDown; }
    void attachRooms(TRoomList& rooms);
    void detachRooms();
    void useAnnouncer(TWMAPlayer* announcer) { Player = announcer; } // none: silent
    void showBusinessName();
    void attachSignalLink(SignalLink& link);
    void startTimers();
    void markRoomsBriefly() { MarkCountdown = 1; } // a room marked by a notice or frame
    void setStartedOk(bool ok) { startedOk_ = ok; }
    void watchForUpdates(); // the update item appears once the update host answers
    // The login dialog (attachRooms makes the real one); tests answer it with their own.
    void useLoginPrompt(std::unique_ptr<LoginPrompt> prompt);

    // Operations offered to the rest of the program.
    void AddStatusLine(const QString& num, int action);
    // A line of the program's own (the signal line lost or back), with the time.
    void AddStatusText(const QString& text);
    void SetLockDown(bool on);
    void StoreRegistryValues(const QString& name, int roomCount);
    void PlaceStatusPanel();
    void CreateToolWindows();
    void RefreshToolWindows();

    // Handlers.
    void Timer1Timer();
    void Timer60Timer();
    void FilterClick(int tag);
    void bbtn_CloseClick();
    // A stop signal: closes as the close button does in remote mode (window
    // positions saved, lock-down off, no question, no restart command).
    void CloseForStop();
    void bbtn_MinimizeClick();
    void btn_LoginClick();
    void SetStatusFontSize(int size);
    void ShowCarPanel(TRoom* room, QPoint at);
    void ShowPersonPanel(TRoom* room, QPoint at);
    void HideInputPanels();
    void ChooseBackgroundColour();
    void NotAvailableYet(const QString& screen);
    void OpenRoomDialog(TRoom* room, RoomMenuItem item);

    // RoomListObserver: what the rooms tell the board.
    void statusLine(const QString& num, int action) override { AddStatusLine(num, action); }
    void announce(TRoom& room, int code) override;
    void roomCreated(TRoom& room) override;
    void roomsFreeing() override;
    bool reserveDialog(TRoom& room, TDateTime date, int mode, TDateTime& arrival) override;
    void countAction(int action) override;
    void countersChanged() override;
    void eventNotStored(TRoom& room, const QString& what) override;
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
    QWidget* pnl_Menu;
    QLabel* lbl_CName;
    QPushButton *bbtn_account, *bbtn_Inout, *bbtn_Reserve, *RzBmpButton7, *btn_Login;
    QPushButton *btn_Entire, *btn_Finish, *btn_Rest, *btn_Sleep, *btn_Outing, *btn_Clean;
    QButtonGroup* filterGroup;
    QLabel* RzLabel1;
    QPushButton *bbtn_Config, *bbtn_Minimize, *bbtn_Close;
    QMenu *pmenu_Account, *pmenu_InOut, *pmenu_Add, *pmenu_Config, *pMenu;
    QAction* mitem_Update;
    // Work area and panels.
    QWidget* pnl_Work;
    QFrame* Panel_Status;
    QListWidget* LBox_Status;
    QLabel *Label_Action, *Label_RNum;
    QWidget* pnl_Carnum;
    QComboBox* cbox_Cararea;
    QLineEdit* edt_CarNum;
    QWidget* pnl_Person;
    QSpinBox *spin_Man, *spin_Woman;
    QTimer *Timer1, *Timer60, *blinkTimer;

    TRoomList* RoomList = nullptr;         // the composition root's
    TdWinLock* Lock = nullptr;             // the composition root's
    SignalLink* Comm32 = nullptr;          // the room controllers' serial line (local mode), the composition root's
    TTool_Option* optionWindow = nullptr;
    TTool_Time* timeWindow = nullptr;
    TWMAPlayer* Player = nullptr;          // chooses the files per announcement; the composition root's
    std::unique_ptr<LoginPrompt> loginPrompt; // the login dialog
    int MarkCountdown = 0;
    DatabaseStateNotice* dbNotice_ = nullptr;
    void buildTopBar();
    void buildMenus();
    void buildStatusPanel();
    void buildInputPanels();
    void nameWidgets();
    void fillStatusFromLog();
    void saveWindowPositions();
    void saveStatusPanelGeometry(bool moved);
    std::vector<TRoomTile*> tiles_; // the board's tiles, one per room, owned here
    bool placingStatus_ = false;
    bool startedOk_ = false;
    bool closing_ = false;
    TRoom* carRoom_ = nullptr;
    TRoom* personRoom_ = nullptr;
    QPoint dragStart_;
};
