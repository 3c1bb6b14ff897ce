/*
 * Keeps a small window with date, time and two room counters up to date, either floating or as a
 * bar at the screen's foot. A one-second timer drives showTime(), while room actions enter through
 * countAction(), which updates the settings record and then writes the labels from it. That shared
 * record also holds the docking flag and the floating position, so layOut() must be called again
 * after either changes.
 */
#include "ui/shell/ClockPanel.h"
#include "core/board/DayCounters.h"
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

// The parent owns the label. The colour is a style sheet colour name, and the size is in pixels,
// so it does not follow the screen's font scaling.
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

QRect screenRect() {
    const QScreen* s = QGuiApplication::primaryScreen();
    // With no primary screen a 1024 x 768 area is assumed, so the docked bar still gets a usable
    // size.
    return s ? s->geometry() : QRect(0, 0, 1024, 768);
}
}

QString dateWithDayName(const DateTime& t) {
    static const QString days = QStringLiteral("월화수목금토일");
    // ISO weekdays run from 1 for Monday to 7 for Sunday, the string from 0: a Wednesday is 3 and
    // takes index 2, "수".
    return t.format(QStringLiteral("yyyy/mm/dd ")) + days.at(t.isoWeekday() - 1);
}

ClockPanel::ClockPanel(RoomList& list, QWidget* owner) : QWidget(owner, Qt::Tool), list_(list) {
    setWindowTitle(QStringLiteral("시간"));
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("ClockPanel { background:black; }"));
    dateLabel = makeClock(this, "lime", 16, QStringLiteral("오늘날짜"));
    timeLabel = makeClock(this, "yellow", 24, QStringLiteral("현재시간"));
    countersPanel = new QWidget(this);
    countersPanel->setAutoFillBackground(true);
    countersPanel->setStyleSheet(QStringLiteral("background:black;"));
    dayUseCountLabel = new QLabel(countersPanel);
    dayUseCountLabel->setStyleSheet(QStringLiteral("color:blue; font-weight:bold; font-size:14px;"));
    dayUseCountLabel->setAlignment(Qt::AlignCenter);
    dayUseCountLabel->setToolTip(QStringLiteral("현재 대실갯수/정산 이후부터 대실합계"));
    overnightCountLabel = new QLabel(countersPanel);
    overnightCountLabel->setStyleSheet(QStringLiteral("color:red; font-weight:bold; font-size:14px;"));
    overnightCountLabel->setAlignment(Qt::AlignCenter);
    overnightCountLabel->setToolTip(QStringLiteral("현재 숙박갯수/정산 이후부터 숙박합계"));

    clockTimer = new QTimer(this);
    clockTimer->setInterval(1000);
    connect(clockTimer, &QTimer::timeout, this, &ClockPanel::showTime);
    clockTimer->start();
    // Fills both clocks at once; the timer's first tick comes a second later.
    showTime();

    layOut();
    // No action has happened yet, but this call gives the counter labels their first text.
    countAction(RoomAction::None);
}

bool ClockPanel::docked() const {
    return isFlagOn(list_.settingsRecord->timeHeight);
}

void ClockPanel::layOut() {
    // Must be read before setWindowFlags, which hides the window and would make this false.
    const bool wasVisible = isVisible();
    const QRect screen = screenRect();
    const SettingsRecord& g = *list_.settingsRecord;
    if (docked()) {
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        // The offsets start at the screen's own origin, which need not be 0. On a 1920 x 1080
        // screen at 0,0 the bar starts at 1,1053 and is 1916 wide and 27 high.
        setGeometry(screen.x() + 1, screen.y() + screen.height() - 27, screen.width() - 4, 27);
        dateLabel->setGeometry(2, 0, 125, 27);
        timeLabel->setGeometry(128, 0, 125, 27);
        countersPanel->setGeometry(255, 0, 137, 27);
    } else {
        // CustomizeWindowHint drops the default caption buttons, so the title bar shows without a
        // close button.
        setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
        // 103 - 22 leaves 81 pixels inside the caption: 31 for the time, 25 for the date and 25
        // for the counters, which start at 56.
        const int h = 103 - ToolCaptionHeight;
        resize(144, h);
        move(g.timeLeft, g.timeTop);
        timeLabel->setGeometry(0, 0, 144, 31);
        dateLabel->setGeometry(0, 31, 144, h - 31 - 25);
        countersPanel->setGeometry(0, h - 25, 144, 25);
    }
    const int half = countersPanel->width() / 2;
    dayUseCountLabel->setGeometry(0, 0, half, countersPanel->height());
    // The right label takes the odd pixel: docked, 137 splits into 68 and 69; floating, 144 gives
    // 72 each.
    overnightCountLabel->setGeometry(half, 0, countersPanel->width() - half, countersPanel->height());
    // Changing the window flags hides a shown window.
    if (wasVisible) show();
}

void ClockPanel::countAction(RoomAction code) {
    DayCounters::countAction(list_, code);
    showCounters();
}

void ClockPanel::showCounters() {
    dayUseCountLabel->setText(DayCounters::restText(*list_.settingsRecord));
    overnightCountLabel->setText(DayCounters::sleepText(*list_.settingsRecord));
}

void ClockPanel::showTime() {
    // One reading serves both labels, so date and time cannot fall on different sides of midnight.
    const DateTime now = Clock::now();
    dateLabel->setText(dateWithDayName(now));
    timeLabel->setText(now.format(QStringLiteral("hh:nn:ss")));
}

void ClockPanel::closeEvent(QCloseEvent* event) {
    // The window lives as long as the board; the user cannot close it.
    event->ignore();
}
