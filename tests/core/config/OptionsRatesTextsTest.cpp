#include "core/config/RoomRates.h"
#include "core/config/RoomTexts.h"
#include "core/config/UserOptions.h"
#include "core/base/Cp949.h"
#include "support/RoomFixture.h"
#include <gtest/gtest.h>

TEST(UserOptions, SavedWithOneWriteAndReadBack) {
    RoomFixture b(1);
    b.list->db().write("Update RGlobal Set RestOut=90, SaveDay=7");
    b.list->LoadSettings();
    UserOptions o = ReadUserOptions(*b.list->Global);
    EXPECT_EQ(o.restOutHours, 1); // 90 minutes show as one whole hour
    EXPECT_EQ(o.saveDayItem, 1);  // "일주일"
    o.name = QStringLiteral("새 모텔");
    o.closeTime = TDateTime::fromTime(11, 30);
    o.sleepTime = TDateTime::fromTime(21, 0);
    o.restTime = TDateTime::fromTime(9, 15);
    o.autoSleep = true;
    o.saveDayItem = 3;
    ASSERT_TRUE(SaveUserOptions(*b.list, o));
    EXPECT_EQ(b.scalar("Select RestOut From RGlobal"), 60);
    b.list->LoadSettings();
    const UserOptions back = ReadUserOptions(*b.list->Global);
    EXPECT_EQ(back.name, QStringLiteral("새 모텔"));
    EXPECT_EQ(back.closeTime, TDateTime::fromTime(11, 30));
    EXPECT_EQ(back.sleepTime, TDateTime::fromTime(21, 0));
    EXPECT_EQ(back.restTime, TDateTime::fromTime(9, 15));
    EXPECT_TRUE(back.autoSleep);
    EXPECT_EQ(b.list->Global->SaveDay, 365);

    o.name = QString(61, u'x'); // longer than the column: the write fails, the record stays
    EXPECT_FALSE(SaveUserOptions(*b.list, o));
    EXPECT_EQ(b.list->Global->RName, QStringLiteral("새 모텔"));
}

TEST(RoomRates, RoomWithoutRateRowKeepsItsNewRatesAfterAReload) {
    RoomFixture b(3);
    b.list->db().write("Delete From RMoney Where RIndex = 2");
    QVector<RateRow> rows = RoomRateRows(*b.list);
    ASSERT_EQ(rows.size(), 3);
    rows[1] = RateRow{rows[1].num, 21000, 26000, 41000, 51000};
    rows[0].rest = RateOfText(QStringLiteral("30000원")); // a unit word after the digits reads as 0
    ASSERT_TRUE(SaveRoomRates(*b.list, rows, true, false));
    b.list->LoadAll(false);
    EXPECT_EQ(b.room(2).Rest, 21000);
    EXPECT_EQ(b.room(2).WRest, 26000);
    EXPECT_EQ(b.room(2).Sleep, 41000);
    EXPECT_EQ(b.room(2).WSleep, 51000);
    EXPECT_EQ(b.room(1).Rest, 0);
    EXPECT_EQ(b.list->Global->Sun, 1); // Friday
    EXPECT_EQ(b.list->Global->Sat, 2);
}

TEST(RoomRates, AFailedWriteChangesNothing) {
    RoomFixture b(2);
    b.list->db().write("Alter Table RMoney Add Constraint RestPositive Check (Rest >= 0)");
    QVector<RateRow> rows = RoomRateRows(*b.list);
    rows[0].rest = 1;
    rows[1].rest = -5;
    EXPECT_FALSE(SaveRoomRates(*b.list, rows, false, true));
    EXPECT_EQ(b.room(1).Rest, 20000);
    EXPECT_EQ(b.scalar("Select Rest From RMoney Where RIndex = 1"), 20000);
}

TEST(RoomTexts, CaptionsAreCutOnACharacterBoundary) {
    // 28 ASCII bytes and a Hangul syllable (2 bytes) is 30 bytes: the cut keeps 28.
    const QString hangulAtTheEdge = QString(28, u'a') + QStringLiteral("한");
    EXPECT_EQ(Cp949Length(hangulAtTheEdge), 30);
    EXPECT_EQ(CutToBytes(hangulAtTheEdge, 29), QString(28, u'a'));
    EXPECT_EQ(CutToBytes(QStringLiteral("가나다"), 5), QStringLiteral("가나"));
    EXPECT_EQ(CutToBytes(QStringLiteral("abc"), 29), QStringLiteral("abc"));

    RoomFixture b(3);
    const QString exactly29 = QString(27, u'b') + QStringLiteral("다");
    const QStringList captions{exactly29, hangulAtTheEdge, QStringLiteral("스파")};
    const CaptionSave first = SaveRoomCaptions(*b.list, captions);
    EXPECT_TRUE(first.ok);
    EXPECT_EQ(first.refused, QVector<int>{1});
    EXPECT_EQ(first.texts[1], QString(28, u'a'));
    EXPECT_EQ(b.room(1).Caption, exactly29);
    EXPECT_EQ(b.room(3).Caption, QStringLiteral("스파"));
    EXPECT_EQ(b.room(2).Caption, QString());
    const CaptionSave second = SaveRoomCaptions(*b.list, first.texts);
    EXPECT_TRUE(second.refused.isEmpty());
    b.list->LoadAll(false);
    EXPECT_EQ(b.room(2).Caption, QString(28, u'a'));
}

TEST(RoomTexts, MemosAreWrittenTogetherAndDoNotReplaceAnOpenStaysMemo) {
    RoomFixture b(2);
    b.putInStatus(2, 4, 1);
    b.room(2).Memo = QStringLiteral("손님 메모");
    ASSERT_TRUE(SaveRoomMemos(*b.list, {QStringLiteral("창가 방"), QStringLiteral("에어컨 점검")}));
    EXPECT_EQ(b.room(1).Memo, QStringLiteral("창가 방"));
    EXPECT_EQ(b.room(2).Memo, QStringLiteral("손님 메모"));
    const QVector<RoomTextRow> rows = RoomMemoRows(*b.list);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].num, QStringLiteral("102"));
    EXPECT_EQ(rows[1].text, QStringLiteral("에어컨 점검"));
    EXPECT_FALSE(SaveRoomMemos(*b.list, {QString(201, u'm'), QStringLiteral("x")}));
    EXPECT_EQ(RoomMemoRows(*b.list)[0].text, QStringLiteral("창가 방"));
}
