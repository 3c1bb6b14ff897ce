// innboard-createdb --demo --history and innboard-report, run as programs on
// real database files; the report's PDF read back with pdftotext.
#include "core/db/Database.h"
#include "core/db/DemoBoard.h"
#include "core/catalog/NamedReports.h"
#include "core/settings/LocalSettings.h"
#include "support/StayRows.h"
#include "support/TestSupport.h"
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// An exit code of -1 means the tool did not start, ran out of time or crashed. The tests expect 0,
// 1 or 2, so such a run cannot pass for a refusal.
struct ToolRun {
    int exitCode = -1;
    QString out, err;
};

// The tools lie one folder above the test program. A start gets 10 seconds and a whole run 5
// minutes; past either, the result is the default ToolRun with empty output.
ToolRun run(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../") + tool, args);
    if (!p.waitForStarted(10000) || !p.waitForFinished(300000)) return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Everything here happens in July 2024: at(8, 10, 30) is 2024-07-08 10:30.
DateTime at(int d, int h, int mi = 0) { return DateTime::fromDate(2024, 7, d, h, mi); }
// pdftotext pads columns with blanks that depend on the layout. With all white space gone, a table
// row is one unbroken string, so the expected texts below are written without blanks: "1102대실" is
// row 1, room 102, 대실.
QString squeezed(QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s+"))); }

// A board of three rooms with a day of stays on July 8th and one hidden stay.
struct ReportDatabase {
    // Room indexes 1 to 3 are the rooms printed as 101 to 103. The amounts all differ, so a sum in
    // a report shows which stays went into it.
    ReportDatabase() {
        auto db = fresh.open();
        writeDemoBoard(*db, 3);
        StayRows::addStay(*db, {.rIndex = 2, .inType = 1, .in = at(8, 10, 30), .finish = at(8, 13), .inMoney = 20000,
                                .addMoney = 3000});
        // Checked in on the 9th at 09:59 but still part of the 8th, while the stay at 10:01 below
        // belongs to the 9th. The pair holds the turn of the business day between those two
        // minutes.
        StayRows::addStay(*db, {.rIndex = 3, .inType = 2, .in = at(9, 9, 59), .inMoney = 45000, .cashType = 3});
        StayRows::addStay(*db, {.rIndex = 1, .inType = 1, .in = at(8, 20), .inMoney = 25000, .hidden = true});
        StayRows::addStay(*db, {.rIndex = 1, .inType = 1, .in = at(9, 10, 1), .inMoney = 99000}); // next day
        // Closed before a test starts a tool, which opens the same file from another process.
        db->close();
    }
    TestSupport::FreshDatabase fresh;
    QTemporaryDir out;
};
}

TEST(ReportTool, DailyStaysOfADayToPdfWithHiddenStaysOnlyWithAll) {
    ReportDatabase d;
    const QString pdf = d.out.filePath(QStringLiteral("day.pdf"));
    const ToolRun r = run(QStringLiteral("innboard-report"),
                      {QStringLiteral("daily-stays"), QStringLiteral("--date"), QStringLiteral("2024-07-08"),
                       QStringLiteral("--out"), pdf, d.fresh.path()});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString text = squeezed(TestSupport::pdfText(pdf));
    // The first row reads: number 1, room 102, in 07-08 10:30, out 07-08 13:00, 20,000 for the
    // room and 3,000 extra. Room 103 has no leaving time, so its amount follows the arrival
    // directly. The totals are 20,000 + 45,000 = 65,000 and 3,000; the hidden 25,000 is not in
    // them.
    for (const char* part : {"일일입실내역", "2024-07-08", "순번객실번호입실형식입실시간퇴실시간청소시간완료시간객실요금추가요금취소요금입금형식",
                             "1102대실07-0810:3007-0813:0020,0003,000선불", "2103숙박07-0909:5945,000카드",
                             "합계65,0003,000"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    // The stay of the next business day must be absent, and so must the mark that hidden stays
    // carry in the second printout.
    EXPECT_FALSE(text.contains(QStringLiteral("99,000")));
    EXPECT_FALSE(text.contains(QStringLiteral("▶")));

    const QString all = d.out.filePath(QStringLiteral("all.pdf"));
    ASSERT_EQ(run(QStringLiteral("innboard-report"), {QStringLiteral("daily-stays"), QStringLiteral("--all"),
                                                      QStringLiteral("--date"), QStringLiteral("2024-07-08"),
                                                      QStringLiteral("--out"), all, d.fresh.path()})
                  .exitCode,
              0);
    const QString allText = squeezed(TestSupport::pdfText(all));
    // With --all the hidden stay comes second, as its arrival at 20:00 falls between 10:30 and
    // 09:59 the next morning. The total grows by its 25,000, from 65,000 to 90,000.
    EXPECT_TRUE(allText.contains(QStringLiteral("▶2101대실07-0820:0025,000"))) << allText.toStdString();
    EXPECT_TRUE(allText.contains(QStringLiteral("합계90,000")));
}

TEST(ReportTool, DailyLedgerOfADayToPdfWithBothHalvesAndTheTotals) {
    ReportDatabase d;
    {
        // The expense goes in through a connection of its own, closed again before the tool opens
        // the file.
        auto db = d.fresh.open();
        db->write(QStringLiteral("Insert Into Expense(Name, Price, Qty, ATime, Etc, Net) "
                                 "Values('세탁비', 80000, 1, '2024-07-08 12:00:00', '', 0)"));
        db->close();
    }
    const QString pdf = d.out.filePath(QStringLiteral("ledger.pdf"));
    const ToolRun r = run(QStringLiteral("innboard-report"),
                          {QStringLiteral("daily-ledger"), QStringLiteral("--date"), QStringLiteral("2024-07-08"),
                           QStringLiteral("--out"), pdf, d.fresh.path()});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString text = squeezed(TestSupport::pdfText(pdf));
    // Sales and expenses share a printed line: "1대실120,000" is number 1, 대실, count 1, 20,000, and
    // "1세탁비180,000" beside it is number 1, 세탁비, count 1, 80,000. The sales total is 20,000 +
    // 45,000 = 65,000, so the 3,000 extra fee of room 102 is not counted here.
    for (const char* part : {"일판매/지출", "2024-07-08", "판매지출", "순번품목건수금액순번품목건수금액",
                             "1대실120,0001세탁비180,000", "2숙박145,000", "합계65,000합계80,000"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    EXPECT_EQ(TestSupport::pdfPages(pdf), 1);
}

TEST(ReportTool, ReservationsOfAMonthToPdfWithTheLastDayOnThePage) {
    ReportDatabase d;
    {
        auto db = d.fresh.open();
        // Names the two members the reservations below refer to, so that each can be found in the
        // printed text.
        db->write(QStringLiteral("Update Member Set Name = '홍길동' Where Seq = 1"));
        db->write(QStringLiteral("Update Member Set Name = '김영희' Where Seq = 2"));
        db->write(QStringLiteral("Insert Into KReserve(RIndex, Member, SDate, EDate) Values(1, 2, '2024-07-01', '2024-07-01')"));
        // Starts on the last day of July and runs into August, so the 31st is the one column of
        // this month that can show it. Room index 3 is room 103, member 1 is 홍길동.
        db->write(QStringLiteral("Insert Into KReserve(RIndex, Member, SDate, EDate) Values(3, 1, '2024-07-31', '2024-08-02')"));
        db->close();
    }
    const QString pdf = d.out.filePath(QStringLiteral("reservations.pdf"));
    const ToolRun r = run(QStringLiteral("innboard-report"), {QStringLiteral("reservations"), QStringLiteral("--month"),
                                                              QStringLiteral("2024-07"), QStringLiteral("--out"), pdf,
                                                              d.fresh.path()});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The whole month has to fit one page; a last column pushed to a second page would fail here.
    EXPECT_EQ(TestSupport::pdfPages(pdf), 1);
    // Kept with its line breaks, because the room lookup below works line by line; the squeezed
    // copy serves the headings, where "293031" is the last three days side by side.
    const QString text = TestSupport::pdfText(pdf);
    const QString flat = squeezed(text);
    for (const char* part : {"예약등록/조회", "2024년7월", "날짜12345", "293031", "객실월화수목금토일"})
        EXPECT_TRUE(flat.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    // Room 103's line ends with the name in the 31st's column, whole.
    const QStringList lines = text.split(u'\n');
    // Finds the first line that starts with the room number once trimmed. Trimming the end as well
    // lets endsWith see the last name instead of padding. A missing room gives an empty string,
    // which fails both checks below.
    const auto room = [&](const char* num) {
        for (const QString& line : lines)
            if (line.trimmed().startsWith(QString::fromLatin1(num))) return line.trimmed();
        return QString();
    };
    EXPECT_TRUE(room("101").contains(QStringLiteral("김영희"))) << text.toStdString();
    EXPECT_TRUE(room("103").endsWith(QStringLiteral("홍길동"))) << text.toStdString();
}

TEST(ReportTool, HelpSaysWhatEachPrintoutHoldsAndPromisesNothingElse) {
    const ToolRun r = run(QStringLiteral("innboard-report"), {QStringLiteral("--help")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_FALSE(r.err.contains(QStringLiteral("usage"))) << r.err.toStdString();
    // A name counts only at the start of a line, after two blanks and with two more behind it. A
    // mention in running text, or a longer name that starts the same way, does not match.
    for (const QString& name : reportNames())
        EXPECT_TRUE(r.out.contains(QStringLiteral("\n  ") + name + QStringLiteral("  "))) << name.toStdString();
    // Neither the ledger nor the room sheet prints a settlement or a turnover summary.
    for (const char* promise : {"settlement", "turnover", "summary"}) EXPECT_FALSE(r.out.contains(QLatin1String(promise))) << promise;
    // Help that was asked for goes to standard output with exit code 0. A call without arguments
    // is a usage error: code 2, and a pointer to --help on the error output.
    const ToolRun bare = run(QStringLiteral("innboard-report"), {});
    EXPECT_EQ(bare.exitCode, 2);
    EXPECT_TRUE(bare.err.contains(QStringLiteral("--help"))) << bare.err.toStdString();
}

TEST(ReportTool, RefusesUnknownReportsBadDatesAndFilesItCannotOpen) {
    ReportDatabase d;
    const QString pdf = d.out.filePath(QStringLiteral("x.pdf"));
    // Exit code 2 is for a command line that makes no sense, 1 for a sound one whose files cannot
    // be written or opened. Each row departs from a working call in one point, such as month 13 in
    // the bad date, so the message can be tied to it.
    const struct { const char* name; QStringList args; int exitCode; const char* says; } cases[] = {
        {"unknown report", {"monthly-nothing", "--date", "2024-07-08", "--out", pdf, d.fresh.path()}, 2, "unknown report"},
        {"bad date", {"daily-stays", "--date", "2024-13-08", "--out", pdf, d.fresh.path()}, 2, "bad date"},
        {"no date", {"daily-stays", "--out", pdf, d.fresh.path()}, 2, "usage"},
        {"unwritable output", {"daily-stays", "--date", "2024-07-08", "--out", "/nonexistent/x.pdf", d.fresh.path()}, 1,
         "cannot write"},
        {"no database", {"daily-stays", "--date", "2024-07-08", "--out", pdf, d.out.filePath("none.gdb")}, 1,
         "no database file"},
        {"not a database", {"daily-stays", "--date", "2024-07-08", "--out", pdf, (TestSupport::sourceDir() + QStringLiteral("/README.md"))},
         1, "README.md"},
    };
    for (const auto& c : cases) {
        const ToolRun r = run(QStringLiteral("innboard-report"), c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.name;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says))) << c.name << ": " << r.err.toStdString();
        // A refused run must leave no PDF. The rows share this path, so a file written by one
        // would fail the following ones too.
        EXPECT_FALSE(QFile::exists(pdf)) << c.name;
    }
}

TEST(ReportTool, CreatedbFillsAHistoryForTheDemoBoardAndTurnsForcedWritesBackOn) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.gdb"));
    const ToolRun r = run(QStringLiteral("innboard-createdb"),
                      {QStringLiteral("--demo"), QStringLiteral("--rooms"), QStringLiteral("4"), QStringLiteral("--history"),
                       QStringLiteral("3"), path});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("history: 3 days"))) << r.out.toStdString();
    // Opened once the tool has ended, to look at what it left in the file.
    Database db(path, LocalSettings::databaseUser(), LocalSettings::databasePassword());
    auto n = [&](const char* sql) { return StayRows::count(db, QString::fromUtf8(sql)); };
    EXPECT_EQ(n("Select Count(*) From RConfig"), 4);
    EXPECT_EQ(n("Select Max(Signal) From RConfig"), 132);
    // Four rooms number from 101, so the last one is 104.
    EXPECT_EQ(n("Select Count(*) From RConfig Where Num = '104'"), 1);
    // Mon$Database is Firebird's own table with a single row for the open database. The count is 1
    // if that row has forced writes on, and 0 otherwise.
    EXPECT_EQ(n("Select Count(*) From Mon$Database Where Mon$Forced_Writes = 1"), 1);
    db.close();
    // Rooms without --demo, a room count that is no number, and a negative history. Each has a
    // file name not yet taken, so an existing file cannot be the cause of the refusal.
    for (const QStringList& bad : {QStringList{"--rooms", "4", path + "x"}, QStringList{"--demo", "--rooms", "x", path + "y"},
                                   QStringList{"--demo", "--history", "-3", path + "z"}})
        EXPECT_EQ(run(QStringLiteral("innboard-createdb"), bad).exitCode, 2) << bad.join(u' ').toStdString();
}

TEST(ReportTool, SignalsDayRoomsAndMonthStaysToPdf) {
    ReportDatabase d;
    {
        auto db = d.fresh.open();
        // Three events whose codes print as 대실 (1), 문열림 (24) and 청소 (16). The first two are for
        // room 102 and the third for 103, so the room filter and the door filter leave different
        // rows.
        StayRows::addEvent(*db, 0, 2, 1, at(8, 10, 30));
        StayRows::addEvent(*db, 0, 2, 24, at(8, 10, 31));
        StayRows::addEvent(*db, 0, 3, 16, at(8, 11));
        db->close();
    }
    const QString pdf = d.out.filePath(QStringLiteral("r.pdf"));
    // Takes its arguments by value, as it adds the output and database paths to them. It returns a
    // text, and a fatal gtest assertion cannot be used in such a function, so a failed run is
    // reported and the text checks still follow.
    auto report = [&](QStringList args) {
        // Without this, the PDF of the row before could satisfy the checks of a run that wrote
        // nothing.
        QFile::remove(pdf);
        args << QStringLiteral("--out") << pdf << d.fresh.path();
        const ToolRun r = run(QStringLiteral("innboard-report"), args);
        EXPECT_EQ(r.exitCode, 0) << args.join(u' ').toStdString() << ": " << r.err.toStdString();
        return squeezed(TestSupport::pdfText(pdf));
    };
    // In the month report the row of the 8th holds 65000 for rooms, 3000 extra, their sum 68000,
    // and later the 45000 of room 103; the hidden 25,000 is left out. The row of the 9th has the
    // 99000. In the day report by rooms, the arrivals of 102 and 103 stand side by side on one
    // line, and the 10:01 arrival in 101 must not appear.
    const struct { QStringList args; QStringList has, hasNot; } cases[] = {
        {{"signals", "--date", "2024-07-08"},
         {"전체객실신호내역", "순번객실명내역발생시간경과시간(초)입력", "102문열림07-0810:31:00", "103청소07-0811:00:00"}, {}},
        {{"signals", "--date", "2024-07-08", "--room", "103"}, {"103청소"}, {"문열림", "대실"}},
        {{"signals", "--date", "2024-07-08", "--no-doors"}, {"102대실"}, {"문열림"}},
        {{"day-rooms", "--date", "2024-07-08"},
         {"일일입실내역(객실별)", "순번101102103", "대실숙박", "07-0810:3007-0909:59"}, {"07-0910:01"}},
        {{"month-stays", "--month", "2024-07"},
         {"월별입실내역2024년7월", "8일110065000300068000045000", "9일10009900009900000"}, {}},
    };
    for (const auto& c : cases) {
        const QString text = report(c.args);
        for (const QString& part : c.has) EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\n" << text.toStdString();
        for (const QString& part : c.hasNot) EXPECT_FALSE(text.contains(part)) << part.toStdString();
    }
    // A room the board does not have is a bad argument, with code 2, rather than an empty
    // printout.
    const ToolRun unknown = run(QStringLiteral("innboard-report"), {QStringLiteral("signals"), QStringLiteral("--date"),
                                                                    QStringLiteral("2024-07-08"), QStringLiteral("--room"),
                                                                    QStringLiteral("999"), QStringLiteral("--out"), pdf,
                                                                    d.fresh.path()});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("no room 999"))) << unknown.err.toStdString();
}
