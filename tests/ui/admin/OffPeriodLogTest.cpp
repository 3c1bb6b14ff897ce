// The computer on/off log: the stamp, the off period at start-up and the month list.
#include "support/NamedChild.h"
#include "support/AdminTestSupport.h"
#include "ui/admin/OffPeriodLogWindow.h"
#include "core/admin/OffPeriodLog.h"
#include "core/settings/LocalSettings.h"
#include <QHeaderView>
#include <QFile>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {
DateTime at(int y, int mo, int d, int h, int mi, int s = 0) { return DateTime::fromDate(y, mo, d, h, mi, s); }

// A computer on which the program never ran: no per-computer values yet.
void forgetStamp() {
    // The inner block ends the QSettings object before the file is removed. If it were still
    // alive, its destructor could write the file back.
    bool empty = false;
    {
        QSettings s(LocalSettings::filePath(), QSettings::IniFormat);
        for (const char* key : {"pctime", "compname", "rcount"}) s.remove(QLatin1String(key));
        empty = s.allKeys().isEmpty();
    }
    // An empty settings file counts as damaged: no file is a first start.
    if (empty) QFile::remove(LocalSettings::filePath());
}

// Resets the clock on each way out of a test, also when an ASSERT returns early, so that a fixed
// time does not leak into the next test.
struct ClockGuard {
    ~ClockGuard() { Clock::reset(); }
};

// A span wide enough for all dates used here, so a test sees each stored period whatever its
// month.
QVector<OffPeriodLog::OffPeriod> allPeriods(RoomList& list) {
    return OffPeriodLog::offPeriods(list, at(1900, 1, 1, 0, 0), at(2100, 1, 1, 0, 0));
}
}

// The gap is the distance between both times, cut to whole minutes: 23:10 to 07:45 is 50 + 465 =
// 515, and 59 seconds are 0 even when they cross a minute mark.
TEST(OffPeriodLog, GapInWholeMinutes) {
    const struct { DateTime off, on; int minutes; } table[] = {
        {at(2024, 3, 4, 23, 10), at(2024, 3, 5, 7, 45), 515},       // overnight: 8 h 35 min
        {at(2024, 3, 4, 23, 10), at(2024, 3, 4, 23, 10, 59), 0},    // within the minute
        {at(2024, 3, 4, 23, 10, 30), at(2024, 3, 4, 23, 11, 29), 0}, // truncated, not rounded
        {at(2024, 3, 4, 23, 10), at(2024, 3, 4, 23, 11), 1},
        {at(2024, 3, 6, 5, 0), at(2024, 3, 4, 23, 0), 1800},         // stamp in the future: still positive
    };
    for (const auto& row : table) EXPECT_EQ(OffPeriodLog::gapMinutes(row.off, row.on), row.minutes);
}

TEST(OffPeriodLog, HeartbeatWritesDaysSince1899OnlyAtTheFrontDesk) {
    Session session;
    ClockGuard clock;
    forgetStamp();
    // Outside local mode the heartbeat must leave no stamp, which readStamp reports through its
    // flag.
    session.localMode = false;
    Clock::set(at(2025, 12, 14, 18, 0));
    OffPeriodLog::heartbeat(session);
    bool present = true;
    OffPeriodLog::readStamp(&present);
    EXPECT_FALSE(present);

    session.localMode = true;
    OffPeriodLog::heartbeat(session);
    // 14 December 2025 is 46005 days after 30 December 1899, and 18:00 is three quarters of a day.
    EXPECT_EQ(LocalSettings::value(QStringLiteral("pctime")).toString(), QStringLiteral("46005.75"));
    EXPECT_EQ(OffPeriodLog::readStamp(), at(2025, 12, 14, 18, 0));
    // The odd seconds show that the fraction keeps them through writing and reading back.
    Clock::set(at(2025, 12, 14, 18, 1, 7));
    OffPeriodLog::heartbeat(session);
    EXPECT_EQ(OffPeriodLog::readStamp(), at(2025, 12, 14, 18, 1, 7));
}

TEST(OffPeriodLog, StartUpRecordsTheGapSinceTheLastStamp) {
    // The stamp 45355.9652777778 is 4 March 2024, 23:10: day 45355 plus 0.9652777778 of a day,
    // which is 1390 minutes. A start 40 seconds later gives 0 minutes and no row, while a clock
    // set back to 21:10 gives 120 minutes, as the gap is taken without its sign.
    const struct {
        const char* what;
        const char* stamp; // nullptr: no stamp yet
        DateTime start;
        bool recorded;
        int minutes;
    } table[] = {
        {"closed 23:10, started 07:45", "45355.9652777778", at(2024, 3, 5, 7, 45), true, 515},
        {"restart within the minute", "45355.9652777778", at(2024, 3, 4, 23, 10, 40), false, 0},
        {"clock set back", "45355.9652777778", at(2024, 3, 4, 21, 10), true, 120},
        {"first start on this computer", nullptr, at(2024, 3, 5, 7, 45), false, 0},
        {"unreadable stamp", "yesterday", at(2024, 3, 5, 7, 45), false, 0},
        {"zero stamp", "0", at(2024, 3, 5, 7, 45), false, 0},
    };
    Session session;
    ClockGuard clock;
    session.localMode = true;
    for (const auto& row : table) {
        // Each row gets its own database, so the number of periods starts from 0. The stamp lives
        // in the settings file, outside the database, and is cleared separately.
        AdminDatabase db;
        db.list->useSession(session);
        forgetStamp();
        if (row.stamp) LocalSettings::setValue(QStringLiteral("pctime"), QString::fromLatin1(row.stamp));
        Clock::set(row.start);
        OffPeriodLog::recordAtStartup(*db.list);
        const auto periods = allPeriods(*db.list);
        // Stops the test when the count is wrong, before periods[0] is read from an empty list.
        ASSERT_EQ(periods.size(), row.recorded ? 1 : 0) << row.what;
        if (row.recorded) {
            EXPECT_EQ(periods[0].off, at(2024, 3, 4, 23, 10)) << row.what;
            // For the clock set back, the stored on time lies before the off time; the pair is
            // kept as it was, not swapped.
            EXPECT_EQ(periods[0].on, row.start) << row.what;
            EXPECT_EQ(periods[0].minutes, row.minutes) << row.what;
        }
        if (!row.stamp) {
            // The first start creates the per-computer values.
            EXPECT_EQ(OffPeriodLog::readStamp(), row.start);
            EXPECT_EQ(LocalSettings::value(QStringLiteral("compname")).toString(), QString());
            EXPECT_EQ(LocalSettings::value(QStringLiteral("rcount")).toInt(), 0);
            // toInt() also gives 0 for a value that does not exist, so only this line shows that
            // rcount was written.
            EXPECT_TRUE(LocalSettings::value(QStringLiteral("rcount")).isValid());
        }
    }
}

TEST(OffPeriodLog, NothingIsRecordedInRemoteClientMode) {
    Session session;
    ClockGuard clock;
    AdminDatabase db;
    db.list->useSession(session);
    forgetStamp();
    // Noon on 5 March 2024. With the clock at noon on 9 March there is a gap of four days that
    // local mode would have recorded, so the empty list is owed to the mode.
    LocalSettings::setValue(QStringLiteral("pctime"), QStringLiteral("45356.5"));
    session.localMode = false;
    Clock::set(at(2024, 3, 9, 12, 0));
    OffPeriodLog::recordAtStartup(*db.list);
    EXPECT_TRUE(allPeriods(*db.list).isEmpty());
    // The stamp keeps its old value too: a remote client neither records the gap nor moves the
    // stamp forward.
    EXPECT_EQ(LocalSettings::value(QStringLiteral("pctime")).toString(), QStringLiteral("45356.5"));
}

TEST(OffPeriodLog, MonthFollowsTheAccountingDay) {
    // A month runs from one second after closing time on the 1st to closing time on the 1st of the
    // next month, so neighbouring months neither overlap nor leave a second out. Seconds in the
    // closing time are dropped: 06:30:45 counts as 06:30. December ends in January of the next
    // year.
    const struct { int y, m; DateTime close, from, to; } table[] = {
        {2024, 3, DateTime::fromTime(10, 0), at(2024, 3, 1, 10, 0, 1), at(2024, 4, 1, 10, 0, 0)},
        {2024, 12, DateTime::fromTime(6, 30, 45), at(2024, 12, 1, 6, 30, 1), at(2025, 1, 1, 6, 30, 0)},
        {2024, 2, DateTime::fromTime(0, 0), at(2024, 2, 1, 0, 0, 1), at(2024, 3, 1, 0, 0, 0)},
    };
    for (const auto& row : table) {
        const OffPeriodLog::Range r = OffPeriodLog::monthRange(row.y, row.m, row.close);
        EXPECT_EQ(r.from, row.from) << row.y << "-" << row.m;
        EXPECT_EQ(r.to, row.to) << row.y << "-" << row.m;
    }
}

TEST(OffPeriodLog, MonthRowsAsShown) {
    AdminDatabase db; // CloseTime 10:00
    // The arguments are minutes, on time, off time, with the later moment first. The off time
    // decides the month: 09:00 on 1 March is before closing time, so the row belongs to February
    // although the computer came back on 2 March.
    OffPeriodLog::storeOffPeriod(*db.list, 1800, at(2024, 3, 2, 15, 0), at(2024, 3, 1, 9, 0));   // February's books
    OffPeriodLog::storeOffPeriod(*db.list, 5, at(2024, 3, 1, 10, 5, 1), at(2024, 3, 1, 10, 0, 1)); // first moment of March
    OffPeriodLog::storeOffPeriod(*db.list, 1800, at(2024, 3, 21, 6, 0), at(2024, 3, 20, 0, 0));   // 30 hours
    OffPeriodLog::storeOffPeriod(*db.list, 3, at(2024, 4, 1, 10, 3), at(2024, 4, 1, 10, 0, 0));   // last moment of March
    const QVector<QStringList> march = OffPeriodLog::monthRows(*db.list, 2024, 3);
    // Three of the four rows; both ends of the month's range are included.
    ASSERT_EQ(march.size(), 3);
    EXPECT_EQ(march[0], (QStringList{"1", "03-01 10:00", "03-01 10:05", "00:05:00"}));
    // Hours are not wrapped into days: 1800 minutes show as 30:00:00.
    EXPECT_EQ(march[1], (QStringList{"2", "03-20 00:00", "03-21 06:00", "30:00:00"}));
    EXPECT_EQ(march[2], (QStringList{"3", "04-01 10:00", "04-01 10:03", "00:03:00"}));
    const QVector<QStringList> february = OffPeriodLog::monthRows(*db.list, 2024, 2);
    ASSERT_EQ(february.size(), 1);
    // The running number starts at 1 again for each month listed.
    EXPECT_EQ(february[0], (QStringList{"1", "03-01 09:00", "03-02 15:00", "30:00:00"}));
}

TEST(OffPeriodLog, FailedInsertIsRolledBackAndTheGapLost) {
    Session session;
    ClockGuard clock;
    AdminDatabase db;
    db.list->useSession(session);
    // The exception has to exist before the trigger that names it is created. From then on each
    // insert into PcTime fails.
    db.list->db().write(QStringLiteral("Create Exception E_NO_LOG 'no log'"));
    db.list->db().write(
        QStringLiteral("Create Trigger PCTIME_NO_LOG For PcTime Before Insert As Begin Exception E_NO_LOG; End"));
    forgetStamp();
    // Noon on 4 March 2024, a full day before the start below, so there is a gap that has to be
    // written.
    LocalSettings::setValue(QStringLiteral("pctime"), QStringLiteral("45355.5"));
    session.localMode = true;
    Clock::set(at(2024, 3, 5, 12, 0));
    OffPeriodLog::recordAtStartup(*db.list); // no exception, no message
    // The failed write is counted once, and this counter is the trace the lost gap leaves.
    EXPECT_EQ(db.list->failedWrites(), 1);
    EXPECT_TRUE(allPeriods(*db.list).isEmpty());
}

TEST(OffPeriodLog, ScreenListsTheCurrentMonthAndFollowsTheSpins) {
    ClockGuard clock;
    AdminDatabase db;
    OffPeriodLog::storeOffPeriod(*db.list, 515, at(2031, 5, 6, 7, 45), at(2031, 5, 5, 23, 10));
    // The clock is set before the window is built, because its first month comes from the current
    // date.
    Clock::set(at(2031, 5, 20, 12, 0));
    OffPeriodLogWindow form(nullptr, db.list.get());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("PC 전원 ON/OFF 내역"));
    EXPECT_EQ(form.size(), QSize(491, 480));
    EXPECT_EQ(named<QSpinBox>(form, "yearSpin")->minimum(), 2000);
    // Ten years after the year on the clock, 2031.
    EXPECT_EQ(named<QSpinBox>(form, "yearSpin")->maximum(), 2041);
    EXPECT_EQ(named<QSpinBox>(form, "yearSpin")->value(), 2031);
    EXPECT_EQ(named<QSpinBox>(form, "monthSpin")->value(), 5);
    const QStringList headers{"순번", "OFF시간", "ON시간", "경과시간(시:분:초)"};
    const int widths[] = {60, 120, 120, 160};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(named<QTableWidget>(form, "offPeriodTable")->horizontalHeaderItem(c)->text(), headers[c]);
        EXPECT_EQ(named<QTableWidget>(form, "offPeriodTable")->columnWidth(c), widths[c]);
    }
    ASSERT_EQ(named<QTableWidget>(form, "offPeriodTable")->rowCount(), 1);
    // 515 minutes are 8 hours and 35 minutes, shown with seconds at 00.
    EXPECT_EQ(named<QTableWidget>(form, "offPeriodTable")->item(0, 3)->text(), QStringLiteral("08:35:00"));
    // Changing the spin alone must refill the table: June has no period, and going back to May has
    // to bring the row in again.
    named<QSpinBox>(form, "monthSpin")->setValue(6);
    EXPECT_EQ(named<QTableWidget>(form, "offPeriodTable")->rowCount(), 0);
    named<QSpinBox>(form, "monthSpin")->setValue(5);
    EXPECT_EQ(named<QTableWidget>(form, "offPeriodTable")->item(0, 1)->text(), QStringLiteral("05-05 23:10"));
}
