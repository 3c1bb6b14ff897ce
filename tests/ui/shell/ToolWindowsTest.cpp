// The time and option windows, offscreen, on a real room list.
#include "ui/shell/OptionsPanel.h"
#include "ui/shell/ToolPositions.h"
#include "ui/shell/ClockPanel.h"
#include "support/RoomFixture.h"
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <gtest/gtest.h>

namespace {
// The whole screen, including space a taskbar may take, which availableGeometry() would leave out.
QRect screen() { return QGuiApplication::primaryScreen()->geometry(); }

// Reads the database directly, so a test can tell a stored setting from one changed only in the
// settings record.
int storedSetting(RoomFixture& f, const char* column) {
    return f.scalar(QStringLiteral("Select ") + QLatin1String(column) + QStringLiteral(" From RGlobal"));
}
}

TEST(ToolTime, ShowsDateClockAndCounters) {
    RoomFixture f(2); // Wednesday 2024-07-10 14:00
    f.putInStatus(1, RoomStatus::Cleaning, StayType::DayUse);
    // These two are the totals behind the slash; the figure in front is counted from the rooms.
    // One day-use room and a total of 4 give 1/4.
    f.list->settingsRecord->dayUseCount = 4;
    f.list->settingsRecord->overnightCount = 2;
    // Declared before the panel, so the panel is destroyed first and leaves its parent; the parent
    // must not delete an object on the stack.
    QWidget owner;
    ClockPanel w(*f.list, &owner);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("시간"));
    EXPECT_EQ(w.dateLabel->text(), QStringLiteral("2024/07/10 수"));
    EXPECT_EQ(w.timeLabel->text(), QStringLiteral("14:00:00"));
    // Creation recounts: the room in cleaning still counts as day-use.
    EXPECT_EQ(w.dayUseCountLabel->text(), QStringLiteral("◐1/4"));
    EXPECT_EQ(w.overnightCountLabel->text(), QStringLiteral("●0/2"));
    EXPECT_EQ(w.dateLabel->toolTip(), QStringLiteral("오늘날짜"));
    EXPECT_EQ(w.dayUseCountLabel->toolTip(), QStringLiteral("현재 대실갯수/정산 이후부터 대실합계"));

    // A time with single digits shows the padding to two places. showTime() is called directly
    // instead of waiting for the timer.
    Clock::set(DateTime::fromDate(2024, 7, 14, 9, 5, 7));
    w.showTime();
    EXPECT_EQ(w.dateLabel->text(), QStringLiteral("2024/07/14 일"));
    EXPECT_EQ(w.timeLabel->text(), QStringLiteral("09:05:07"));
    EXPECT_TRUE(w.clockTimer->isActive());

    // Only the total goes up, from 2 to 3. No room of this list changed, so the figure in front of
    // the slash stays 0.
    w.countAction(RoomAction::Overnight); // an overnight check-in elsewhere
    EXPECT_EQ(w.overnightCountLabel->text(), QStringLiteral("●0/3"));
}

TEST(ToolTime, DockedBarOrFloatingWindow) {
    RoomFixture f(1);
    SettingsRecord& g = *f.list->settingsRecord;
    g.timeLeft = 40;
    g.timeTop = 300;
    // timeHeight chooses the form: 2 is the floating window at timeLeft and timeTop, 1 the bar
    // along the bottom edge.
    g.timeHeight = 2;
    QWidget owner;
    ClockPanel w(*f.list, &owner);
    w.show();
    EXPECT_FALSE(w.docked());
    EXPECT_EQ(w.pos(), QPoint(40, 300));
    EXPECT_EQ(w.width(), 144);
    EXPECT_FALSE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w.timeLabel->height(), 31);
    EXPECT_EQ(w.countersPanel->height(), 25);

    g.timeHeight = 1;
    // Changing the record alone moves nothing; layOut() applies it.
    w.layOut();
    // Qt hides a widget when its window flags change, so layOut() has to show it again after
    // switching to or from the frameless form.
    EXPECT_TRUE(w.isVisible()) << "laying out again keeps the window shown";
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    // On a screen 800 wide and 600 high this is x 1, y 573, width 796, height 27.
    EXPECT_EQ(w.geometry(), QRect(1, screen().height() - 27, screen().width() - 4, 27));
    EXPECT_EQ(w.dateLabel->geometry(), QRect(2, 0, 125, 27));
    EXPECT_EQ(w.timeLabel->geometry(), QRect(128, 0, 125, 27));
    EXPECT_EQ(w.countersPanel->geometry(), QRect(255, 0, 137, 27));

    // close() returns false when the window ignores the close event.
    EXPECT_FALSE(w.close()) << "the user cannot close it";
    EXPECT_TRUE(w.isVisible());
}

TEST(ToolOption, ShowsTheSettings) {
    RoomFixture f(1);
    SettingsRecord& g = *f.list->settingsRecord;
    g.viewOption = 3;
    g.voiceSwitch = 1;
    // Melody and overnight priority are set here to the opposite of what the database holds. If
    // filling the check boxes set off their storing, the two stored values checked below would
    // change.
    g.melodySwitch = 2;
    g.overnightPriority = 1;
    QWidget owner;
    OptionsPanel w(*f.list, &owner);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("선택창"));
    const QStringList texts = {QStringLiteral("표시안함"), QStringLiteral("문자표시"), QStringLiteral("차량번호"),
                               QStringLiteral("입실인원"), QStringLiteral("입금합계"), QStringLiteral("후불금액"),
                               QStringLiteral("숙박요금"), QStringLiteral("대실요금")};
    ASSERT_EQ(w.viewOptionItems.size(), 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(w.viewOptionItems[i]->text(), texts[i]);
    EXPECT_EQ(w.itemIndex(), 3);
    EXPECT_TRUE(w.voiceCheck->isChecked());
    EXPECT_FALSE(w.melodyCheck->isChecked());
    EXPECT_TRUE(w.overnightPriorityCheck->isChecked());
    EXPECT_EQ(w.voiceCheck->text(), QStringLiteral("음성"));
    EXPECT_EQ(w.melodyCheck->text(), QStringLiteral("멜로디"));
    EXPECT_EQ(w.overnightPriorityCheck->text(), QStringLiteral("숙박우선"));
    // Showing the settings stores nothing.
    EXPECT_EQ(storedSetting(f, "Melody"), 1);
    EXPECT_EQ(storedSetting(f, "SPriority"), 2);

    // The items are numbered 0 to 7, so 9 matches none and itemIndex() gives -1.
    g.viewOption = 9; // outside the list: nothing chosen
    w.refreshFromSettings();
    EXPECT_EQ(w.itemIndex(), -1);
    EXPECT_FALSE(w.close());
}

TEST(ToolOption, ChoicesAreStoredAndReachTheRooms) {
    RoomFixture f(3); // 14:00 on a weekday, automatic overnight mode off: vacant rooms are day-use
    f.putInStatus(2, RoomStatus::DayUse, StayType::DayUse);
    QWidget owner;
    OptionsPanel w(*f.list, &owner);
    SettingsRecord& g = *f.list->settingsRecord;

    // The position of an item is the value stored for it: the sixth button, index 5, stores 5.
    w.viewOptionItems[5]->click();
    EXPECT_EQ(g.viewOption, 5);
    EXPECT_EQ(storedSetting(f, "ViewOpt"), 5);

    // Ties a box to its column and its field in the record, so each click is checked in both
    // places.
    struct Case { QCheckBox* box; const char* column; int* field; };
    const Case switches[] = {{w.voiceCheck, "Voice", &g.voiceSwitch}, {w.melodyCheck, "Melody", &g.melodySwitch}};
    for (const Case& c : switches) {
        // Both switches must start on, or the first click would store 1 instead of the expected 2.
        ASSERT_TRUE(c.box->isChecked()) << c.column;
        c.box->click();
        EXPECT_EQ(*c.field, 2) << c.column;
        EXPECT_EQ(storedSetting(f, c.column), 2) << c.column;
        c.box->click();
        EXPECT_EQ(*c.field, 1) << c.column;
        EXPECT_EQ(storedSetting(f, c.column), 1) << c.column;
    }

    // Overnight priority: vacant rooms become overnight, the occupied one keeps its stay.
    w.overnightPriorityCheck->click();
    EXPECT_EQ(g.overnightPriority, 1);
    EXPECT_EQ(storedSetting(f, "SPriority"), 1);
    EXPECT_EQ(f.room(1).inTypeCode, StayType::Overnight);
    EXPECT_EQ(f.room(3).inTypeCode, StayType::Overnight);
    EXPECT_EQ(f.room(2).inTypeCode, StayType::DayUse);
    // Off again: each vacant room takes its own mode, here day-use.
    w.overnightPriorityCheck->click();
    EXPECT_EQ(g.overnightPriority, 2);
    EXPECT_EQ(storedSetting(f, "SPriority"), 2);
    EXPECT_EQ(f.room(1).inTypeCode, StayType::DayUse);
    EXPECT_EQ(f.room(3).inTypeCode, StayType::DayUse);
    EXPECT_EQ(f.room(2).inTypeCode, StayType::DayUse);
}

TEST(ToolOption, DockedBarOrFloatingWindow) {
    RoomFixture f(1);
    SettingsRecord& g = *f.list->settingsRecord;
    g.optionLeft = 1;
    g.optionTop = 36;
    // The option window takes its form from timeWidth, not from a field of its own name: 1 is the
    // bar, 2 the floating window.
    g.timeWidth = 1;
    QWidget owner;
    OptionsPanel w(*f.list, &owner);
    EXPECT_TRUE(w.docked());
    // The bar starts at x 1 and is one pixel narrower than the screen, so it ends at the right
    // edge.
    EXPECT_EQ(w.geometry(), QRect(1, 36, screen().width() - 1, 22));
    EXPECT_EQ(w.voiceCheck->pos(), QPoint(720, 2));
    EXPECT_EQ(w.melodyCheck->pos(), QPoint(780, 2));
    EXPECT_EQ(w.overnightPriorityCheck->pos(), QPoint(855, 2));
    // The eight choices side by side.
    for (int i = 1; i < 8; ++i) {
        EXPECT_EQ(w.viewOptionItems[i]->y(), w.viewOptionItems[0]->y());
        EXPECT_GT(w.viewOptionItems[i]->x(), w.viewOptionItems[i - 1]->x());
    }

    // The same panel is switched to the floating form, so every child must be placed anew, not
    // just the window.
    g.timeWidth = 2;
    g.optionLeft = 20;
    g.optionTop = 90;
    w.layOut();
    EXPECT_FALSE(w.docked());
    EXPECT_EQ(w.pos(), QPoint(20, 90));
    EXPECT_EQ(w.width(), 112);
    // In the floating form the three check boxes stand in one column, 18 pixels apart: 142, 160,
    // 178.
    EXPECT_EQ(w.voiceCheck->pos(), QPoint(12, 142));
    EXPECT_EQ(w.melodyCheck->pos(), QPoint(12, 160));
    EXPECT_EQ(w.overnightPriorityCheck->pos(), QPoint(12, 178));
    for (int i = 1; i < 8; ++i) {
        // The choices now share one x and go downwards, where the bar had them share one y.
        EXPECT_EQ(w.viewOptionItems[i]->x(), w.viewOptionItems[0]->x());
        EXPECT_GT(w.viewOptionItems[i]->y(), w.viewOptionItems[i - 1]->y());
    }
}

TEST(ToolWindows, PositionsStoredAtTheEndLeaveADockedTimeBarOut) {
    RoomFixture f(1);
    SettingsRecord& g = *f.list->settingsRecord;
    // Both windows start floating, so all four positions are expected at first.
    g.optionLeft = 5; g.optionTop = 40; g.timeLeft = 7; g.timeTop = 260; g.timeHeight = 2; g.timeWidth = 2;
    QWidget owner;
    OptionsPanel option(*f.list, &owner);
    ClockPanel time(*f.list, &owner);
    // Moved away from the values in the record, so the result shows whether the positions come
    // from the windows (11, 50) or from the settings (5, 40).
    option.move(11, 50);
    time.move(13, 270);
    EXPECT_EQ(toolWindowPositions(option, time),
              (QStringList{QStringLiteral("OptionLeft=11"), QStringLiteral("OptionTop=50"), QStringLiteral("TimeLeft=13"),
                           QStringLiteral("TimeTop=270")}));
    // Docking puts the bar at the bottom edge. Its two entries then drop out of the list, so that
    // place is not passed on as the floating position.
    g.timeHeight = 1;
    time.layOut();
    EXPECT_EQ(toolWindowPositions(option, time), (QStringList{QStringLiteral("OptionLeft=11"), QStringLiteral("OptionTop=50")}));
}
