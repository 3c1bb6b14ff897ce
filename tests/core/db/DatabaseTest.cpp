/*
 * Sends statements through the database class to a real engine and checks what comes back: values
 * of each kind, generated keys, and errors as DbError with the engine's text. The tests that write
 * start from a fresh database of their own, so fixed keys and counts can be expected. Text goes
 * through the CP949 conversion on its way in and out, and the last test pins that conversion down
 * byte by byte.
 */
#include "core/base/Cp949.h"
#include "core/db/Database.h"
#include "core/base/SqlLiterals.h"
#include "support/TestSupport.h"
#include <gtest/gtest.h>

using TestSupport::FreshDatabase;

TEST(Database, WriteThenReadRoundTripsValuesOfEveryKind) {
    FreshDatabase fresh;
    auto db = fresh.open();
    const DateTime in = DateTime::fromDate(2024, 7, 8, 22, 5, 9);
    // sqlText() drops the apostrophe, which would end the literal early, and keeps double quotes.
    // That is why "O'Neil" is expected back as "ONeil".
    db->write(QStringLiteral("Insert Into Enter(RINDEX, INTYPE, INTIME, INMONEY, CARNUM, MEMO) Values(3, 1, ") +
              sqlDateTime(in) + QStringLiteral(", 20000, ") + sqlText(QStringLiteral("12가3456")) + u',' +
              sqlText(QStringLiteral("O'Neil \"손님\" 메모")) + u')');
    const DbResult r = db->read(QStringLiteral("Select Seq, RIndex, InTime, InMoney, CarNum, Memo, OutTime From Enter"));
    ASSERT_EQ(r.rows.size(), 1);
    EXPECT_EQ(r.columns.size(), 7);
    // Seq was not given in the insert; the database numbers the first row 1 by itself.
    EXPECT_EQ(r.value(0, 0).toInt(), 1);
    EXPECT_EQ(r.value(0, 1).toInt(), 3);
    EXPECT_EQ(r.value(0, 2).toDateTime(), in);
    EXPECT_EQ(r.value(0, 3).toInt(), 20000);
    EXPECT_EQ(r.value(0, 4).toText(), QStringLiteral("12가3456"));
    EXPECT_EQ(r.value(0, 5).toText(), QStringLiteral("ONeil \"손님\" 메모"));
    EXPECT_TRUE(r.value(0, 6).isNull());
    // Converting a NULL does not fail but gives a time that is not set, so a stay without OutTime
    // can be read like the others.
    EXPECT_FALSE(r.value(0, 6).toDateTime().isSet());
    // Stored as CP949 bytes: two bytes a syllable.
    EXPECT_EQ(r.value(0, 4).toBytes(), toCp949(QStringLiteral("12가3456")));
    // Six digits of one byte and one syllable of two make 8.
    EXPECT_EQ(r.value(0, 4).toBytes().size(), 8);
}

TEST(Database, SumsOfMoneyAreWholeNumbersAndDatesComeBackAsDates) {
    FreshDatabase fresh;
    auto db = fresh.open();
    db->writeAll({QStringLiteral("Insert Into Cash(ESeq, Cost, Qty) Values(1, 1500, 2)"),
                  QStringLiteral("Insert Into Cash(ESeq, Cost, Qty) Values(1, 2500, 1)"),
                  QStringLiteral("Insert Into KReserve(RIndex, SDate, STime) Values(1, '2024-07-08', '15:30:00')")});
    const DbResult sum = db->read(QStringLiteral("Select Sum(Cost), Count(*) From Cash"));
    EXPECT_EQ(sum.value(0, 0).kind(), DbValue::Int);
    // Only Cost is added, 1500 + 2500 = 4000; Qty plays no part. The kind must be Int so that
    // money is not handled as a fraction.
    EXPECT_EQ(sum.value(0, 0).toInt(), 4000);
    EXPECT_EQ(sum.value(0, 1).toInt(), 2);
    const DbResult k = db->read(QStringLiteral("Select SDate, STime From KReserve"));
    EXPECT_EQ(k.value(0, 0).toDateTime(), DateTime::fromDate(2024, 7, 8));
    EXPECT_EQ(k.value(0, 1).toDateTime(), DateTime::fromTime(15, 30));
}

TEST(Database, FailingStatementRollsBackTheWholeTransactionAndReachesTheCaller) {
    FreshDatabase fresh;
    auto db = fresh.open();
    // The first insert is valid by itself, so a count of 0 afterwards shows it was undone together
    // with the failing one.
    EXPECT_THROW(db->writeAll({QStringLiteral("Insert Into Expense(Name, Price) Values('a', 1)"),
                               QStringLiteral("Insert Into NoSuchTable Values(1)")}),
                 DbError);
    EXPECT_EQ(db->read(QStringLiteral("Select Count(*) From Expense")).value(0, 0).toInt(), 0);
    try {
        // A fresh database already has the row with index 0, so this insert breaks the primary
        // key.
        db->write(QStringLiteral("Insert Into RStatus(RIndex) Values(0)")); // duplicate key
        FAIL() << "duplicate key accepted";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.text.contains(QStringLiteral("PRIMARY"), Qt::CaseInsensitive)) << qPrintable(e.text);
    }
    // The connection is still usable afterwards.
    db->write(QStringLiteral("Insert Into Expense(Name, Price) Values('b', 2)"));
    EXPECT_EQ(db->read(QStringLiteral("Select Count(*) From Expense")).value(0, 0).toInt(), 1);
}

TEST(Database, InsertReturningGivesTheNewKeyInTheSameTransaction) {
    FreshDatabase fresh;
    auto db = fresh.open();
    // Returning hands back the key of this very insert, so no second query is needed that could
    // pick up another row.
    const int a = db->writeReturning(QStringLiteral("Insert Into Enter(RIndex) Values(1) Returning Seq")).value(0, 0).toInt();
    const int b = db->writeReturning(QStringLiteral("Insert Into Enter(RIndex) Values(2) Returning Seq")).value(0, 0).toInt();
    EXPECT_GT(b, a);
}

TEST(Database, UnopenableFileReportsTheEngineMessage) {
    // The constructor stands outside the try block: a file that cannot be opened must show as a
    // DbError from the first read, not here.
    Database db(QStringLiteral("/nonexistent/folder/innboard.gdb"), QStringLiteral("SYSDBA"), QStringLiteral("masterkey"));
    try {
        db.read(QStringLiteral("Select * From RGlobal"));
        FAIL() << "opened a missing file";
    } catch (const DbError& e) {
        EXPECT_FALSE(e.text.isEmpty());
    }
}

TEST(Cp949, RoundTripAndKnownBytes) {
    // Each syllable takes two bytes and each space one, 20 in hex: 8 syllables and 2 spaces make
    // 18 bytes.
    EXPECT_EQ(toCp949(QStringLiteral("대실 숙박 장기숙박")).toHex().toUpper(),
              QByteArray("B4EBBDC720BCF7B9DA20C0E5B1E2BCF7B9DA"));
    const QString mixed = QStringLiteral("101호 'quote' 모닝콜");
    EXPECT_EQ(fromCp949(toCp949(mixed)), mixed);
    // The emoji is two UTF-16 units in a QString, and each becomes a question mark of its own.
    EXPECT_EQ(toCp949(QStringLiteral("😀a")), QByteArray("??a")); // not in CP949
    EXPECT_EQ(fromCp949(QByteArray()), QString());
}
