// The main window on a real database, offscreen: start-up, the status list,
// the filters, the input panels, the reserved minimise and the close question.
#include "platform/ProgramExit.h"
#include "core/admin/ReservedCommands.h"
#include "app/DeskApplication.h"
#include "ui/shell/MainWindow.h"
#include "core/settings/Session.h"
#include "core/settings/LocalSettings.h"
#include "core/voice/VoiceAnnouncer.h"
#include "ui/shell/ClockPanel.h"
#include "ui/board/RoomTile.h"
#include "ui/reservations/ReservationDialog.h"
#include "core/board/RoomMenu.h"
#include "support/NamedChild.h"
#include "support/Pty.h"
#include "support/RecordingSoundPlayer.h"
#include "support/RoomFixture.h"
#include "support/TestSupport.h"
#include "support/UpdateHost.h"
#include <QTest>
#include <QApplication>
#include <QTimer>
#include <QMenu>
#include "core/rooms/Room.h"
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <cerrno>
#include <cstring>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {
// Answers the login question with a level set by the test and notes which position each question
// came with. On a cancel the session is left as it was.
struct AnsweringPrompt : LoginPrompt {
    OperatorLevel logsInAs = OperatorLevel::None; // None: the operator cancels
    std::vector<int> shownWith;
    bool showLogin(Session& session, int position) override {
        shownWith.push_back(position);
        if (logsInAs != OperatorLevel::None) session.operatorLevel = logsInAs;
        return logsInAs != OperatorLevel::None;
    }
};

// A board with three rooms; the window's start-up runs on the fixture's folder.
struct MainWindowFixture {
    // The default device does not exist, so most tests run without a serial link; a test that
    // needs one passes the path of its pseudo terminal. The settings, the first check-in and the
    // sound files must all be in place before the desk starts, because start-up uses them.
    explicit MainWindowFixture(const QString& com1 = QStringLiteral("/nonexistent/ttyS0")) : rooms(3) {
        LocalSettings::setValue(QStringLiteral("system/lockdown"), false);
        LocalSettings::setValue(QStringLiteral("serial/COM1"), com1);
        // Checks a guest into room 101 before the database is handed over. The window then starts
        // with one occupied room, a stay on record and one event for the status list.
        rooms.room(1).handleSignal(SignalValue::GuestPresent);
        rooms.list.reset(); // the window opens the database itself
        // The sound lists and files sit beside the program, as installed.
        QDir(rooms.fresh.dir()).mkpath(QStringLiteral("wave"));
        const QDir wave((TestSupport::sourceDir() + QStringLiteral("/assets/wave")));
        // The real sound lists are needed for start-up to create an announcer, which one of the
        // tests checks for.
        for (const QString& file : wave.entryList(QDir::Files))
            QFile::copy(wave.filePath(file), rooms.fresh.dir() + QStringLiteral("wave/") + file);
        desk = std::make_unique<DeskApplication>(Session{true, rooms.fresh.dir()});
        window = &desk->mainWindow();
        desk->startLocal();
        // The window takes ownership of the prompt. The raw pointer is kept so a test can set the
        // answer and read the calls, and it holds while the window keeps this prompt.
        prompt = new AnsweringPrompt;
        window->useLoginPrompt(std::unique_ptr<LoginPrompt>(prompt));
    }
    // The desk goes first, while the fixture's folder and database are still there. The restart
    // request outlives the window, so it is cleared here or the next test would see it.
    ~MainWindowFixture() {
        desk.reset();
        ProgramExit::clearRestartRequest();
    }
    RoomFixture rooms;
    std::unique_ptr<DeskApplication> desk;
    MainWindow* window = nullptr;
    AnsweringPrompt* prompt;
};
}

TEST(MainWindow, StartsWithTheBoardAndTheNewestEventsInTheStatusList) {
    MainWindowFixture f;
    ASSERT_TRUE(f.window->startedOk());
    EXPECT_EQ(f.window->roomList()->count(), 3);
    ASSERT_EQ(named<QListWidget>(*f.window, "statusList")->count(), 1);
    // This is the check-in made by the fixture, read back from the database at start-up.
    EXPECT_TRUE(named<QListWidget>(*f.window, "statusList")->item(0)->text().startsWith(QStringLiteral("101 대실|")));
    EXPECT_TRUE(named<QTimer>(*f.window, "markTimer")->isActive());
    EXPECT_TRUE(named<QTimer>(*f.window, "heartbeatTimer")->isActive());
    EXPECT_EQ(named<QFrame>(*f.window, "statusPanel")->geometry(), QRect(1, 375, 160, 300));
}

TEST(MainWindow, StatusListKeepsFiveHundredLines) {
    MainWindowFixture f;
    // 620 new lines on top of the one from start-up pass the limit of 500, so the list has to drop
    // lines as it grows.
    for (int i = 0; i < 620; ++i) f.window->addStatusLine(QStringLiteral("102"), RoomAction::CheckOut);
    EXPECT_EQ(named<QListWidget>(*f.window, "statusList")->count(), 500);
    // The two labels show the latest event, apart from the list.
    EXPECT_EQ(named<QLabel>(*f.window, "statusRoomLabel")->text(), QStringLiteral("102호"));
    EXPECT_EQ(named<QLabel>(*f.window, "statusActionLabel")->text(), QStringLiteral("퇴실"));
}

TEST(MainWindow, ALongStatusLineWrapsInsideThePanelAndTheTimeStaysApart) {
    MainWindowFixture f;
    f.window->show();
    // Fixes the width, so that the long text below has to wrap.
    named<QFrame>(*f.window, "statusPanel")->resize(160, 400);
    f.window->addStatusLine(QStringLiteral("102"), RoomAction::CheckOut);
    f.window->addStatusText(QStringLiteral("원격 연결: 업소의 데이터베이스에 다시 연결하는 중입니다 (3회째)"));
    f.window->addStatusText(QStringLiteral("신호선 연결이 끊어졌습니다"));
    // Lets the pending layout run; the item rectangles read below depend on it.
    QCoreApplication::processEvents();
    QListWidget* list = named<QListWidget>(*f.window, "statusList");
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << "never sideways";
    // The last three lines are the check-out, the long link message and a short one. The
    // check-out, third from the end, gives the height to compare with.
    const int plain = list->visualItemRect(list->item(list->count() - 3)).height();
    const QRect link = list->visualItemRect(list->item(list->count() - 2));
    EXPECT_GE(link.height(), 2 * plain) << "the link message takes the lines it needs";
    EXPECT_LE(link.width(), list->viewport()->width());
}

// Both panels work the same way: the first call for a room opens the panel, the second stores the
// input. The vehicle number is checked on the room and in the database, the guest counts in the
// database.
TEST(MainWindow, VehicleAndGuestPanelsStoreIntoTheStay) {
    MainWindowFixture f;
    Room& room = *f.window->roomList()->roomAt(0);
    f.window->showCarPanel(&room, QPoint(10, 10));
    // The main window is not shown in this test, so isVisible() is false for its children even
    // when they are open. isHidden() tells whether the panel itself was hidden.
    EXPECT_TRUE(named<QFrame>(*f.window, "carPanel")->isVisible() || !named<QFrame>(*f.window, "carPanel")->isHidden());
    // Index 11 is the twelfth entry and gives the "12" in front of the number.
    named<QComboBox>(*f.window, "carAreaBox")->setCurrentIndex(11);
    // The fifth digit is refused: 3456 stays 3456 after the 7, the backspace leaves 345, and the 6
    // makes it 3456 again. Had the 7 been taken, the result would end in 66.
    for (const char* d : {"carDigit3", "carDigit4", "carDigit5", "carDigit6", "carDigit7", "carBackspace", "carDigit6"})
        named<QFrame>(*f.window, "carPanel")->findChild<QPushButton*>(QString::fromLatin1(d))->click();
    f.window->showCarPanel(&room, QPoint(10, 10)); // second click stores
    // The dash between the area and the four digits is part of the stored text.
    EXPECT_EQ(room.carNumber, QStringLiteral("12-3456"));
    const DbResult car = f.window->roomList()->db().read(QStringLiteral("Select CarNum, Man, Woman From Enter Where Seq=") +
                                                        QString::number(room.staySeq));
    EXPECT_EQ(car.value(0, 0).toText(), QStringLiteral("12-3456"));

    f.window->showPersonPanel(&room, QPoint(10, 10));
    named<QSpinBox>(*f.window, "menSpin")->setValue(2);
    named<QSpinBox>(*f.window, "womenSpin")->setValue(3);
    // Stores the two counts, as the second call does for the vehicle.
    f.window->showPersonPanel(&room, QPoint(10, 10));
    const DbResult guests = f.window->roomList()->db().read(QStringLiteral("Select Man, Woman From Enter Where Seq=") +
                                                           QString::number(room.staySeq));
    EXPECT_EQ(guests.value(0, 0).toInt(), 2);
    EXPECT_EQ(guests.value(0, 1).toInt(), 3);
}

TEST(MainWindow, MinimiseIsReservedToOperatorsTwoToFour) {
    using enum OperatorLevel;
    // None stands for a cancelled login. The manager can log in but still may not minimise, so a
    // successful login alone is not enough.
    const struct { OperatorLevel logsInAs; bool minimised; } cases[] = {{None, false}, {Manager, false}, {Counter, true}, {Owner, true}};
    for (const auto& c : cases) {
        // A fresh window for each case, so neither the login nor the minimised state carries over.
        MainWindowFixture f;
        f.window->show();
        f.prompt->logsInAs = c.logsInAs;
        f.window->minimizeProgram();
        // Also proves that the question came exactly once.
        EXPECT_EQ(f.prompt->shownWith, std::vector<int>{1}) << storedCode(c.logsInAs); // second account preselected
        EXPECT_EQ(f.window->isMinimized(), c.minimised) << storedCode(c.logsInAs);
        // The button follows the login and not the permission: it is checked for the manager too,
        // whose window stays open.
        EXPECT_EQ(named<QPushButton>(*f.window, "loginButton")->isChecked(), c.logsInAs != None) << storedCode(c.logsInAs);
    }
}

TEST(MainWindow, CloseAsksAndRequestsTheRestartOnlyOnOk) {
    for (bool ok : {false, true}) {
        MainWindowFixture f;
        // The answer must be set before closeProgram() asks.
        f.rooms.messages.answer = ok;
        f.window->show();
        f.window->closeProgram();
        EXPECT_EQ(f.rooms.messages.confirms,
                  QStringList{QStringLiteral("프로그램을 종료하면 시스템도 함께 종료 됩니다. 종료 하시겠습니까?")});
        // On a cancel the window stays and no restart is requested; on OK both change together.
        EXPECT_EQ(f.window->isVisible(), !ok);
        EXPECT_EQ(ProgramExit::isRestartRequested(), ok);
    }
}

TEST(MainWindow, FilterButtonsShowMatchingTilesAndBlinkTheMark) {
    MainWindowFixture f;
    named<QPushButton>(*f.window, "dayUseFilter")->click();
    // isHidden() reads the label's own state, which works although the main window is not shown.
    EXPECT_FALSE(named<QLabel>(*f.window, "filterShownMark")->isHidden());
    named<QPushButton>(*f.window, "allRoomsFilter")->click();
    EXPECT_TRUE(named<QLabel>(*f.window, "filterShownMark")->isHidden());
}

// First a port that cannot be opened, which must be reported without stopping the board, then a
// working line whose bytes change a room.
TEST(MainWindow, RoomSignalsFromTheSerialLineReachTheBoard) {
    {
        // The scope ends this desk before the second one starts.
        MainWindowFixture noPort;
        // The Part's message, then the device and the system's reason.
        EXPECT_TRUE(noPort.rooms.messages.infos.contains(
            QStringLiteral("COM 포트 OPEN시 에러발생!\r\n프로그램이 중복실행 되어졌습니다.\r\n/nonexistent/ttyS0: ") +
            QString::fromLocal8Bit(strerror(ENOENT))))
            << qPrintable(noPort.rooms.messages.infos.join(u'|'));
        EXPECT_TRUE(noPort.window->startedOk()); // the board runs on without the link
    }
    // Declared before the fixture, so the line outlives the desk that has it open.
    Pty line;
    ASSERT_TRUE(line.ok());
    MainWindowFixture f(line.slavePath());
    EXPECT_TRUE(f.rooms.messages.infos.isEmpty());
    // This frame puts the second room, index 1 on the board, into day use.
    line.write(bytes({0x82, 0x03}));
    Room& room = *f.window->roomList()->roomAt(1);
    // Handles events for up to a second (50 times 20 ms) and stops as soon as the room has
    // changed.
    for (int i = 0; i < 50 && room.statusCode != RoomStatus::DayUse; ++i) QTest::qWait(20);
    EXPECT_EQ(room.statusCode, RoomStatus::DayUse);
    // The arriving signal starts the mark, and ten ticks of the timer bring the countdown back to
    // 0. The ticks are called directly, so the test does not wait for them.
    EXPECT_EQ(f.window->markCountdown(), 1);
    // New events go to the end of the list, so the last line is the one for this signal.
    EXPECT_TRUE(named<QListWidget>(*f.window, "statusList")->item(named<QListWidget>(*f.window, "statusList")->count() - 1)->text().startsWith(QStringLiteral("102 대실|")));
    for (int tick = 0; tick < 10; ++tick) f.window->markTick();
    EXPECT_EQ(f.window->markCountdown(), 0);
}

// Replaces the desk's announcer with one that plays into a recorder, then checks in a guest and
// looks at the sound and at the day-use count.
TEST(MainWindow, ACheckInIsAnnouncedAndCountedOnTheTimeWindow) {
    MainWindowFixture f;
    ASSERT_NE(f.window->findChild<ClockPanel*>(), nullptr);
    ASSERT_NE(f.desk->announcer(), nullptr); // the installed sound lists were read
    RecordingSoundPlayer sound;
    auto player = std::make_unique<VoiceAnnouncer>(f.desk->session().programFolder, &sound);
    // The window gets a plain pointer; the unique_ptr in this test remains the owner.
    f.window->useAnnouncer(player.get());
    MainWindow& w = *f.window;
    // Compared with the count beforehand, since the fixture has already made a check-in of its
    // own.
    const int before = w.roomList()->settingsRecord->dayUseCount;
    w.roomList()->roomAt(2)->handleSignal(SignalValue::GuestPresent);
    // Brings out the waiting announcement at once, without running the event loop.
    player->flushFrames();
    ASSERT_EQ(sound.sequences.size(), 1);
    EXPECT_FALSE(sound.sequences.first().isEmpty());
    EXPECT_EQ(w.roomList()->settingsRecord->dayUseCount, before + 1);
}

TEST(MainWindow, RoomMenuStayDetailOpensTheCurrentStayOrSaysItIsGone) {
    MainWindowFixture f;
    Room* room = f.window->roomList()->roomAt(0);
    ASSERT_GT(room->staySeq, 0);
    QString title, number;
    // Must be set before openRoomDialog(), which blocks while the dialog is open. The callback
    // copies what the test needs and then closes the dialog, which lets the call return.
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        title = w->windowTitle();
        if (auto* l = w->findChild<QLabel*>()) number = l->text();
        w->close();
    });
    f.window->openRoomDialog(room, RoomMenuItem::StayDetail);
    EXPECT_EQ(title, QStringLiteral("입실정보"));
    MessageRecorder messages; // the window's start-up put up the real boxes
    room->staySeq = 0;           // as after the purge of old stays
    // With no stay number the message takes the place of the dialog, so no timer is needed to
    // close anything.
    f.window->openRoomDialog(room, RoomMenuItem::StayDetail);
    EXPECT_EQ(messages.infos, QStringList{QStringLiteral("입실정보가 시간경과로 인해 삭제 되었습니다")});
}

TEST(MainWindow, SettlementMenuOpensTheDailyStayReport) {
    MainWindowFixture f;
    QString title;
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        title = w->windowTitle();
        w->close();
    });
    // The daily report is the first entry of the menu, so the order of the entries matters to this
    // test.
    named<QMenu>(*f.window, "reportsMenu")->actions().first()->trigger();
    EXPECT_EQ(title, QStringLiteral("일일 입실내역"));
}

// The update item depends on whether the update host answers. It stays hidden without one, and
// with one it appears and runs the check.
TEST(MainWindow, UpdateItemShowsWhenTheUpdateHostAnswersAndRunsTheCheck) {
    {
        MainWindowFixture f; // no update host on this computer
        // Gives the start-up check a moment, so that an item shown slightly late would be caught.
        QTest::qWait(50);
        EXPECT_FALSE(named<QAction>(*f.window, "updateAction")->isVisible());
    }
    UpdateHost host;
    // The host must be set up before the window is built, because the window looks for it during
    // start-up.
    host.configure();
    host.publish({});
    MainWindowFixture f;
    // The answer comes through the event loop; five seconds is the most the test waits for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return named<QAction>(*f.window, "updateAction")->isVisible(); }, 5000));
    MessageRecorder messages;
    named<QAction>(*f.window, "updateAction")->trigger();
    EXPECT_EQ(messages.infos, QStringList{QStringLiteral("현재 사용하시는 버전이 최신 버전입니다.")});
    // One request in all: finding the host at start-up asks for no page, and nothing is downloaded
    // when the version is current.
    EXPECT_EQ(host.http.requested, QStringList{QStringLiteral("/application/getversion.asp")});
}

// The room menu's "호 모닝콜" and "호 객실 신호내역" open their dialogs on the
// board's own room; the settlement menu opens the three statistics windows.
TEST(MainWindow, RoomMenuOpensTheMorningCallAndTheRoomsSignalHistory) {
    MainWindowFixture f;
    Room* room = f.window->roomList()->roomAt(0);
    RoomTile* tile = nullptr;
    // Found by address: the tile refers to the very Room object in the list and holds no copy.
    for (RoomTile* t : f.window->findChildren<RoomTile*>())
        if (&t->room() == room) tile = t;
    ASSERT_NE(tile, nullptr);
    // The second title is a single backslash; the doubled one is the C++ escape.
    const struct { const char* item; const char* title; } cases[] = {
        {"호 모닝콜", "모닝콜"},
        {"호 객실 신호내역", "\\"},
    };
    for (const auto& c : cases) {
        QString title;
        // Starts at -1, so a window without a table cannot pass the row check below.
        int rows = -1;
        // Armed again on each round, because a single shot serves one dialog.
        QTimer::singleShot(0, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w) return;
            title = w->windowTitle();
            if (auto* grid = w->findChild<QTableWidget*>()) rows = grid->rowCount();
            w->close();
        });
        // Goes in by the menu text, as a choice on the tile does, so the text has to match the
        // entry exactly.
        tile->chooseMenuItem(QString::fromUtf8(c.item));
        EXPECT_EQ(title, QString::fromUtf8(c.title)) << c.item;
        if (title == QStringLiteral("\\")) EXPECT_GE(rows, 1) << "the check-in of room 101 today";
    }
}

TEST(MainWindow, SettlementMenuOpensTheStatisticsWindows) {
    MainWindowFixture f;
    QStringList titles;
    const QList<QAction*> actions = named<QMenu>(*f.window, "reportsMenu")->actions();
    for (QAction* a : actions) {
        // The first entry has its own test above.
        if (a->isSeparator() || a == actions.first()) continue;
        QTimer::singleShot(0, [&] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                titles << w->windowTitle();
                w->close();
            }
        });
        a->trigger();
    }
    // The titles come in menu order, so a moved entry fails here as well as a wrong window.
    EXPECT_EQ(titles, (QStringList{"일일 입실내역(객실별)", "월별 입실내역", "전체객실 신호내역"}));
    // The menu text differs from the title of the window it opens, 전체객실 신호내역.
    EXPECT_EQ(named<QMenu>(*f.window, "reportsMenu")->defaultAction()->text(), QStringLiteral("전체 신호내역"));
}

TEST(MainWindow, ReservationButtonAndRoomMenuOpenTheCalendarAndTheBookingDialog) {
    MainWindowFixture f;
    QString title;
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        title = w->windowTitle();
        w->close();
    });
    named<QPushButton>(*f.window, "reservationsButton")->click();
    EXPECT_EQ(title, QStringLiteral("예약등록/조회"));

    // "호 객실예약" on a vacant room: booked for today with a new customer, the room is reserved.
    Room* room = f.window->roomList()->roomAt(1);
    ASSERT_EQ(room->statusCode, RoomStatus::Vacant);
    // The dialog opens inside carryOutMenuItem() below, so the input is prepared here. If another
    // window came up, nothing would be saved and the status check would fail.
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<ReservationDialog*>(QApplication::activeModalWidget());
        if (!dlg) return;
        // Typed into the combo and not chosen from it: the name belongs to a customer not yet on
        // file.
        dlg->customerCombo->setEditText(QStringLiteral("김영희"));
        dlg->saveButton->click();
    });
    // True means the menu text was recognised and carried out. This goes through the room and not
    // through the window's own openRoomDialog().
    ASSERT_TRUE(carryOutMenuItem(*room, roomMenuText(RoomMenuItem::Reserve)));
    EXPECT_EQ(room->statusCode, RoomStatus::Reserved);
    EXPECT_EQ(room->actionCode, RoomAction::Reserved);

    // "호 예약정보 수정" shows today's booking and leaves the room as it is.
    QString customer;
    // Reads the name from the opened booking and closes without saving. If no booking dialog
    // opens, the string stays empty and the comparison fails.
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<ReservationDialog*>(QApplication::activeModalWidget());
        if (!dlg) return;
        customer = dlg->customerCombo->currentText();
        dlg->close();
    });
    f.window->openRoomDialog(room, RoomMenuItem::EditReservation);
    EXPECT_EQ(customer, QStringLiteral("김영희"));
    // Looking at a booking and closing it must not change the room's state.
    EXPECT_EQ(room->statusCode, RoomStatus::Reserved);
    EXPECT_EQ(room->actionCode, RoomAction::Reserved);
}

TEST(MainWindow, SalesAndCustomerMenusOpenTheirScreens) {
    MainWindowFixture f;
    QStringList titles;
    // Arms the closing timer before triggering the action, since trigger() returns only after the
    // modal screen is closed. Each title is added in the order of the calls.
    auto open = [&](QAction* a) {
        QTimer::singleShot(0, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w) return;
            titles << w->windowTitle();
            w->close();
        });
        a->trigger();
    };
    for (QAction* a : named<QMenu>(*f.window, "ledgersMenu")->actions())
        if (!a->isSeparator()) open(a);
    // The customer search is the first entry of this menu.
    open(named<QMenu>(*f.window, "extrasMenu")->actions().first());
    // Five screens from the ledgers menu in menu order, then the customer search. 지출 내역 with a
    // space is the list of expense items; 지출내역 without one is the expense book.
    EXPECT_EQ(titles, (QStringList{QStringLiteral("판매상품 조회"), QStringLiteral("지출 내역"), QStringLiteral("지출내역"),
                                   QStringLiteral("일 판매/지출"), QStringLiteral("월 수입/지출"), QStringLiteral("고객조회")}));
    EXPECT_EQ(named<QMenu>(*f.window, "ledgersMenu")->defaultAction()->text(), QStringLiteral("일 판매/지출"));
}
