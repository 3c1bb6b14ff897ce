// The top bar of the main window: business name, menus, login toggle, view
// filters and the window buttons.
#include "ui/admin/FormAbout.h"
#include "ui/admin/FormPctime.h"
#include "ui/admin/QtLoginPrompt.h"
#include "ui/config/FormBackup.h"
#include "ui/config/FormConfig.h"
#include "ui/config/FormMoney.h"
#include "ui/config/FormRoomTexts.h"
#include "ui/config/FormUserConfig.h"
#include "ui/shell/ToolSignal.h"
#include "core/signal/SignalLink.h"
#include "ui/reports/FormDayEnter.h"
#include "ui/reports/FormDayRoom.h"
#include "ui/reports/FormMonthEnter.h"
#include "ui/reports/FormSignal.h"
#include "ui/calendar/FormMemo.h"
#include "ui/people/FormEmp.h"
#include "ui/people/FormEmpInOut.h"
#include "ui/reservations/FormRList.h"
#include "ui/people/FormMList.h"
#include "ui/sales/FormDayInout.h"
#include "ui/sales/FormExpense.h"
#include "ui/sales/FormMonthInout.h"
#include "ui/sales/GoodsForms.h"
#include "core/admin/ReservedCommands.h"
#include "ui/shell/FormMain.h"
#include "ui/shell/ToolOption.h"
#include "ui/shell/ToolTime.h"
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
// The selectors go by object name, so the sheet reaches only buttons below a widget named topBar.
// The checked rule stands after the hover rule because both weigh the same and the later one wins:
// a checked filter stays yellow under the mouse.
const char* BarStyle =
    "#topBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a6494, stop:1 #223456); }"
    "#topBar QPushButton { color: white; font-weight: bold; font-size: 13px; border: 1px solid #6d86b5;"
    " border-radius: 3px; padding: 3px 10px; background: #2e4670; }"
    "#topBar QPushButton:hover { background: #3c5a8c; }"
    "#topBar QPushButton:checked { background: #f0c040; color: #1a2a48; }";

// The menus are children of the main window and not of the bar, so the bar's style sheet does not
// reach them and they need one of their own.
const char* MenuStyle =
    "QMenu { background: palette(button); font-size: 12pt; font-weight: bold; }"
    "QMenu::item { padding: 1px 12px 1px 7px; }"
    "QMenu::item:selected { background: navy; color: white; }";

// Makes a bar button without placing or connecting it; both are left to the caller. With no focus
// policy, a click on the bar leaves the keyboard focus where it was, for example in an input
// field.
QPushButton* barButton(QWidget* parent, const QString& text, const QString& hint) {
    auto* b = new QPushButton(text, parent);
    b->setToolTip(hint);
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// The parent owns the menu, so no caller deletes it.
QMenu* dropMenu(QWidget* parent) {
    auto* m = new QMenu(parent);
    m->setStyleSheet(QString::fromLatin1(MenuStyle));
    return m;
}
}

// Creates the bar's widgets from left to right. It has to run before buildMenus, which connects
// the account, sales, reservation, extras and settings buttons made here.
void TForm_Main::buildTopBar() {
    pnl_Menu->setStyleSheet(QString::fromLatin1(BarStyle));
    auto* bar = new QHBoxLayout(pnl_Menu);
    bar->setContentsMargins(8, 3, 6, 3);
    bar->setSpacing(5);
    lbl_CName = new QLabel(pnl_Menu);
    lbl_CName->setStyleSheet(QStringLiteral("color: white; font-weight: bold; font-size: 16px;"));
    lbl_CName->setMinimumWidth(160);
    bar->addWidget(lbl_CName);

    bbtn_account = barButton(pnl_Menu, QStringLiteral("결산"), QString());
    bbtn_Inout = barButton(pnl_Menu, QStringLiteral("판매/지출"), QString());
    bbtn_Reserve = barButton(pnl_Menu, QStringLiteral("예약"), QString());
    RzBmpButton7 = barButton(pnl_Menu, QStringLiteral("추가기능"), QString());
    btn_Login = barButton(pnl_Menu, QStringLiteral("로그인"), QStringLiteral("로그인"));
    // A checkable button flips its own state before clicked is sent, so btn_LoginClick runs with
    // the button already toggled.
    btn_Login->setCheckable(true);
    for (QPushButton* b : {bbtn_account, bbtn_Inout, bbtn_Reserve, RzBmpButton7, btn_Login}) bar->addWidget(b);
    bar->addSpacing(16);

    filterGroup = new QButtonGroup(this);
    filterGroup->setExclusive(true);
    // Each row holds the address of a member pointer, so that the loop can both create the button
    // and store it in its member. The tags have gaps, which is why they are written out instead of
    // being taken from the row's position.
    const struct { QPushButton** button; int tag; const char* caption; const char* hint; } filters[] = {
        {&btn_Entire, 0, "전체", "전체 표시"}, {&btn_Finish, 1, "완료", "완료만 표시"},
        {&btn_Rest, 4, "대실", "대실만 표시"},  {&btn_Sleep, 5, "숙박", "숙박만 표시"},
        {&btn_Outing, 6, "퇴실", "퇴실만 표시"}, {&btn_Clean, 8, "청소", "청소만 표시"},
    };
    for (const auto& f : filters) {
        *f.button = barButton(pnl_Menu, QString::fromUtf8(f.caption), QString::fromUtf8(f.hint));
        (*f.button)->setCheckable(true);
        // The tag becomes the button's id in the group, and idClicked hands that id to
        // FilterClick: a click on 대실 arrives there as 4. A new filter needs a tag that no other
        // row uses, or the two could not be told apart.
        filterGroup->addButton(*f.button, f.tag);
        bar->addWidget(*f.button);
    }
    // Checking a button from code sends no idClicked, so no filter is run while the bar is being
    // built.
    btn_Entire->setChecked(true);
    connect(filterGroup, &QButtonGroup::idClicked, this, &TForm_Main::FilterClick);
    RzLabel1 = new QLabel(QStringLiteral("■"), pnl_Menu);
    RzLabel1->setStyleSheet(QStringLiteral("color: red; font-size: 22px;"));
    RzLabel1->hide();
    bar->addWidget(RzLabel1);
    // The timer is only prepared here and stays stopped along with the hidden mark. At 500 ms a
    // step, one full blink takes a second.
    blinkTimer = new QTimer(this);
    blinkTimer->setInterval(500);
    connect(blinkTimer, &QTimer::timeout, this, [this] {
        // The style sheet itself holds the blink state: if it contains "red" the next step is
        // transparent, otherwise red again. Changing the colour instead of hiding the label keeps
        // its place in the layout, so the bar does not jiggle. Both texts must carry the same font
        // size for the same reason.
        RzLabel1->setStyleSheet(RzLabel1->styleSheet().contains(QLatin1String("red"))
                                    ? QStringLiteral("color: transparent; font-size: 22px;")
                                    : QStringLiteral("color: red; font-size: 22px;"));
    });
    // The stretch takes up the spare width and so pushes the settings, minimise and close buttons
    // to the right edge.
    bar->addStretch(1);

    bbtn_Config = barButton(pnl_Menu, QStringLiteral("설정"), QStringLiteral("사용자 환경설정"));
    bbtn_Minimize = barButton(pnl_Menu, QStringLiteral("_"), QStringLiteral("프로그램 최소화"));
    bbtn_Close = barButton(pnl_Menu, QStringLiteral("X"), QStringLiteral("프로그램 종료"));
    for (QPushButton* b : {bbtn_Config, bbtn_Minimize, bbtn_Close}) bar->addWidget(b);

    // Only these three buttons get their handlers here. Those that drop a menu or open the
    // calendar are connected in buildMenus, once the menus exist.
    connect(btn_Login, &QPushButton::clicked, this, &TForm_Main::btn_LoginClick);
    connect(bbtn_Minimize, &QPushButton::clicked, this, &TForm_Main::bbtn_MinimizeClick);
    connect(bbtn_Close, &QPushButton::clicked, this, &TForm_Main::bbtn_CloseClick);
}

// Fills the four drop-down menus and ties them to the bar's buttons. Most entries build their
// dialog as a local variable and run it with exec, so the dialog is gone as soon as the operator
// closes it.
void TForm_Main::buildMenus() {
    // Every menu entry goes through this helper, which hands its work to runWhenIdle. RoomList is
    // tested when the entry is chosen and not when the menu is built, so the menus can be made
    // before there are rooms; until then a choice does nothing. That test is also why the actions
    // below use *RoomList without checking it.
    auto item = [this](QMenu* menu, const char* caption, std::function<void()> run) {
        QAction* a = menu->addAction(QString::fromUtf8(caption));
        connect(a, &QAction::triggered, this, [this, run = std::move(run)] {
            if (RoomList) RoomList->runWhenIdle(run);
        });
        // The action is returned for callers that go on to hide it, keep it or make it the menu's
        // default.
        return a;
    };
    auto later = [this](const char* caption) { return [this, caption] { NotAvailableYet(QString::fromUtf8(caption)); }; };

    pmenu_Account = dropMenu(this);
    item(pmenu_Account, "일일 입실내역 (시간순)", [this] {
        TForm_DayEnter form(this, *RoomList, *loginPrompt);
        form.exec();
    });
    item(pmenu_Account, "일일 입실내역 (객실별)", [this] { TForm_DayRoom f(this, *RoomList); f.exec(); });
    pmenu_Account->addSeparator();
    item(pmenu_Account, "월 입실내역 (날짜순)", [this] { TForm_MonthEnter f(this, *RoomList); f.exec(); });
    pmenu_Account->addSeparator();
    // Being the default only marks the entry within the menu. Opening the menu does not run it.
    pmenu_Account->setDefaultAction(item(pmenu_Account, "전체 신호내역", [this] { TForm_Signal f(this, *RoomList); f.exec(); }));

    pmenu_InOut = dropMenu(this);
    item(pmenu_InOut, "판매 상품내역", [this] { TForm_GList f(this, RoomList->db()); f.exec(); });
    item(pmenu_InOut, "지출 상품내역", [this] { TForm_GEList f(this, RoomList->db()); f.exec(); });
    item(pmenu_InOut, "지출 등록", [this] { TForm_Expense f(this, *RoomList); f.exec(); });
    pmenu_InOut->addSeparator();
    pmenu_InOut->setDefaultAction(
        item(pmenu_InOut, "일 판매/지출", [this] { TForm_DayInout f(this, *RoomList); f.exec(); }));
    item(pmenu_InOut, "월 판매/지출", [this] { TForm_MonthInout f(this, *RoomList); f.exec(); });

    pmenu_Add = dropMenu(this);
    item(pmenu_Add, "고객조회", [this] { TForm_MList f(this, *RoomList); f.exec(); });
    pmenu_Add->addSeparator();
    item(pmenu_Add, "컴퓨터 ON/OFF 내역", [this] { TForm_Pctime f(this, RoomList); f.exec(); });
    pmenu_Add->addSeparator();
    item(pmenu_Add, "고용인관리", [this] { TForm_Emp f(this, RoomList); f.exec(); });
    item(pmenu_Add, "출퇴근관리", [this] { TForm_EmpInOut f(this, RoomList); f.exec(); });
    pmenu_Add->addSeparator();
    item(pmenu_Add, "달력메모", [this] { TForm_Memo f(this, RoomList); f.exec(); });
    item(pmenu_Add, "객실메모", [this] { TForm_RoomMemo f(this, *RoomList); f.exec(); });

    pmenu_Config = dropMenu(this);
    item(pmenu_Config, "사용자 옵션", [this] {
        // The reserved rule is asked before the dialog is built; when its run flag is false the
        // action ends with nothing opened or changed. The other guarded entries below follow the
        // same order.
        if (!PassReservedRule(ReservedCommand::OperatorOptions, session_, *loginPrompt).run) return;
        {
            // The inner block destroys the dialog before the business name is read back, so
            // whatever closing it does is finished by then.
            TForm_UserConfig f(this, *RoomList);
            f.exec();
        }
        lbl_CName->setText(RoomList->Global->RName);
        // Only the name is passed on here, with 0 in place of a room count. The roomsSaved hook
        // further down does the reverse: an empty name and a count.
        StoreRegistryValues(RoomList->Global->RName, 0);
    });
    item(pmenu_Config, "객실요금 설정", [this] {
        if (!PassReservedRule(ReservedCommand::RoomRates, session_, *loginPrompt).run) return;
        TForm_Money f(this, *RoomList);
        f.exec();
    });
    item(pmenu_Config, "객실문자 설정", [this] { TForm_RCaption f(this, *RoomList); f.exec(); });
    item(pmenu_Config, "개발회사 옵션", [this] {
        if (!PassReservedRule(ReservedCommand::InstallerConfig, session_, *loginPrompt).run) return;
        // The hooks let the dialog call back into the main window while it is still open. They are
        // declared before the dialog and therefore outlive it.
        ConfigHooks hooks;
        hooks.layOutToolWindows = [this] { RefreshToolWindows(); };
        hooks.roomsSaved = [this](int rooms) { StoreRegistryValues(QString(), rooms); };
        // The signal window is given the settings dialog as its owner, with that dialog's work
        // area and tile rectangles, instead of the main window. It needs an open link; without one
        // the operator gets a message.
        hooks.showSignals = [this](TForm_Config& over) {
            if (Comm32) TTool_Signal::Open(*RoomList, *Comm32, &over, over.workArea(), over.tileRects());
            else ShowInfo(QStringLiteral("신호 포트가 열려 있지 않습니다."));
        };
        // From the installer's first visit on, every frame is traced.
        if (Comm32) Comm32->setTracing(true);
        TForm_Config f(this, *RoomList, hooks);
        f.exec();
    });
    item(pmenu_Config, "백업", [this] {
        if (!PassReservedRule(ReservedCommand::Backup, session_, *loginPrompt).run) return;
        TForm_Backup f(this, *RoomList);
        // The dialog is made modal and shown before Run, so it is already on the screen while the
        // backup works. The exec that follows then keeps it open until it is closed. Modality has
        // to be set before show to take effect.
        f.setModal(true);
        f.show();
        f.Run();
        f.exec();
    });
    QAction* home = item(pmenu_Config, "폼 초기위치로..", [this] {
        if (!PassReservedRule(ReservedCommand::ToolWindowsHome, session_, *loginPrompt).run) return;
        // The panel is a child of the work area, so these coordinates count from that area's
        // corner. The two tool windows may not have been created yet and are tested first.
        Panel_Status->setGeometry(1, 200, 160, 300);
        if (optionWindow) optionWindow->move(1, 36);
        if (timeWindow) timeWindow->setGeometry(1, 260, 135, 110);
    });
    home->setVisible(false);
    mitem_Update = item(pmenu_Config, "최신버전 확인", [this] { UpdateCheck::FromMainMenu(this, session_.programFolder); });
    // The entry starts out hidden and is kept in a member, so that it can be made visible later
    // on.
    mitem_Update->setVisible(false);
    pmenu_Config->addSeparator();
    item(pmenu_Config, "프로그램정보", [this] { TForm_About f(this); f.exec(); });

    // The three bar buttons drop their menu just below themselves.
    const struct { QPushButton* button; QMenu* menu; } drops[] = {
        {bbtn_account, pmenu_Account}, {bbtn_Inout, pmenu_InOut}, {RzBmpButton7, pmenu_Add}, {bbtn_Config, pmenu_Config}};
    // The lambda copies the button and menu pointers because the table is gone when this method
    // returns. The point (0, height) is the button's lower left corner: a button 28 pixels high
    // whose top left corner is at (100, 4) on the screen opens its menu at (100, 32).
    for (const auto& d : drops)
        connect(d.button, &QPushButton::clicked, this, [b = d.button, m = d.menu] { m->popup(b->mapToGlobal(QPoint(0, b->height()))); });
    // Reservations have no menu: the button opens the calendar directly. It repeats the RoomList
    // test and the runWhenIdle step that the helper above gives to menu entries.
    connect(bbtn_Reserve, &QPushButton::clicked, this, [this] {
        if (!RoomList) return;
        RoomList->runWhenIdle([this] {
            TForm_RList calendar(this, *RoomList);
            calendar.exec();
        });
    });
}

void TForm_Main::recordsPurged() {
    if (!session_.localMode || !RoomList) return; // the backup is made where the database file is
    // The backup's outcome arrives through the callback. Success goes only to the error stream, so
    // the operator is not interrupted; a failure is shown in a message box.
    StartBackupInBackground(*RoomList, this, [](const BackupOutcome& r) {
        if (r.ok) fprintf(stderr, "%s\n", qPrintable(r.message));
        else ShowInfo(QStringLiteral("자동 백업에 실패했습니다.\n") + r.message);
    });
}
