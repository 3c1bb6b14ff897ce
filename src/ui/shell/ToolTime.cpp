/*
 * Shows the date, the time and two day counters in one small window, either floating or as a bar
 * along the bottom of the screen. The constructor builds the labels once; LayOut then sets window
 * flags and geometry from the TimeHeight flag in the settings record, so a changed flag shows only
 * when LayOut runs again. A one-second timer refreshes date and time, while the counters change
 * only through CountAction, which lets DayCounters do the counting on the shared room list before
 * ShowCounters reads the record back into the labels.
 */
#include "ui/shell/ToolTime.h"
#include "core/rooms/DayCounters.h"
#include "core/settings/SettingsRecord.h"
#include "core/base/BusinessDay.h"
#include "core/rooms/RoomList.h"
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace {
// Floating, the window is a tool window of 144 x 103 with its caption; the
// caption takes this much of the height.
constexpr int ToolCaptionHeight = 22;

QLabel* makeClock(QWidget* parent, const char* colour, int pixelSize, const QString& hint) {
    auto* l = new QLabel(parent);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    l->setStyleSheet(QStringLiteral("background:black; color:%1; font-weight:bold; font-size:%2px;")
                         .arg(QLatin1String(colour))
                         .arg(pixelSize));
    l->setToolTip(hint);
    return l;
}

// Falls back to 1024 x 768 when Qt reports no primary screen, so LayOut has a rectangle to
// calculate with in either case.
QRect screenRect() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 1024, 768);
}
}

// The day string starts with Monday and isoWeekday counts from 1, hence the minus one: Wednesday
// 2024/07/10 gives 3, index 2, "수".
QString DateWithDayName(const TDateTime& t) {
    static const QString days = QStringLiteral("월화수목금토일");
    return t.format(QStringLiteral("yyyy/mm/dd ")) + days.at(t.isoWeekday() - 1);
}

TTool_Time::TTool_Time(TRoomList& list, QWidget* owner) : QWidget(owner, Qt::Tool), list_(list) {
    setWindowTitle(QStringLiteral("시간"));
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("TTool_Time { background:black; }"));
    cMonth = makeClock(this, "lime", 16, QStringLiteral("오늘날짜"));
    cTime = makeClock(this, "yellow", 24, QStringLiteral("현재시간"));
    pnl_Cnt = new QWidget(this);
    pnl_Cnt->setAutoFillBackground(true);
    pnl_Cnt->setStyleSheet(QStringLiteral("background:black;"));
    Lbl_Rest = new QLabel(pnl_Cnt);
    Lbl_Rest->setStyleSheet(QStringLiteral("color:blue; font-weight:bold; font-size:14px;"));
    Lbl_Rest->setAlignment(Qt::AlignCenter);
    Lbl_Rest->setToolTip(QStringLiteral("현재 대실갯수/정산 이후부터 대실합계"));
    Lbl_Sleep = new QLabel(pnl_Cnt);
    Lbl_Sleep->setStyleSheet(QStringLiteral("color:red; font-weight:bold; font-size:14px;"));
    Lbl_Sleep->setAlignment(Qt::AlignCenter);
    Lbl_Sleep->setToolTip(QStringLiteral("현재 숙박갯수/정산 이후부터 숙박합계"));

    ClockTimer = new QTimer(this);
    ClockTimer->setInterval(1000);
    connect(ClockTimer, &QTimer::timeout, this, &TTool_Time::ClockTimerTimer);
    ClockTimer->start();
    // The timer first fires a second after its start; this direct call fills both labels before
    // that.
    ClockTimerTimer();

    LayOut();
    CountAction(0);
}

bool TTool_Time::docked() const {
    return IsFlagOn(list_.Global->TimeHeight);
}

void TTool_Time::LayOut() {
    // Must be read before setWindowFlags, which hides the window and would make the answer false.
    const bool wasVisible = isVisible();
    const QRect screen = screenRect();
    const TGlobal& g = *list_.Global;
    if (docked()) {
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        // On a 1920 x 1080 screen at the origin this gives x 1, y 1053, width 1916 and height 27.
        setGeometry(screen.x() + 1, screen.y() + screen.height() - 27, screen.width() - 4, 27);
        cMonth->setGeometry(2, 0, 125, 27);
        cTime->setGeometry(128, 0, 125, 27);
        pnl_Cnt->setGeometry(255, 0, 137, 27);
    } else {
        setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
        // 103 - 22 leaves 81 pixels inside the frame: 31 for the clock, 25 for the date and 25 for
        // the counters.
        const int h = 103 - ToolCaptionHeight;
        resize(144, h);
        move(g.TimeLeft, g.TimeTop);
        cTime->setGeometry(0, 0, 144, 31);
        cMonth->setGeometry(0, 31, 144, h - 31 - 25);
        pnl_Cnt->setGeometry(0, h - 25, 144, 25);
    }
    // The second label takes the remainder, so an odd width loses no pixel: 137 splits into 68 and
    // 69.
    const int half = pnl_Cnt->width() / 2;
    Lbl_Rest->setGeometry(0, 0, half, pnl_Cnt->height());
    Lbl_Sleep->setGeometry(half, 0, pnl_Cnt->width() - half, pnl_Cnt->height());
    // Changing the window flags hides a shown window.
    if (wasVisible) show();
}

void TTool_Time::CountAction(int code) {
    DayCounters::CountAction(list_, code);
    ShowCounters();
}

void TTool_Time::ShowCounters() {
    Lbl_Rest->setText(DayCounters::RestText(*list_.Global));
    Lbl_Sleep->setText(DayCounters::SleepText(*list_.Global));
}

void TTool_Time::ClockTimerTimer() {
    const TDateTime now = Clock::now();
    cMonth->setText(DateWithDayName(now));
    cTime->setText(now.format(QStringLiteral("hh:nn:ss")));
}

void TTool_Time::closeEvent(QCloseEvent* event) {
    // The window lives as long as the board; the user cannot close it.
    event->ignore();
}
