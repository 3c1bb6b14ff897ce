// Calendar memos through the month cache, against a real database file.
#include "core/calendar/MemoCache.h"
#include "support/AdminTestSupport.h"
#include <gtest/gtest.h>

namespace {
// Pairs a cache with the database behind it, so a test can compare two views of one day: memo()
// asks the cache, stored() queries the table directly.
struct MemoDatabase : AdminDatabase {
    MemoCache cache{*list};
    QStringList memo(const QDate& day) {
        QStringList lines;
        cache.memoLines(day, lines);
        return lines;
    }
    QString stored(const QDate& day) {
        const DbResult r = list->db().read(QStringLiteral("Select SMemo, Net From Schedule Where WDate = '") +
                                           day.toString(Qt::ISODate) + u'\'');
        return r.isEmpty() ? QStringLiteral("<none>") : r.value(0, 0).toText() + u'|' + r.value(0, 1).toText();
    }
};
const QDate Day(2024, 3, 14);
}

TEST(MemoCache, InsertEditDeleteKeepTableAndCacheInStep) {
    MemoDatabase db;
    // Asking about a day is enough to load its month: month() is 2024-03 below although nothing
    // was saved yet.
    EXPECT_FALSE(db.cache.hasMemo(Day));
    EXPECT_EQ(db.cache.month(), QStringLiteral("2024-03"));

    ASSERT_TRUE(db.cache.save({QStringLiteral("세탁물 수거"), QStringLiteral("10시 배달")}, Day));
    EXPECT_EQ(db.stored(Day), QStringLiteral("세탁물 수거\r\n10시 배달\r\n|0"));
    EXPECT_EQ(db.memo(Day), (QStringList{QStringLiteral("세탁물 수거"), QStringLiteral("10시 배달")}));

    ASSERT_TRUE(db.cache.save({QStringLiteral("it's done")}, Day)); // the second save updates the one row
    // The apostrophe is dropped on the way to the table. The cache has to show that form and not
    // the typed one, or the memo would change at the next reload.
    EXPECT_EQ(db.stored(Day), QStringLiteral("its done\r\n|0"));
    EXPECT_EQ(db.memo(Day), QStringList{QStringLiteral("its done")}); // as stored
    EXPECT_EQ(db.list->db().read(QStringLiteral("Select count(*) From Schedule")).value(0, 0).toInt(), 1);

    ASSERT_TRUE(db.cache.deleteDay(Day));
    EXPECT_EQ(db.stored(Day), QStringLiteral("<none>"));
    EXPECT_FALSE(db.cache.hasMemo(Day));
}

TEST(MemoCache, AnEmptyMemoIsStoredEmptyAndShowsAsNone) {
    MemoDatabase db;
    ASSERT_TRUE(db.cache.save({QStringLiteral("x")}, Day));
    // Saving no lines keeps the row and empties its text, while deleteDay() removes the row.
    ASSERT_TRUE(db.cache.save({}, Day));
    EXPECT_EQ(db.stored(Day), QStringLiteral("|0"));
    EXPECT_FALSE(db.cache.hasMemo(Day));
    MemoCache fresh(*db.list); // read back from the table
    EXPECT_FALSE(fresh.hasMemo(Day));
}

TEST(MemoCache, ReadsAMonthAtATimeInDayOrder) {
    MemoDatabase db;
    // The March rows are inserted out of day order and lie on the month's first and last day, with
    // neighbours just outside it. 'leap day' has no line end and still reads back as one line.
    db.list->db().writeAll({
        QStringLiteral("Insert Into Schedule(WDate, SMemo, Net) Values('2024-03-31', 'last\r\n', 0)"),
        QStringLiteral("Insert Into Schedule(WDate, SMemo, Net) Values('2024-03-01', 'first\r\n', 0)"),
        QStringLiteral("Insert Into Schedule(WDate, SMemo, Net) Values('2024-04-01', 'april\r\n', 0)"),
        QStringLiteral("Insert Into Schedule(WDate, SMemo, Net) Values('2024-02-29', 'leap day', 0)"),
    });
    EXPECT_EQ(db.memo(QDate(2024, 3, 1)), QStringList{QStringLiteral("first")});
    EXPECT_EQ(db.memo(QDate(2024, 3, 31)), QStringList{QStringLiteral("last")});
    // A row written behind the cache's back is not seen until another month was read.
    db.list->db().write(QStringLiteral("Insert Into Schedule(WDate, SMemo, Net) Values('2024-03-02', 'later', 0)"));
    EXPECT_FALSE(db.cache.hasMemo(QDate(2024, 3, 2)));
    // Asking for February replaces the held March, so the last question about 2 March reads the
    // table again and finds the new row.
    EXPECT_EQ(db.memo(QDate(2024, 2, 29)), QStringList{QStringLiteral("leap day")});
    EXPECT_EQ(db.cache.month(), QStringLiteral("2024-02"));
    EXPECT_EQ(db.memo(QDate(2024, 3, 2)), QStringList{QStringLiteral("later")});

    const QString sql = MemoCache::monthStatement(QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_EQ(sql, QStringLiteral("SELECT Wdate, SMemo FROM Schedule Where wdate between '2024-03-01' and '2024-03-31' order by wdate "));
}

TEST(MemoCache, AFailedSaveLeavesTheCacheAsItWas) {
    MemoDatabase db;
    ASSERT_TRUE(db.cache.save({QStringLiteral("kept")}, Day));
    const QStringList tooLong{QString(2001, QChar(u'가'))}; // 4002 bytes in CP949: more than the column holds
    // A refused save must not reach the cache, which would otherwise show text that is not in the
    // table.
    EXPECT_FALSE(db.cache.save(tooLong, Day));
    EXPECT_EQ(db.memo(Day), QStringList{QStringLiteral("kept")});
    EXPECT_EQ(db.stored(Day), QStringLiteral("kept\r\n|0"));

    const QDate other(2024, 3, 15);
    EXPECT_FALSE(db.cache.save(tooLong, other));
    EXPECT_FALSE(db.cache.hasMemo(other));
    EXPECT_EQ(db.stored(other), QStringLiteral("<none>"));
}

TEST(MemoCache, SavingInAnotherMonthDoesNotTouchTheHeldOne) {
    MemoDatabase db;
    // Loads March before the save in April. Both dates are the 14th, so a cache that filed memos
    // by day number alone would show the April memo in March.
    EXPECT_FALSE(db.cache.hasMemo(Day));
    ASSERT_TRUE(db.cache.save({QStringLiteral("april")}, QDate(2024, 4, 14)));
    EXPECT_FALSE(db.cache.hasMemo(QDate(2024, 3, 14)));
    EXPECT_EQ(db.memo(QDate(2024, 4, 14)), QStringList{QStringLiteral("april")});
}
