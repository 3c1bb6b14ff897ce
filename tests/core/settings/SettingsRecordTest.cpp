#include "core/settings/RunState.h"
#include "core/base/SqlLiterals.h"
#include "core/base/BusinessDay.h"
#include "core/rooms/RoomList.h"
#include "support/TestSupport.h"
#include <gtest/gtest.h>

using TestSupport::FreshDatabase;

namespace {
struct CountingObserver : RoomListObserver {
    int counters = 0;
    void countersChanged() override { ++counters; }
};
}

TEST(SettingsRecord, LoadsTheFactoryRow) {
    FreshDatabase fresh;
    TRoomList list(QString(), fresh.dir());
    list.LoadSettings();
    const TGlobal& g = *list.Global;
    EXPECT_EQ(g.RName, QString());
    EXPECT_EQ(g.Comport, QStringLiteral("COM1"));
    EXPECT_EQ(g.RHeight, 160);
    EXPECT_EQ(g.SleepTime, TDateTime::fromTime(22, 0));
    EXPECT_EQ(g.RestTime, TDateTime::fromTime(10, 0));
    EXPECT_EQ(g.CloseTime, TDateTime::fromTime(10, 0));
    EXPECT_EQ(g.SaveDay, 2);
    EXPECT_EQ(g.DelMode, 11);
    EXPECT_EQ(g.RestOut, 180);
    EXPECT_EQ(g.StatusTop, 375);
    EXPECT_EQ(g.StatusHeight, 300);
    EXPECT_FALSE(IsFlagOn(g.TimeWidth));
    EXPECT_TRUE(g.PCOn.isSet());
}

TEST(SettingsRecord, SetResetCycleKeepsWeekendFlagsAndSignalSend) {
    FreshDatabase fresh;
    TRoomList list(QString(), fresh.dir());
    list.SetSettings({QStringLiteral("RName=") + SqlText(QStringLiteral("호텔 'Blue'")), QStringLiteral("RCount=20"),
                      QStringLiteral("CloseTime=") + SqlTime(TDateTime::fromTime(11, 30)), QStringLiteral("Sat=2"),
                      QStringLiteral("Sun=1"), QStringLiteral("SignalSend=1")});
    list.SetSetting(QStringLiteral("RestOut"), QStringLiteral("240"));
    list.LoadSettings();
    EXPECT_EQ(list.Global->RName, QStringLiteral("호텔 Blue"));
    EXPECT_EQ(list.Global->RCount, 20);
    EXPECT_EQ(list.Global->CloseTime, TDateTime::fromTime(11, 30));
    EXPECT_EQ(list.Global->RestOut, 240);

    Clock::set(TDateTime::fromDate(2024, 7, 8, 14, 0, 0));
    ASSERT_TRUE(list.ResetSettings());
    Clock::reset();
    // In memory: factory values, the kept columns as they were.
    EXPECT_EQ(list.Global->RName, QString());
    EXPECT_EQ(list.Global->RCount, 0);
    EXPECT_EQ(list.Global->CloseTime, TDateTime::fromTime(10, 0));
    EXPECT_EQ(list.Global->RestOut, 180);
    EXPECT_EQ(list.Global->Sat, 2);
    EXPECT_EQ(list.Global->Sun, 1);
    EXPECT_EQ(list.Global->SignalSend, 1);
    EXPECT_FALSE(list.Global->PCOn.isSet());
    // And the row agrees.
    list.LoadSettings();
    EXPECT_EQ(list.Global->RName, QString());
    EXPECT_EQ(list.Global->RestOut, 180);
    EXPECT_EQ(list.Global->Sat, 2);
    EXPECT_EQ(list.Global->Sun, 1);
    EXPECT_EQ(list.Global->SignalSend, 1);
    EXPECT_EQ(list.Global->Net, 2);
    EXPECT_EQ(list.Global->PCOn, TDateTime::fromDate(2024, 7, 8, 14, 0, 0));
}

TEST(SettingsRecord, FailedWritesAreRolledBackAndLeaveTheRecordAlone) {
    FreshDatabase fresh;
    TRoomList list(QString(), fresh.dir());
    list.LoadSettings();
    list.Global->RName = QStringLiteral("메모리");
    list.SetSetting(QStringLiteral("NoSuchColumn"), QStringLiteral("1"));
    EXPECT_EQ(list.Global->RName, QStringLiteral("메모리"));
    list.db().write(QStringLiteral("Delete From RGlobal"));
    EXPECT_THROW(list.LoadSettings(), DbError);
}

TEST(SettingsRecord, ReloadCountersReadsFourCountersAndTellsTheTimeWindow) {
    FreshDatabase fresh;
    TRoomList list(QString(), fresh.dir());
    CountingObserver observer;
    list.setObserver(&observer);
    list.SetSettings({QStringLiteral("RestNow=3"), QStringLiteral("RestCnt=7"), QStringLiteral("SleepNow=2"),
                      QStringLiteral("SleepCnt=5")});
    list.ReloadCounters();
    EXPECT_EQ(list.Global->RestNow, 3);
    EXPECT_EQ(list.Global->RestCnt, 7);
    EXPECT_EQ(list.Global->SleepNow, 2);
    EXPECT_EQ(list.Global->SleepCnt, 5);
    EXPECT_EQ(observer.counters, 1);
}

TEST(LoadAll, FillsTheLookupListsInTheirOrder) {
    FreshDatabase fresh;
    TRoomList list(QString(), fresh.dir());
    list.db().writeAll({QStringLiteral("Insert Into Member(Name, Tel) Values('가나다', '010-1')"),
                        QStringLiteral("Insert Into Member(Name, Tel) Values('A손님', '010-2')"),
                        QStringLiteral("Insert Into Emp(Name) Values('직원')")});
    list.LoadAll(true);
    EXPECT_EQ(OperatorAccounts.size(), 4);
    EXPECT_TRUE(OperatorAccounts[0].startsWith(QStringLiteral("관리자=$pbkdf2")));
    EXPECT_EQ(EmployeeNames, QStringList{QStringLiteral("5=직원")});
    ASSERT_EQ(CustomerNames.size(), 2); // the placeholders 1 to 8 are never offered
    EXPECT_EQ(CustomerNames.first(), QStringLiteral("10=A손님")); // name order, not Seq order
    EXPECT_EQ(CustomerPhones.first(), QStringLiteral("10=010-2"));
}

TEST(LoadAll, EachFailingStepRaisesItsOwnMessage) {
    const struct { const char* breakIt; const char* message; } cases[] = {
        {"Drop Table RGlobal", "글로벌 데이터 읽는데 실패하였습니다."},
        {"Drop Table EmpWork; Drop Table Emp", "사용자 데이터 읽는데 실패하였습니다."},
        {"Drop Table Member", "고객 데이터 읽는데 실패하였습니다."},
    };
    for (const auto& c : cases) {
        FreshDatabase fresh;
        TRoomList list(QString(), fresh.dir());
        for (const QString& sql : QString::fromUtf8(c.breakIt).split(QStringLiteral("; ")))
            list.db().write(sql);
        try {
            list.LoadAll(true);
            ADD_FAILURE() << c.message;
        } catch (const LoadError& e) {
            EXPECT_EQ(e.message, QString::fromUtf8(c.message));
            EXPECT_FALSE(e.detail.isEmpty());
        }
    }
    // A database that cannot be opened fails the settings step with the engine's words.
    TRoomList missing(QString(), QStringLiteral("/nonexistent/"));
    try {
        missing.LoadAll(true);
        ADD_FAILURE() << "loaded from a missing database";
    } catch (const LoadError& e) {
        EXPECT_EQ(e.message, QStringLiteral("글로벌 데이터 읽는데 실패하였습니다."));
        EXPECT_FALSE(e.detail.isEmpty());
    }
}
