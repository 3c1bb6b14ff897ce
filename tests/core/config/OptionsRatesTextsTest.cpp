/*
 * Checks that options, rates and room texts survive the way from an edited form to the database
 * and back, and that a refused write leaves the earlier values standing. Each test builds a board
 * with a few rooms, saves through the functions under test and compares table values with the
 * settings record or the rooms in memory. Where a test loads again between saving and checking,
 * the value is shown to come from the table and not from what the save left in memory.
 */
#include "core/config/RoomRates.h"
#include "core/config/RoomTexts.h"
#include "core/config/UserOptions.h"
#include "core/base/Cp949.h"
#include "support/RoomFixture.h"
#include <gtest/gtest.h>

TEST(UserOptions, SavedWithOneWriteAndReadBack) {
    RoomFixture b(1);
    b.list->db().write("Update RGlobal Set RestOut=90, SaveDay=7");
    // The update above goes past the settings record, so the record is loaded again before
    // readUserOptions() takes its values from it.
    b.list->settingsStore().load();
    UserOptions o = readUserOptions(*b.list->settingsRecord);
    EXPECT_EQ(o.restOutHours, 1); // 90 minutes show as one whole hour
    EXPECT_EQ(o.saveDayItem, 1);  // "일주일"
    o.name = QStringLiteral("새 모텔");
    o.closeTime = DateTime::fromTime(11, 30);
    o.sleepTime = DateTime::fromTime(21, 0);
    o.restTime = DateTime::fromTime(9, 15);
    o.autoSleep = true;
    o.saveDayItem = 3;
    ASSERT_TRUE(saveUserOptions(*b.list, o));
    // The table holds minutes and the form whole hours: 90 was read as 1, and saving that
    // untouched 1 writes 1 * 60 = 60.
    EXPECT_EQ(b.scalar("Select RestOut From RGlobal"), 60);
    b.list->settingsStore().load();
    const UserOptions back = readUserOptions(*b.list->settingsRecord);
    EXPECT_EQ(back.name, QStringLiteral("새 모텔"));
    EXPECT_EQ(back.closeTime, DateTime::fromTime(11, 30));
    EXPECT_EQ(back.sleepTime, DateTime::fromTime(21, 0));
    EXPECT_EQ(back.restTime, DateTime::fromTime(9, 15));
    EXPECT_TRUE(back.autoSleep);
    // The form keeps a list position and the record a number of days: 7 days came in as item 1,
    // and item 3 goes out as 365.
    EXPECT_EQ(b.list->settingsRecord->keepingDays, 365);

    o.name = QString(61, u'x'); // longer than the column: the write fails, the record stays
    EXPECT_FALSE(saveUserOptions(*b.list, o));
    EXPECT_EQ(b.list->settingsRecord->businessName, QStringLiteral("새 모텔"));
}

TEST(RoomRates, RoomWithoutRateRowKeepsItsNewRatesAfterAReload) {
    RoomFixture b(3);
    b.list->db().write("Delete From RMoney Where RIndex = 2");
    // Room 2 still gets its entry here although its rate row is gone. The save then has to create
    // the row, since an update alone would match nothing and the new rates would be lost at the
    // reload.
    QVector<RateRow> rows = roomRateRows(*b.list);
    ASSERT_EQ(rows.size(), 3);
    rows[1] = RateRow{rows[1].num, 21000, 26000, 41000, 51000};
    rows[0].rest = rateOfText(QStringLiteral("30000원")); // a unit word after the digits reads as 0
    ASSERT_TRUE(saveRoomRates(*b.list, rows, true, false));
    b.list->loadAll(false);
    EXPECT_EQ(b.room(2).dayUseWeekdayRate, 21000);
    EXPECT_EQ(b.room(2).dayUseWeekendRate, 26000);
    EXPECT_EQ(b.room(2).overnightWeekdayRate, 41000);
    EXPECT_EQ(b.room(2).overnightWeekendRate, 51000);
    EXPECT_EQ(b.room(1).dayUseWeekdayRate, 0);
    // The flags true and false passed to the save come back as the codes 1 and 2.
    EXPECT_EQ(b.list->settingsRecord->fridayRates, 1); // Friday
    EXPECT_EQ(b.list->settingsRecord->saturdayRates, 2);
}

TEST(RoomRates, AFailedWriteChangesNothing) {
    RoomFixture b(2);
    // The constraint lets the database accept the first room's new rate, 1, and refuse the
    // second's, -5. The valid one must be undone too, in the table and in memory, so both checks
    // below expect 20000.
    b.list->db().write("Alter Table RMoney Add Constraint RestPositive Check (Rest >= 0)");
    QVector<RateRow> rows = roomRateRows(*b.list);
    rows[0].rest = 1;
    rows[1].rest = -5;
    EXPECT_FALSE(saveRoomRates(*b.list, rows, false, true));
    EXPECT_EQ(b.room(1).dayUseWeekdayRate, 20000);
    EXPECT_EQ(b.scalar("Select Rest From RMoney Where RIndex = 1"), 20000);
}

TEST(RoomTexts, CaptionsAreCutOnACharacterBoundary) {
    // 28 ASCII bytes and a Hangul syllable (2 bytes) is 30 bytes: the cut keeps 28.
    const QString hangulAtTheEdge = QString(28, u'a') + QStringLiteral("한");
    EXPECT_EQ(cp949Length(hangulAtTheEdge), 30);
    EXPECT_EQ(cutToBytes(hangulAtTheEdge, 29), QString(28, u'a'));
    // Two syllables take 4 bytes and a third would end at 6, past the limit of 5, so the cut falls
    // back to 4.
    EXPECT_EQ(cutToBytes(QStringLiteral("가나다"), 5), QStringLiteral("가나"));
    EXPECT_EQ(cutToBytes(QStringLiteral("abc"), 29), QStringLiteral("abc"));

    RoomFixture b(3);
    const QString exactly29 = QString(27, u'b') + QStringLiteral("다");
    const QStringList captions{exactly29, hangulAtTheEdge, QStringLiteral("스파")};
    const CaptionSave first = saveRoomCaptions(*b.list, captions);
    EXPECT_TRUE(first.ok);
    // The list holds positions counted from 0, so 1 is the caption of room 2. That caption is not
    // written, not even shortened, while the others are saved and ok stays true. The cut form
    // comes back in texts, and passing texts to a second save stores it.
    EXPECT_EQ(first.refused, QVector<int>{1});
    EXPECT_EQ(first.texts[1], QString(28, u'a'));
    EXPECT_EQ(b.room(1).tileCaption, exactly29);
    EXPECT_EQ(b.room(3).tileCaption, QStringLiteral("스파"));
    EXPECT_EQ(b.room(2).tileCaption, QString());
    const CaptionSave second = saveRoomCaptions(*b.list, first.texts);
    EXPECT_TRUE(second.refused.isEmpty());
    b.list->loadAll(false);
    EXPECT_EQ(b.room(2).tileCaption, QString(28, u'a'));
}

TEST(RoomTexts, MemosAreWrittenTogetherAndDoNotReplaceAnOpenStaysMemo) {
    RoomFixture b(2);
    b.putInStatus(2, 4, 1);
    // Room 2 has a stay with a memo of its own. The save leaves that memo on the board, yet
    // roomMemoRows() returns the new room text, so it does not take its rows from memoText.
    b.room(2).memoText = QStringLiteral("손님 메모");
    ASSERT_TRUE(saveRoomMemos(*b.list, {QStringLiteral("창가 방"), QStringLiteral("에어컨 점검")}));
    EXPECT_EQ(b.room(1).memoText, QStringLiteral("창가 방"));
    EXPECT_EQ(b.room(2).memoText, QStringLiteral("손님 메모"));
    const QVector<RoomTextRow> rows = roomMemoRows(*b.list);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].num, QStringLiteral("102"));
    EXPECT_EQ(rows[1].text, QStringLiteral("에어컨 점검"));
    EXPECT_FALSE(saveRoomMemos(*b.list, {QString(201, u'm'), QStringLiteral("x")}));
    EXPECT_EQ(roomMemoRows(*b.list)[0].text, QStringLiteral("창가 방"));
}
