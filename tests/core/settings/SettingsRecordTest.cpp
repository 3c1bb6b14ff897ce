/*
 * Checks the settings row RGlobal, its copy in memory and the loading at startup, on fresh
 * databases. A RoomList opened on the database's folder ties them together: settingsStore() writes
 * columns of the row, load() copies the row into settingsRecord, and tests that check stored
 * values call load() first. reset() and reloadCounters() bring the record up to date themselves.
 * loadForStartup() goes on to fill the lookup lists, and a step that fails there ends in a
 * LoadError with that step's message.
 */
#include "core/startup/StartupLoading.h"
#include "support/LookupTexts.h"
#include "core/base/SqlLiterals.h"
#include "core/base/BusinessDay.h"
#include "core/rooms/RoomList.h"
#include "support/TestSupport.h"
#include <gtest/gtest.h>

using TestSupport::FreshDatabase;

namespace {
// Counts the calls instead of noting that one came, so a doubled notice fails the test as well.
struct CountingObserver : RoomListObserver {
    int counters = 0;
    void countersChanged() override { ++counters; }
};
}

TEST(SettingsRecord, LoadsTheFactoryRow) {
    FreshDatabase fresh;
    // Declared after fresh, so the list is destroyed while its database is still there.
    RoomList list(QString(), fresh.dir());
    list.settingsStore().load();
    const SettingsRecord& g = *list.settingsRecord;
    EXPECT_EQ(g.businessName, QString());
    EXPECT_EQ(g.serialPort, QStringLiteral("COM1"));
    EXPECT_EQ(g.tileHeightSetting, 160);
    EXPECT_EQ(g.overnightFrom, DateTime::fromTime(22, 0));
    EXPECT_EQ(g.dayUseFrom, DateTime::fromTime(10, 0));
    EXPECT_EQ(g.closingTime, DateTime::fromTime(10, 0));
    EXPECT_EQ(g.keepingDays, 2);
    EXPECT_EQ(g.deleteMode, 11);
    EXPECT_EQ(g.dayUseLimit, 180);
    EXPECT_EQ(g.statusTop, 375);
    EXPECT_EQ(g.statusHeight, 300);
    EXPECT_FALSE(isFlagOn(g.timeWidth));
    EXPECT_TRUE(g.powerOnStamp.isSet());
}

TEST(SettingsRecord, SetResetCycleKeepsWeekendFlagsAndSignalSend) {
    FreshDatabase fresh;
    RoomList list(QString(), fresh.dir());
    // Each entry is a piece of SQL, column=value, so text and times have to go through sqlText and
    // sqlTime. The expected name below shows that sqlText drops the inner quotes.
    list.settingsStore().setAll({QStringLiteral("RName=") + sqlText(QStringLiteral("호텔 'Blue'")), QStringLiteral("RCount=20"),
                      QStringLiteral("CloseTime=") + sqlTime(DateTime::fromTime(11, 30)), QStringLiteral("Sat=2"),
                      QStringLiteral("Sun=1"), QStringLiteral("SignalSend=1")});
    list.settingsStore().set(QStringLiteral("RestOut"), QStringLiteral("240"));
    list.settingsStore().load();
    EXPECT_EQ(list.settingsRecord->businessName, QStringLiteral("호텔 Blue"));
    EXPECT_EQ(list.settingsRecord->roomCount, 20);
    EXPECT_EQ(list.settingsRecord->closingTime, DateTime::fromTime(11, 30));
    EXPECT_EQ(list.settingsRecord->dayUseLimit, 240);

    // The clock is pinned because reset() stores the current time as the power-on stamp, which is
    // compared exactly at the end.
    Clock::set(DateTime::fromDate(2024, 7, 8, 14, 0, 0));
    ASSERT_TRUE(list.settingsStore().reset());
    Clock::reset();
    // In memory: factory values, the kept columns as they were.
    EXPECT_EQ(list.settingsRecord->businessName, QString());
    EXPECT_EQ(list.settingsRecord->roomCount, 0);
    EXPECT_EQ(list.settingsRecord->closingTime, DateTime::fromTime(10, 0));
    EXPECT_EQ(list.settingsRecord->dayUseLimit, 180);
    EXPECT_EQ(list.settingsRecord->saturdayRates, 2);
    // This field is filled from the column Sun, written as 1 above.
    EXPECT_EQ(list.settingsRecord->fridayRates, 1);
    EXPECT_EQ(list.settingsRecord->signalSend, 1);
    // The new stamp goes to the row only; the record has none until the next load().
    EXPECT_FALSE(list.settingsRecord->powerOnStamp.isSet());
    // And the row agrees.
    list.settingsStore().load();
    EXPECT_EQ(list.settingsRecord->businessName, QString());
    EXPECT_EQ(list.settingsRecord->dayUseLimit, 180);
    EXPECT_EQ(list.settingsRecord->saturdayRates, 2);
    EXPECT_EQ(list.settingsRecord->fridayRates, 1);
    EXPECT_EQ(list.settingsRecord->signalSend, 1);
    EXPECT_EQ(list.settingsRecord->net, 2);
    EXPECT_EQ(list.settingsRecord->powerOnStamp, DateTime::fromDate(2024, 7, 8, 14, 0, 0));
}

TEST(SettingsRecord, FailedWritesAreRolledBackAndLeaveTheRecordAlone) {
    FreshDatabase fresh;
    RoomList list(QString(), fresh.dir());
    list.settingsStore().load();
    // This name is never stored, so it would vanish if the failed write below made the record
    // reload.
    list.settingsRecord->businessName = QStringLiteral("메모리");
    // A failed write does not throw, unlike load() below; an escaping exception would end this
    // test as a failure.
    list.settingsStore().set(QStringLiteral("NoSuchColumn"), QStringLiteral("1"));
    EXPECT_EQ(list.settingsRecord->businessName, QStringLiteral("메모리"));
    // Without its single row load() has nothing to read, and it throws rather than going on with
    // old values.
    list.db().write(QStringLiteral("Delete From RGlobal"));
    EXPECT_THROW(list.settingsStore().load(), DbError);
}

TEST(SettingsRecord, ReloadCountersReadsFourCountersAndTellsTheTimeWindow) {
    FreshDatabase fresh;
    RoomList list(QString(), fresh.dir());
    CountingObserver observer;
    list.setObserver(&observer);
    // Four different numbers, so that two swapped columns cannot pass unnoticed.
    list.settingsStore().setAll({QStringLiteral("RestNow=3"), QStringLiteral("RestCnt=7"), QStringLiteral("SleepNow=2"),
                      QStringLiteral("SleepCnt=5")});
    list.settingsStore().reloadCounters();
    EXPECT_EQ(list.settingsRecord->dayUseNow, 3);
    EXPECT_EQ(list.settingsRecord->dayUseCount, 7);
    EXPECT_EQ(list.settingsRecord->overnightNow, 2);
    EXPECT_EQ(list.settingsRecord->overnightCount, 5);
    // One notice covers all four counters, and writing them with setAll() raised none.
    EXPECT_EQ(observer.counters, 1);
}

TEST(LoadAll, FillsTheLookupListsInTheirOrder) {
    FreshDatabase fresh;
    RoomList list(QString(), fresh.dir());
    // 가나다 goes in ahead of A손님, so a list in order of insertion would fail the check on name
    // order.
    list.db().writeAll({QStringLiteral("Insert Into Member(Name, Tel) Values('가나다', '010-1')"),
                        QStringLiteral("Insert Into Member(Name, Tel) Values('A손님', '010-2')"),
                        QStringLiteral("Insert Into Emp(Name) Values('직원')")});
    loadForStartup(list, true);
    const Lookups& lookups = list.lookups();
    EXPECT_EQ(accountTexts(lookups.operators).size(), 4);
    // What is listed for an operator is a password hash, not the password.
    EXPECT_TRUE(accountTexts(lookups.operators)[0].startsWith(QStringLiteral("관리자=$pbkdf2")));
    EXPECT_EQ(seqNames(lookups.employees), QStringList{QStringLiteral("5=직원")});
    ASSERT_EQ(seqNames(lookups.customers).size(), 2); // the placeholders 1 to 8 are never offered
    EXPECT_EQ(seqNames(lookups.customers).first(), QStringLiteral("10=A손님")); // name order, not Seq order
    EXPECT_EQ(seqPhones(lookups.customers).first(), QStringLiteral("10=010-2"));
}

TEST(LoadAll, EachFailingStepRaisesItsOwnMessage) {
    // The statements in breakIt run in the order written, so a table that another one may depend
    // on comes last.
    const struct { const char* breakIt; const char* message; } cases[] = {
        {"Drop Table RGlobal", "글로벌 데이터 읽는데 실패하였습니다."},
        {"Drop Table EmpWork; Drop Table Emp", "사용자 데이터 읽는데 실패하였습니다."},
        {"Drop Table Member", "고객 데이터 읽는데 실패하였습니다."},
    };
    for (const auto& c : cases) {
        // The drops are permanent, so each case needs a database of its own.
        FreshDatabase fresh;
        RoomList list(QString(), fresh.dir());
        for (const QString& sql : QString::fromUtf8(c.breakIt).split(QStringLiteral("; ")))
            list.db().write(sql);
        try {
            loadForStartup(list, true);
            // Reached only if nothing was thrown. An exception of another type is not caught here
            // and fails the test too.
            ADD_FAILURE() << c.message;
        } catch (const LoadError& e) {
            EXPECT_EQ(e.message, QString::fromUtf8(c.message));
            EXPECT_FALSE(e.detail.isEmpty());
        }
    }
    // A database that cannot be opened fails the settings step with the engine's words.
    RoomList missing(QString(), QStringLiteral("/nonexistent/"));
    // The list was built outside the try block: a folder without a database must cause no
    // exception until loading begins.
    try {
        loadForStartup(missing, true);
        ADD_FAILURE() << "loaded from a missing database";
    } catch (const LoadError& e) {
        EXPECT_EQ(e.message, QStringLiteral("글로벌 데이터 읽는데 실패하였습니다."));
        EXPECT_FALSE(e.detail.isEmpty());
    }
}
