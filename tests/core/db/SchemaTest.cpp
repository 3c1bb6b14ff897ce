/*
 * Checks the database schema from two sides: the splitter that cuts a script into statements, and
 * the database that a FreshDatabase opens. The splitter test works on text alone; the others open
 * a new file per test, so rows written by one are not seen by the next. Column names are compared
 * as one ordered string, seeded rows by count and content, and the generators by inserting a row
 * and looking at the number it was given.
 */
#include "core/base/Cp949.h"
#include "core/db/Schema.h"
#include "support/TestSupport.h"
#include <gtest/gtest.h>

using TestSupport::FreshDatabase;

TEST(Schema, ScriptSplitterHonoursSetTermAndComments) {
    // SET TERM makes ^ the terminator, so the semicolon in "X = 1;" stays inside the trigger body.
    // The line that restores the semicolon is itself ended by ^. Neither SET TERM line nor the
    // comment counts as a statement, which leaves three.
    const QStringList s = splitSqlScript(QStringLiteral(
        "-- comment\nCREATE TABLE A (X INTEGER);\n\nSET TERM ^ ;\nCREATE TRIGGER T FOR A BEFORE INSERT AS\n"
        "BEGIN X = 1; END^\nSET TERM ; ^\nINSERT INTO A VALUES (1);\n"));
    ASSERT_EQ(s.size(), 3);
    EXPECT_EQ(s[0], QStringLiteral("CREATE TABLE A (X INTEGER)"));
    EXPECT_TRUE(s[1].endsWith(QStringLiteral("END")));
    EXPECT_TRUE(s[1].contains(QStringLiteral("X = 1;")));
    EXPECT_EQ(s[2], QStringLiteral("INSERT INTO A VALUES (1)"));
}

TEST(Schema, EveryTableHasTheColumnsTheSystemNames) {
    FreshDatabase fresh;
    auto db = fresh.open();
    const struct { const char* table; const char* columns; } tables[] = {
        {"RGlobal", "RNAME RCOUNT RHEIGHT X Y XD YD VIEWOPT COMPORT AUTOSLEEP SLEEPTIME RESTTIME CLOSETIME MELODY VOICE "
                    "SAVEDAY DELMODE SPRIORITY RESTCNT SLEEPCNT RESTNOW SLEEPNOW PCON PCTIME OPTIONLEFT OPTIONTOP TIMELEFT "
                    "TIMETOP TIMEWIDTH TIMEHEIGHT STATUSLEFT STATUSTOP STATUSWIDTH STATUSHEIGHT RORDER SAT SUN RESTOUT "
                    "SIGNALSEND NET"},
        {"RConfig", "RINDEX NUM SIGNAL RLEFT TOP MEMO RTYPE NET SPARE CAPTION"},
        {"RStatus", "RINDEX STATUS INTYPE DOORCLOSE INTIME STIME ATIME COMM ESEQ RACTION TOTALMONEY OUTMONEY INMONEY"},
        {"RMoney", "RINDEX REST SLEEP WREST WSLEEP"},
        {"Enter", "SEQ RINDEX INTYPE INTIME OUTTIME CLEANTIME FINISHTIME INMONEY ADDMONEY CASHTYPE MEMBER EMPSEQ MAN "
                  "WOMAN CARNUM MEMO NET"},
        {"Room", "SEQ ESEQ RINDEX RACTION COMM ATIME NET"},
        {"Cash", "SEQ ESEQ GSEQ COST QTY CASHTYPE ATIME NET"},
        {"Goods", "SEQ NAME INPRICE OUTPRICE MODE ETC"},
        {"Expense", "SEQ NAME PRICE QTY ATIME ETC NET"},
        {"KReserve", "SEQ RINDEX MEMBER SDATE STIME EDATE COST CONCOST ETC WDATE"},
        {"Member", "SEQ NAME TEL CARNUM ATIME POINT LASTCHECK ETC NET"},
        {"PcTime", "STIME ETIME TBET"},
        {"Emp", "SEQ ID PASS NAME JUMIN TEL HAND ADDR EMAIL INDATE ETC"},
        {"EmpWork", "SEQ ESEQ WDATE STIME ETIME"},
        {"Schedule", "WDATE SMEMO NET"},
    };
    for (const auto& t : tables) {
        // Only the column list of the result is used, so a table without rows serves as well.
        const DbResult r = db->read(QStringLiteral("Select First 1 * From ") + QString::fromLatin1(t.table));
        // The names are joined in table order, so a moved column fails here just like a missing or
        // renamed one.
        EXPECT_EQ(r.columns.join(u' '), QString::fromLatin1(t.columns)) << t.table;
    }
}

TEST(Schema, SeedRowsAndGeneratorsStartAboveThem) {
    FreshDatabase fresh;
    auto db = fresh.open();
    const DbResult goods = db->read(QStringLiteral("Select Seq, Name From Goods Where Seq <= 8 Order By Seq"));
    const char* names[] = {"대실", "숙박", "장기숙박", "대실취소", "숙박취소", "장기취소", "대실교체", "숙박교체"};
    ASSERT_EQ(goods.rows.size(), 8);
    // Names are compared as stored CP949 bytes, so the UTF-8 literal is converted first.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(goods.value(i, 1).toBytes(), toCp949(QString::fromUtf8(names[i])));
    EXPECT_EQ(db->read(QStringLiteral("Select Count(*) From Goods")).value(0, 0).toInt(), 10);
    EXPECT_EQ(db->read(QStringLiteral("Select Count(*) From Member")).value(0, 0).toInt(), 8);
    EXPECT_EQ(db->read(QStringLiteral("Select Count(*) From RStatus Where RIndex = 0")).value(0, 0).toInt(), 1);
    const DbResult ops = db->read(QStringLiteral("Select Seq, Pass From Emp Order By Seq"));
    ASSERT_EQ(ops.rows.size(), 4);
    for (const DbRow& row : ops.rows) EXPECT_TRUE(row[1].toText().startsWith(QStringLiteral("$pbkdf2-sha256$")));

    // The first number must be one above the seeded rows: four in Emp give 5, ten in Goods give
    // 11, eight in Member give 9. These inserts add rows, so they have to come after the counts
    // above.
    const struct { const char* insert; int first; } gens[] = {
        {"Insert Into Emp(ID) Values('x') Returning Seq", 5},
        {"Insert Into Goods(Name) Values('x') Returning Seq", 11},
        {"Insert Into Member(Name) Values('x') Returning Seq", 9},
        {"Insert Into Enter(RIndex) Values(1) Returning Seq", 1},
        {"Insert Into Room(RIndex) Values(1) Returning Seq", 1},
        {"Insert Into Cash(ESeq) Values(1) Returning Seq", 1},
        {"Insert Into Expense(Name) Values('x') Returning Seq", 1},
        {"Insert Into KReserve(RIndex) Values(1) Returning Seq", 1},
        {"Insert Into EmpWork(ESeq) Values(5) Returning Seq", 1},
    };
    for (const auto& g : gens)
        EXPECT_EQ(db->writeReturning(QString::fromLatin1(g.insert)).value(0, 0).toInt(), g.first) << g.insert;
}
