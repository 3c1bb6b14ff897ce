// The top bar of the main window: business name, menus, login toggle, view
// filters and the window buttons.
#include "ui/admin/AboutDialog.h"
#include "ui/admin/OffPeriodLogWindow.h"
#include "ui/admin/QtLoginPrompt.h"
#include "ui/config/BackupDialog.h"
#include "ui/config/BoardLayoutDialog.h"
#include "ui/config/RoomRatesDialog.h"
#include "ui/config/RoomTextsDialog.h"
#include "ui/config/UserOptionsDialog.h"
#include "ui/shell/SignalTraceWindow.h"
#include "core/signal/SignalLink.h"
#include "ui/reports/DailyStaysWindow.h"
#include "ui/reports/RoomDaySheetWindow.h"
#include "ui/reports/MonthlyStaysWindow.h"
#include "ui/reports/SignalHistoryWindow.h"
#include "ui/calendar/CalendarMemoDialog.h"
#include "ui/people/EmployeesWindow.h"
#include "ui/people/AttendanceWindow.h"
#include "ui/reservations/ReservationCalendarWindow.h"
#include "ui/people/CustomersWindow.h"
#include "ui/sales/DailyLedgerWindow.h"
#include "ui/sales/ExpensesWindow.h"
#include "ui/sales/MonthlyLedgerWindow.h"
#include "ui/sales/ExpenseItemsWindow.h"
#include "ui/sales/SaleGoodsWindow.h"
#include "core/admin/ReservedCommands.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/OptionsPanel.h"
#include "ui/shell/ClockPanel.h"
#include "ui/update/UpdateCheck.h"
#include "core/settings/Session.h"
#include "core/base/MessageBoxes.h"
#include <cstdio>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {
// Each rule is scoped by #topBar, so the look takes effect only on a panel whose object name is
// exactly topBar. The :checked rule matters just for the checkable buttons: the filters and the
// login button.
const char* BarStyle =
    "#topBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a6494, stop:1 #223456); }"
    "#topBar QPushButton { color: white; font-weight: bold; font-size: 13px; border: 1px solid #6d86b5;"
    " border-radius: 3px; padding: 3px 10px; background: #2e4670; }"
    "#topBar QPushButton:hover { background: #3c5a8c; }"
    "#topBar QPushButton:checked { background: #f0c040; color: #1a2a48; }";

const char* MenuStyle =
    "QMenu { background: palette(button); font-size: 12pt; font-weight: bold; }"
    "QMenu::item { padding: 1px 12px 1px 7px; }"
    "QMenu::item:selected { background: navy; color: white; }";

// Makes a button without placing it; the caller adds it to the layout, and the order of those
// calls is the order on the bar. It takes no focus, so a click on the bar leaves the keyboard
// where the operator was typing.
QPushButton* barButton(QWidget* parent, const QString& text, const QString& hint) {
    auto* b = new QPushButton(text, parent);
    b->setToolTip(hint);
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// The menus are children of the window, not of the bar, so the bar's style sheet does not reach
// them and each gets its own.
QMenu* dropMenu(QWidget* parent) {
    auto* m = new QMenu(parent);
    m->setStyleSheet(QString::fromLatin1(MenuStyle));
    return m;
}
}

// Needs menuPanel to exist and must run before buildMenus, which connects the buttons made here to
// their menus. Only the buttons that have no menu or calendar behind them are connected at the end
// of this method.
void MainWindow::buildTopBar() {
    menuPanel->setStyleSheet(QString::fromLatin1(BarStyle));
    auto* bar = new QHBoxLayout(menuPanel);
    bar->setContentsMargins(8, 3, 6, 3);
    bar->setSpacing(5);
    businessNameLabel = new QLabel(menuPanel);
    businessNameLabel->setStyleSheet(QStringLiteral("color: white; font-weight: bold; font-size: 16px;"));
    businessNameLabel->setMinimumWidth(160);
    bar->addWidget(businessNameLabel);

    accountButton = barButton(menuPanel, QStringLiteral("결산"), QString());
    inoutButton = barButton(menuPanel, QStringLiteral("판매/지출"), QString());
    reservationButton = barButton(menuPanel, QStringLiteral("예약"), QString());
    extraButton = barButton(menuPanel, QStringLiteral("추가기능"), QString());
    loginButton = barButton(menuPanel, QStringLiteral("로그인"), QStringLiteral("로그인"));
    // Qt flips a checkable button before it emits clicked, so changeOperator runs with the button
    // already in its new state.
    loginButton->setCheckable(true);
    for (QPushButton* b : {accountButton, inoutButton, reservationButton, extraButton, loginButton}) bar->addWidget(b);
    bar->addSpacing(16);

    filterGroup = new QButtonGroup(this);
    // Exclusive means that pressing one filter releases the other, and that the pressed one cannot
    // be released by clicking it again.
    filterGroup->setExclusive(true);
    // The table holds addresses of the member pointers because the buttons do not exist yet; the
    // loop creates each one and stores it through its address.
    const struct { QPushButton** button; int tag; const char* caption; const char* hint; } filters[] = {
        {&entireButton, 0, "전체", "전체 표시"}, {&finishButton, 1, "완료", "완료만 표시"},
        {&dayUseButton, 4, "대실", "대실만 표시"},  {&overnightButton, 5, "숙박", "숙박만 표시"},
        {&outingButton, 6, "퇴실", "퇴실만 표시"}, {&cleanButton, 8, "청소", "청소만 표시"},
    };
    for (const auto& f : filters) {
        *f.button = barButton(menuPanel, QString::fromUtf8(f.caption), QString::fromUtf8(f.hint));
        (*f.button)->setCheckable(true);
        // The tag becomes the button's id in the group, and idClicked hands it on: a click on 대실
        // calls applyFilter(4). The tags have gaps, so they cannot be replaced by the position in
        // the table.
        filterGroup->addButton(*f.button, f.tag);
        bar->addWidget(*f.button);
    }
    // Checking a button from code does not emit idClicked, so the bar starts on 전체 without a call
    // to applyFilter.
    entireButton->setChecked(true);
    connect(filterGroup, &QButtonGroup::idClicked, this, &MainWindow::applyFilter);
    lockMark = new QLabel(QStringLiteral("■"), menuPanel);
    lockMark->setStyleSheet(QStringLiteral("color: red; font-size: 22px;"));
    lockMark->hide();
    bar->addWidget(lockMark);
    // Only prepared here, not started; the mark is hidden as well until the lock-down display is
    // wanted.
    blinkTimer = new QTimer(this);
    blinkTimer->setInterval(500);
    connect(blinkTimer, &QTimer::timeout, this, [this] {
        // The style text itself is the blink state: if it contains "red" the mark turns
        // transparent, otherwise red again, one full cycle per second at 500 ms. Changing the
        // colour, not the visibility, keeps the mark's width in the layout so its neighbours do
        // not jump. Another colour name needs the test changed with it.
        lockMark->setStyleSheet(lockMark->styleSheet().contains(QLatin1String("red"))
                                    ? QStringLiteral("color: transparent; font-size: 22px;")
                                    : QStringLiteral("color: red; font-size: 22px;"));
    });
    // The stretch takes up the free width and so pushes the three window buttons to the right
    // edge.
    bar->addStretch(1);

    configButton = barButton(menuPanel, QStringLiteral("설정"), QStringLiteral("사용자 환경설정"));
    minimizeButton = barButton(menuPanel, QStringLiteral("_"), QStringLiteral("프로그램 최소화"));
    closeProgramButton = barButton(menuPanel, QStringLiteral("X"), QStringLiteral("프로그램 종료"));
    for (QPushButton* b : {configButton, minimizeButton, closeProgramButton}) bar->addWidget(b);

    connect(loginButton, &QPushButton::clicked, this, &MainWindow::changeOperator);
    connect(minimizeButton, &QPushButton::clicked, this, &MainWindow::minimizeProgram);
    connect(closeProgramButton, &QPushButton::clicked, this, &MainWindow::closeProgram);
}

// Runs after buildTopBar. The menu actions capture the window and read roomList_, loginPrompt and
// signalLink only when chosen, so the menus can be built before any of these is set.
void MainWindow::buildMenus() {
    auto item = [this](QMenu* menu, const char* caption, std::function<void()> run) {
        QAction* a = menu->addAction(QString::fromUtf8(caption));
        // Each menu action passes through here. The room list is tested at the moment of the
        // click, so before attachRooms an entry does nothing, even one that needs no rooms. The
        // actions below dereference roomList_ without a test of their own and depend on this one.
        // They are handed to runWhenIdle, not called directly.
        connect(a, &QAction::triggered, this, [this, run = std::move(run)] {
            if (roomList_) roomList_->runWhenIdle(run);
        });
        // Returned so that the caller can make the entry the menu's default or hide it.
        return a;
    };
    auto later = [this](const char* caption) { return [this, caption] { notAvailableYet(QString::fromUtf8(caption)); }; };

    accountMenu = dropMenu(this);
    item(accountMenu, "일일 입실내역 (시간순)", [this] {
        // The report windows live on the stack: exec keeps the action here until the window
        // closes, and the window is destroyed when the action ends.
        DailyStaysWindow form(this, *roomList_, *loginPrompt);
        form.exec();
    });
    item(accountMenu, "일일 입실내역 (객실별)", [this] { RoomDaySheetWindow f(this, *roomList_); f.exec(); });
    accountMenu->addSeparator();
    item(accountMenu, "월 입실내역 (날짜순)", [this] { MonthlyStaysWindow f(this, *roomList_); f.exec(); });
    accountMenu->addSeparator();
    accountMenu->setDefaultAction(item(accountMenu, "전체 신호내역", [this] { SignalHistoryWindow f(this, *roomList_); f.exec(); }));

    inoutMenu = dropMenu(this);
    item(inoutMenu, "판매 상품내역", [this] { SaleGoodsWindow f(this, roomList_->db()); f.exec(); });
    item(inoutMenu, "지출 상품내역", [this] { ExpenseItemsWindow f(this, roomList_->db()); f.exec(); });
    item(inoutMenu, "지출 등록", [this] { ExpensesWindow f(this, *roomList_); f.exec(); });
    inoutMenu->addSeparator();
    inoutMenu->setDefaultAction(
        item(inoutMenu, "일 판매/지출", [this] { DailyLedgerWindow f(this, *roomList_); f.exec(); }));
    item(inoutMenu, "월 판매/지출", [this] { MonthlyLedgerWindow f(this, *roomList_); f.exec(); });

    extraMenu = dropMenu(this);
    item(extraMenu, "고객조회", [this] { CustomersWindow f(this, *roomList_); f.exec(); });
    extraMenu->addSeparator();
    item(extraMenu, "컴퓨터 ON/OFF 내역", [this] { OffPeriodLogWindow f(this, roomList_); f.exec(); });
    extraMenu->addSeparator();
    item(extraMenu, "고용인관리", [this] { EmployeesWindow f(this, roomList_); f.exec(); });
    item(extraMenu, "출퇴근관리", [this] { AttendanceWindow f(this, roomList_); f.exec(); });
    extraMenu->addSeparator();
    item(extraMenu, "달력메모", [this] { CalendarMemoDialog f(this, roomList_); f.exec(); });
    item(extraMenu, "객실메모", [this] { RoomMemosDialog f(this, *roomList_); f.exec(); });

    configMenu = dropMenu(this);
    item(configMenu, "사용자 옵션", [this] {
        // A reserved entry asks passReservedRule each time it is chosen and leaves before its
        // dialog is even constructed when run is false.
        if (!passReservedRule(ReservedCommand::OperatorOptions, session_, *loginPrompt).run) return;
        {
            // The inner block destroys the dialog before the business name is read back from the
            // settings record.
            UserOptionsDialog f(this, *roomList_);
            f.exec();
        }
        // Done whatever exec returned, so after a cancelled dialog the label is simply set from
        // the settings record again.
        businessNameLabel->setText(roomList_->settingsRecord->businessName);
        storeRegistryValues(roomList_->settingsRecord->businessName, 0);
    });
    item(configMenu, "객실요금 설정", [this] {
        if (!passReservedRule(ReservedCommand::RoomRates, session_, *loginPrompt).run) return;
        RoomRatesDialog f(this, *roomList_);
        f.exec();
    });
    item(configMenu, "객실문자 설정", [this] { RoomCaptionsDialog f(this, *roomList_); f.exec(); });
    item(configMenu, "개발회사 옵션", [this] {
        if (!passReservedRule(ReservedCommand::InstallerConfig, session_, *loginPrompt).run) return;
        // The hooks let the layout dialog act on this window without knowing it. They are filled
        // before the dialog is constructed, since it receives them there, and being declared first
        // they also outlive it.
        ConfigHooks hooks;
        hooks.layOutToolWindows = [this] { refreshToolWindows(); };
        hooks.roomsSaved = [this](int rooms) { storeRegistryValues(QString(), rooms); };
        hooks.showSignals = [this](BoardLayoutDialog& over) {
            // The link is tested when the trace is asked for, not when the hook is set. Without a
            // link the operator gets a message in place of the trace window.
            if (signalLink) SignalTraceWindow::showWindow(*roomList_, *signalLink, &over, over.workArea(), over.tileRects());
            else showInfo(QStringLiteral("신호 포트가 열려 있지 않습니다."));
        };
        // From the installer's first visit on, every frame is traced.
        if (signalLink) signalLink->setTracing(true);
        BoardLayoutDialog f(this, *roomList_, hooks);
        f.exec();
    });
    item(configMenu, "백업", [this] {
        if (!passReservedRule(ReservedCommand::Backup, session_, *loginPrompt).run) return;
        BackupDialog f(this, *roomList_);
        // show returns at once, so the dialog is already on screen when run is called; exec then
        // holds it until it is closed. Modality is set first because show alone would leave the
        // main window usable during run.
        f.setModal(true);
        f.show();
        f.run();
        f.exec();
    });
    QAction* home = item(configMenu, "폼 초기위치로..", [this] {
        if (!passReservedRule(ReservedCommand::ToolWindowsHome, session_, *loginPrompt).run) return;
        statusPanel->setGeometry(1, 200, 160, 300);
        // The two tool windows are tested because they start as null pointers and are created
        // separately. This one is only moved and keeps its size, while the status panel and the
        // clock get a fixed size too.
        if (optionWindow) optionWindow->move(1, 36);
        if (timeWindow) timeWindow->setGeometry(1, 260, 135, 110);
    });
    home->setVisible(false);
    // The action is kept in a member because it starts hidden and has to be reached later to be
    // shown.
    updateAction = item(configMenu, "최신버전 확인", [this] { UpdateCheck::fromMainMenu(this, session_.programFolder); });
    updateAction->setVisible(false);
    configMenu->addSeparator();
    item(configMenu, "프로그램정보", [this] { AboutDialog f(this); f.exec(); });

    // The three bar buttons drop their menu just below themselves.
    const struct { QPushButton* button; QMenu* menu; } drops[] = {
        {accountButton, accountMenu}, {inoutButton, inoutMenu}, {extraButton, extraMenu}, {configButton, configMenu}};
    // The button and menu pointers are copied into the handler, since the table is gone when the
    // click comes. The point (0, height) is the button's lower left corner: for a button 28 pixels
    // high the menu opens 28 pixels below its top edge.
    for (const auto& d : drops)
        connect(d.button, &QPushButton::clicked, this, [b = d.button, m = d.menu] { m->popup(b->mapToGlobal(QPoint(0, b->height()))); });
    // Reservations have no menu and so do not go through the item helper; the room list test and
    // runWhenIdle are repeated here to give the calendar the same conditions.
    connect(reservationButton, &QPushButton::clicked, this, [this] {
        if (!roomList_) return;
        roomList_->runWhenIdle([this] {
            ReservationCalendarWindow calendar(this, *roomList_);
            calendar.exec();
        });
    });
}

void MainWindow::recordsPurged() {
    if (!session_.localMode || !roomList_) return; // the backup is made where the database file is
    // A success goes to the error output only, so the daily backup does not interrupt the desk; a
    // failure opens a message. The callback captures nothing and therefore holds no pointer to the
    // window.
    startBackupInBackground(*roomList_, this, [](const BackupOutcome& r) {
        if (r.ok) fprintf(stderr, "%s\n", qPrintable(r.message));
        else showInfo(QStringLiteral("자동 백업에 실패했습니다.\n") + r.message);
    });
}
