// The time and option windows, offscreen, on a real room list.
#include "ui/shell/ToolOption.h"
#include "ui/shell/ToolPositions.h"
#include "ui/shell/ToolTime.h"
#include "core/settings/RunState.h"
#include "support/RoomFixture.h"
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <gtest/gtest.h>

namespace {
QRect screen() { return QGuiApplication::primaryScreen()->geometry(); }

int storedSetting(RoomFixture& f, const char* column) {
    return f.scalar(QStringLiteral("Select ") + QLatin1String(column) + QStringLiteral(" From RGlobal"));
}
}

TEST(ToolTime, ShowsDateClockAndCounters) {
    RoomFixture f(2); // Wednesday 2024-07-10 14:00
    f.putInStatus(1, stCleaning, itDayUse);
    f.list->Global->RestCnt = 4;
    f.list->Global->SleepCnt = 2;
    QWidget owner;
    TTool_Time w(*f.list, &owner);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("시간"));
    EXPECT_EQ(w.cMonth->text(), QStringLiteral("2024/07/10 수"));
    EXPECT_EQ(w.cTime->text(), QStringLiteral("14:00:00"));
    // Creation recounts: the room in cleaning still counts as day-use.
    EXPECT_EQ(w.Lbl_Rest->text(), QStringLiteral("◐1/4"));
    EXPECT_EQ(w.Lbl_Sleep->text(), QStringLiteral("●0/2"));
    EXPECT_EQ(w.cMonth->toolTip(), QStringLiteral("오늘날짜"));
    EXPECT_EQ(w.Lbl_Rest->toolTip(), QStringLiteral("현재 대실갯수/정산 이후부터 대실합계"));

    Clock::set(TDateTime::fromDate(2024, 7, 14, 9, 5, 7));
    w.ClockTimerTimer();
    EXPECT_EQ(w.cMonth->text(), QStringLiteral("2024/07/14 일"));
    EXPECT_EQ(w.cTime->text(), QStringLiteral("09:05:07"));
    EXPECT_TRUE(w.ClockTimer->isActive());

    w.CountAction(2); // an overnight check-in elsewhere
    EXPECT_EQ(w.Lbl_Sleep->text(), QStringLiteral("●0/3"));
}

TEST(ToolTime, DockedBarOrFloatingWindow) {
    RoomFixture f(1);
    TGlobal& g = *f.list->Global;
    g.TimeLeft = 40;
    g.TimeTop = 300;
    g.TimeHeight = 2;
    QWidget owner;
    TTool_Time w(*f.list, &owner);
    w.show();
    EXPECT_FALSE(w.docked());
    EXPECT_EQ(w.pos(), QPoint(40, 300));
    EXPECT_EQ(w.width(), 144);
    EXPECT_FALSE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w.cTime->height(), 31);
    EXPECT_EQ(w.pnl_Cnt->height(), 25);

    g.TimeHeight = 1;
    w.LayOut();
    EXPECT_TRUE(w.isVisible()) << "laying out again keeps the window shown";
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w.geometry(), QRect(1, screen().height() - 27, screen().width() - 4, 27));
    EXPECT_EQ(w.cMonth->geometry(), QRect(2, 0, 125, 27));
    EXPECT_EQ(w.cTime->geometry(), QRect(128, 0, 125, 27));
    EXPECT_EQ(w.pnl_Cnt->geometry(), QRect(255, 0, 137, 27));

    EXPECT_FALSE(w.close()) << "the user cannot close it";
    EXPECT_TRUE(w.isVisible());
}

TEST(ToolOption, ShowsTheSettings) {
    RoomFixture f(1);
    TGlobal& g = *f.list->Global;
    g.ViewOpt = 3;
    g.Voice = 1;
    g.Melody = 2;
    g.SPriority = 1;
    QWidget owner;
    TTool_Option w(*f.list, &owner);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("선택창"));
    const QStringList texts = {QStringLiteral("표시안함"), QStringLiteral("문자표시"), QStringLiteral("차량번호"),
                               QStringLiteral("입실인원"), QStringLiteral("입금합계"), QStringLiteral("후불금액"),
                               QStringLiteral("숙박요금"), QStringLiteral("대실요금")};
    ASSERT_EQ(w.rg_OptionItems.size(), 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(w.rg_OptionItems[i]->text(), texts[i]);
    EXPECT_EQ(w.ItemIndex(), 3);
    EXPECT_TRUE(w.chk_Voice->isChecked());
    EXPECT_FALSE(w.chk_Melody->isChecked());
    EXPECT_TRUE(w.chk_SPriority->isChecked());
    EXPECT_EQ(w.chk_Voice->text(), QStringLiteral("음성"));
    EXPECT_EQ(w.chk_Melody->text(), QStringLiteral("멜로디"));
    EXPECT_EQ(w.chk_SPriority->text(), QStringLiteral("숙박우선"));
    // Showing the settings stores nothing.
    EXPECT_EQ(storedSetting(f, "Melody"), 1);
    EXPECT_EQ(storedSetting(f, "SPriority"), 2);

    g.ViewOpt = 9; // outside the list: nothing chosen
    w.RefreshFromSettings();
    EXPECT_EQ(w.ItemIndex(), -1);
    EXPECT_FALSE(w.close());
}

TEST(ToolOption, ChoicesAreStoredAndReachTheRooms) {
    RoomFixture f(3); // 14:00 on a weekday, automatic overnight mode off: vacant rooms are day-use
    f.putInStatus(2, stDayUse, itDayUse);
    QWidget owner;
    TTool_Option w(*f.list, &owner);
    TGlobal& g = *f.list->Global;

    w.rg_OptionItems[5]->click();
    EXPECT_EQ(g.ViewOpt, 5);
    EXPECT_EQ(storedSetting(f, "ViewOpt"), 5);

    struct Case { QCheckBox* box; const char* column; int* field; };
    const Case switches[] = {{w.chk_Voice, "Voice", &g.Voice}, {w.chk_Melody, "Melody", &g.Melody}};
    for (const Case& c : switches) {
        ASSERT_TRUE(c.box->isChecked()) << c.column;
        c.box->click();
        EXPECT_EQ(*c.field, 2) << c.column;
        EXPECT_EQ(storedSetting(f, c.column), 2) << c.column;
        c.box->click();
        EXPECT_EQ(*c.field, 1) << c.column;
        EXPECT_EQ(storedSetting(f, c.column), 1) << c.column;
    }

    // Overnight priority: vacant rooms become overnight, the occupied one keeps its stay.
    w.chk_SPriority->click();
    EXPECT_EQ(g.SPriority, 1);
    EXPECT_EQ(storedSetting(f, "SPriority"), 1);
    EXPECT_EQ(f.room(1).InType, itOvernight);
    EXPECT_EQ(f.room(3).InType, itOvernight);
    EXPECT_EQ(f.room(2).InType, itDayUse);
    // Off again: each vacant room takes its own mode, here day-use.
    w.chk_SPriority->click();
    EXPECT_EQ(g.SPriority, 2);
    EXPECT_EQ(storedSetting(f, "SPriority"), 2);
    EXPECT_EQ(f.room(1).InType, itDayUse);
    EXPECT_EQ(f.room(3).InType, itDayUse);
    EXPECT_EQ(f.room(2).InType, itDayUse);
}

TEST(ToolOption, DockedBarOrFloatingWindow) {
    RoomFixture f(1);
    TGlobal& g = *f.list->Global;
    g.OptionLeft = 1;
    g.OptionTop = 36;
    g.TimeWidth = 1;
    QWidget owner;
    TTool_Option w(*f.list, &owner);
    EXPECT_TRUE(w.docked());
    EXPECT_EQ(w.geometry(), QRect(1, 36, screen().width() - 1, 22));
    EXPECT_EQ(w.chk_Voice->pos(), QPoint(720, 2));
    EXPECT_EQ(w.chk_Melody->pos(), QPoint(780, 2));
    EXPECT_EQ(w.chk_SPriority->pos(), QPoint(855, 2));
    // The eight choices side by side.
    for (int i = 1; i < 8; ++i) {
        EXPECT_EQ(w.rg_OptionItems[i]->y(), w.rg_OptionItems[0]->y());
        EXPECT_GT(w.rg_OptionItems[i]->x(), w.rg_OptionItems[i - 1]->x());
    }

    g.TimeWidth = 2;
    g.OptionLeft = 20;
    g.OptionTop = 90;
    w.LayOut();
    EXPECT_FALSE(w.docked());
    EXPECT_EQ(w.pos(), QPoint(20, 90));
    EXPECT_EQ(w.width(), 112);
    EXPECT_EQ(w.chk_Voice->pos(), QPoint(12, 142));
    EXPECT_EQ(w.chk_Melody->pos(), QPoint(12, 160));
    EXPECT_EQ(w.chk_SPriority->pos(), QPoint(12, 178));
    for (int i = 1; i < 8; ++i) {
        EXPECT_EQ(w.rg_OptionItems[i]->x(), w.rg_OptionItems[0]->x());
        EXPECT_GT(w.rg_OptionItems[i]->y(), w.rg_OptionItems[i - 1]->y());
    }
}

TEST(ToolWindows, PositionsStoredAtTheEndLeaveADockedTimeBarOut) {
    RoomFixture f(1);
    TGlobal& g = *f.list->Global;
    g.OptionLeft = 5; g.OptionTop = 40; g.TimeLeft = 7; g.TimeTop = 260; g.TimeHeight = 2; g.TimeWidth = 2;
    QWidget owner;
    TTool_Option option(*f.list, &owner);
    TTool_Time time(*f.list, &owner);
    option.move(11, 50);
    time.move(13, 270);
    EXPECT_EQ(ToolWindowPositions(option, time),
              (QStringList{QStringLiteral("OptionLeft=11"), QStringLiteral("OptionTop=50"), QStringLiteral("TimeLeft=13"),
                           QStringLiteral("TimeTop=270")}));
    g.TimeHeight = 1;
    time.LayOut();
    EXPECT_EQ(ToolWindowPositions(option, time), (QStringList{QStringLiteral("OptionLeft=11"), QStringLiteral("OptionTop=50")}));
}
