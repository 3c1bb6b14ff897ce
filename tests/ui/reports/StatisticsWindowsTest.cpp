// The signal history, the room-by-room day sheet and the monthly sheet on a
// real database, offscreen.
#include "ui/reports/RoomDaySheetWindow.h"
#include "ui/reports/StayDetailDialog.h"
#include "ui/reports/MonthlyStaysWindow.h"
#include "ui/reports/SignalHistoryWindow.h"
#include "core/rooms/RoomList.h"
#include "platform/ReportPrint.h"
#include "support/NamedChild.h"
#include "support/AdminTestSupport.h"
#include "support/RoomFixture.h"
#include "support/StayRows.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Only day, hour and minute vary, as year and month are fixed to July 2024: at(8, 11, 1) is 11:01
// on July 8th.
DateTime at(int d, int h, int mi = 0) { return DateTime::fromDate(2024, 7, d, h, mi); }

// Three rooms at 14:00 on July 8th with a few stays and their events.
struct StatsFixture {
    // The second argument is the current time that the windows work from. The latest event below
    // is at 12:30, so its duration is expected as 14:00 minus 12:30, or 01:30:00.
    StatsFixture() : rooms(3, at(8, 14)) {
        rooms.list->session().operatorLevel = OperatorLevel::None;
        Database& db = rooms.list->db();
        // Later tests depend on these amounts: 20000 + 40000 is the 60,000 expected on the month
        // sheet for the 8th, while its column 9 shows the 40,000 of the overnight stay alone.
        // Leaving out the overnight stay's finish keeps it open.
        dayUse = StayRows::addStay(db, {.rIndex = 2, .inType = 1, .in = at(8, 11), .finish = at(8, 13), .inMoney = 20000});
        overnight = StayRows::addStay(db, {.rIndex = 3, .inType = 2, .in = at(8, 12), .inMoney = 40000, .cashType = 3});
        StayRows::addEvent(db, dayUse, 2, 1, at(8, 11));
        StayRows::addEvent(db, dayUse, 2, 24, at(8, 11, 1));
        StayRows::addEvent(db, dayUse, 2, 14, at(8, 12), 1);
        StayRows::addEvent(db, overnight, 3, 2, at(8, 12, 30));
    }
    // Each window is built on *rooms.list, so a test declares the fixture before its window.
    // Locals are destroyed in reverse order, which lets the list outlive the window.
    RoomFixture rooms;
    int dayUse = 0, overnight = 0;
};

// A cell without an item reads as empty text, and so does a position outside the table. A
// comparison with QString() therefore cannot tell a blank cell from a missing one.
QString cell(QTableWidget* g, int r, int c) { return g->item(r, c) ? g->item(r, c)->text() : QString(); }

// Yields one entry per row from top to bottom, so comparing the whole list checks the row count
// and the sort order together.
QStringList column(QTableWidget* g, int c) {
    QStringList out;
    for (int r = 0; r < g->rowCount(); ++r) out << cell(g, r, c);
    return out;
}

// Runs `check` on the next modal window, then closes it.
void onNextModal(std::function<void(QWidget*)> check) {
    // Call this before the code that opens the window, because a modal call does not return until
    // the window closes. The zero-delay timer waits for the event loop and so fires inside the
    // modal one. With no modal window open, check receives null.
    QTimer::singleShot(0, [check = std::move(check)] {
        QWidget* w = QApplication::activeModalWidget();
        check(w);
        // A failed ASSERT inside check leaves only check, so the window is still closed here.
        // Without that the modal call would never return and the test would hang.
        if (w) w->close();
    });
}

// Blank lines are dropped so that the first entry is the title and the last is the totals row. The
// lines kept are not trimmed, so callers strip whitespace themselves.
QStringList pdfLines(const QString& path) {
    QStringList lines;
    for (const QString& l : TestSupport::pdfText(path).split(u'\n'))
        if (!l.trimmed().isEmpty()) lines << l;
    return lines;
}
}

// One window is taken through its filters in turn, and each filter stays on for the checks after
// it. The order of the steps therefore decides the expected rows.
TEST(SignalReport, ListsTheDayFiltersByRoomAndDoorsAndCountsTheKeys) {
    StatsFixture f;
    SignalHistoryWindow form(nullptr, *f.rooms.list);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("전체객실 신호내역"));
    // Three rooms plus the entry for all rooms at index 0, so an index above 0 equals the room's
    // number in the fixture: index 3 is 103.
    EXPECT_EQ(named<QComboBox>(form, "roomChoice")->count(), 4);
    EXPECT_EQ(named<QComboBox>(form, "roomChoice")->itemText(0), QStringLiteral("전체객실"));
    ASSERT_EQ(named<QTableWidget>(form, "signalTable")->rowCount(), 4);
    EXPECT_EQ(column(named<QTableWidget>(form, "signalTable"), 1), (QStringList{"103", "102", "102", "102"}));
    EXPECT_EQ(cell(named<QTableWidget>(form, "signalTable"), 0, 4), QStringLiteral("01:30:00")); // newest first: since then until now
    EXPECT_EQ(named<QTableWidget>(form, "signalTable")->item(0, 2)->foreground().color(), QColor(Qt::red));
    EXPECT_EQ(named<QTableWidget>(form, "signalTable")->item(2, 2)->foreground().color(), QColor(0x80, 0, 0x80));
    EXPECT_EQ(cell(named<QTableWidget>(form, "signalSummaryTable"), 1, 1) + u'/' + cell(named<QTableWidget>(form, "signalSummaryTable"), 1, 2) + u'/' + cell(named<QTableWidget>(form, "signalSummaryTable"), 1, 3),
              QStringLiteral("2/0/1"));
    // The counts 2, 0 and 1 give 2 / 3 = 66.7%. A count of zero leaves its share blank instead of
    // showing 0.0%.
    EXPECT_EQ(cell(named<QTableWidget>(form, "signalSummaryTable"), 2, 1), QStringLiteral("66.7%"));
    EXPECT_EQ(cell(named<QTableWidget>(form, "signalSummaryTable"), 2, 2), QString());

    // click() emits clicked as a real press does; setChecked() would change the box without that
    // signal.
    named<QCheckBox>(form, "withoutDoorCheck")->click();
    EXPECT_EQ(named<QTableWidget>(form, "signalTable")->rowCount(), 3);
    EXPECT_EQ(cell(named<QTableWidget>(form, "signalSummaryTable"), 1, 3), QStringLiteral("0"));
    EXPECT_EQ(cell(named<QTableWidget>(form, "signalSummaryTable"), 2, 3), QString());
    // The door filter is still on, so three rows remain. Grouping by stay puts the two rows of the
    // day-use stay ahead of the overnight one, although the latter's event is the newest.
    named<QCheckBox>(form, "byStayCheck")->click();
    EXPECT_EQ(column(named<QTableWidget>(form, "signalTable"), 1), (QStringList{"102", "102", "103"}));
    named<QComboBox>(form, "roomChoice")->setCurrentIndex(3);
    EXPECT_EQ(column(named<QTableWidget>(form, "signalTable"), 1), (QStringList{"103"}));
    named<QComboBox>(form, "roomChoice")->setCurrentIndex(0);
    EXPECT_EQ(named<QTableWidget>(form, "signalTable")->rowCount(), 3);
    named<QDateEdit>(form, "dayPicker")->setDate(QDate(2024, 7, 9));
    EXPECT_EQ(named<QTableWidget>(form, "signalTable")->rowCount(), 0);
}

TEST(SignalReport, PrintsTheTitleBandOnceAndTheEventsInTwoColumns) {
    StatsFixture f;
    Database& db = f.rooms.list->db();
    // The events are a minute apart, from 10:01 (60 s) to 12:30 (60 + 149 * 60 = 9000 s), all
    // before the fixture's 14:00. Together with its four events they make 154 rows. They go in
    // before the window is built, since it fills its table on construction.
    for (int i = 0; i < 150; ++i) StayRows::addEvent(db, f.dayUse, 1, 24 + i % 2, at(8, 10).addSecs(60 + i * 60));
    SignalHistoryWindow form(nullptr, *f.rooms.list);
    ASSERT_EQ(named<QTableWidget>(form, "signalTable")->rowCount(), 154);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("signals.pdf"));
    ASSERT_TRUE(form.writePdf(path));
    const QStringList lines = pdfLines(path);
    ASSERT_FALSE(lines.isEmpty());
    // Whitespace is removed because the gaps in extracted PDF text depend on the layout. Title and
    // date must still share the first line.
    EXPECT_EQ(QString(lines[0]).remove(QRegularExpression(QStringLiteral("\\s+"))),
              QStringLiteral("전체객실신호내역2024-07-08"));
    EXPECT_EQ(lines.filter(QStringLiteral("전체객실")).size(), 1); // first page only
    // Two rows side by side on one line: the left column's and the right's.
    const QStringList twoRows = lines.filter(QRegularExpression(QStringLiteral("07-08 \\d\\d:\\d\\d:\\d\\d.*07-08 \\d\\d:\\d\\d:\\d\\d")));
    // A loose floor: 154 events in two columns can give at most 77 such lines.
    EXPECT_GT(twoRows.size(), 20) << lines.join(u'\n').toStdString();
    EXPECT_EQ(TestSupport::pdfPages(path), 2); // 100 bands on the first page, under the title

    onNextModal([](QWidget* w) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(w);
        ASSERT_NE(preview, nullptr);
        EXPECT_TRUE(preview->windowState() & Qt::WindowMaximized);
    });
    form.printReport();
}

TEST(DayRoomSheet, ShowsRoomsStaysAndSummaryAndOpensAStayByItsNumber) {
    StatsFixture f;
    RoomDaySheetWindow form(nullptr, *f.rooms.list);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("일일 입실내역(객실별)"));
    ASSERT_EQ(named<QTableWidget>(form, "roomSheetTable")->rowCount(), 8);
    EXPECT_EQ(cell(named<QTableWidget>(form, "roomSheetTable"), 0, 0), QStringLiteral("순번"));
    EXPECT_EQ(cell(named<QTableWidget>(form, "roomSheetTable"), 0, 3), QStringLiteral("103"));
    EXPECT_EQ(cell(named<QTableWidget>(form, "roomSheetTable"), 1, 2), QStringLiteral("대실|07-08 11:00|%1").arg(f.dayUse));
    // The stay number travels in the item's data under StayRole, apart from the visible text.
    // Header cells carry none.
    EXPECT_EQ(named<QTableWidget>(form, "roomSheetTable")->item(1, 2)->data(RoomDaySheetWindow::StayRole).toInt(), f.dayUse);
    EXPECT_FALSE(named<QTableWidget>(form, "roomSheetTable")->item(0, 2)->data(RoomDaySheetWindow::StayRole).isValid());
    EXPECT_EQ(named<QLabel>(form, "dayRangeLabel")->text(), QStringLiteral("07-08 10:00 ~ 07-09 10:00"));
    EXPECT_EQ(cell(named<QTableWidget>(form, "turnoverTable"), 0, 5), QStringLiteral("회전율"));
    EXPECT_EQ(cell(named<QTableWidget>(form, "turnoverTable"), 1, 1), QStringLiteral("1"));
    // Two stays over three rooms is 66.67%.
    EXPECT_EQ(cell(named<QTableWidget>(form, "turnoverTable"), 2, 5), QStringLiteral("66.67%"));

    // Captured by reference, which works because the check runs while openStay() is still on the
    // stack. If no dialog opens, the 0 remains and the comparison with 3 fails.
    int shownStay = 0;
    onNextModal([&](QWidget* w) {
        auto* view = qobject_cast<StayDetailDialog*>(w);
        ASSERT_NE(view, nullptr);
        shownStay = view->signalTable->rowCount();
    });
    form.openStay(1, 2);
    EXPECT_EQ(shownStay, 3); // the day-use stay's events
    form.openStay(0, 2); // a room number opens nothing
    // The row under the only stay of 102 is empty. The timer armed above fired once, so a dialog
    // opened here would have nothing to close it.
    form.openStay(2, 2);
    EXPECT_TRUE(f.rooms.messages.infos.isEmpty());
}

TEST(DayRoomSheet, PrintsLandscapeWithEachStayOnTwoLines) {
    StatsFixture f;
    RoomDaySheetWindow form(nullptr, *f.rooms.list);
    const ReportPage page = form.printPage();
    EXPECT_TRUE(page.landscape);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rooms.pdf"));
    ASSERT_TRUE(ReportPrinter(page).writePdf(path));
    // The whole text is searched, so these checks do not depend on where on the page the words
    // fall.
    const QString text = TestSupport::pdfText(path);
    EXPECT_TRUE(text.contains(QStringLiteral("일일 입실내역(객실별)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("07-08 11:00"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("숙박"))) << text.toStdString();
}

TEST(MonthSheet, ShowsTheMonthGroupedRefillsOnAnotherMonthAndPrintsNumbersAsStored) {
    StatsFixture f;
    // This stay lies after the fixture's current time and still counts: 1,234,000 + 60,000 is the
    // 1,294,000 expected in the totals row.
    StayRows::addStay(f.rooms.list->db(), {.rIndex = 1, .inType = 2, .in = at(20, 22), .inMoney = 1234000});
    MonthlyStaysWindow form(nullptr, *f.rooms.list);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("월별 입실내역"));
    EXPECT_EQ(named<QSpinBox>(form, "yearSpin")->value(), 2024);
    EXPECT_EQ(named<QSpinBox>(form, "monthSpin")->value(), 7);
    EXPECT_EQ(named<QSpinBox>(form, "yearSpin")->minimum(), 2000);
    EXPECT_EQ(named<QSpinBox>(form, "yearSpin")->maximum(), 2034);
    // 31 days and a totals row. A day's row is its number minus one, so the 8th is row 7 and the
    // totals are row 31.
    ASSERT_EQ(named<QTableWidget>(form, "stayTable")->rowCount(), 32);
    EXPECT_EQ(cell(named<QTableWidget>(form, "stayTable"), 7, 0), QStringLiteral("8일"));
    EXPECT_EQ(cell(named<QTableWidget>(form, "stayTable"), 7, 5), QStringLiteral("60,000"));
    EXPECT_EQ(cell(named<QTableWidget>(form, "stayTable"), 7, 9), QStringLiteral("40,000"));
    EXPECT_EQ(cell(named<QTableWidget>(form, "stayTable"), 31, 0), QStringLiteral("합계"));
    EXPECT_EQ(cell(named<QTableWidget>(form, "stayTable"), 31, 5), QStringLiteral("1,294,000"));
    EXPECT_EQ(cell(named<QTableWidget>(form, "stayTable"), 0, 5), QStringLiteral("0"));
    EXPECT_EQ(named<QTableWidget>(form, "stayTable")->item(7, 1)->foreground().color(), QColor(Qt::blue));
    EXPECT_EQ(named<QLabel>(form, "dayRangeLabel")->text(), QStringLiteral("07-01 10:00 ~ 08-01 10:00"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("month.pdf"));
    ASSERT_TRUE(ReportPrinter(form.printPage()).writePdf(path));
    const QStringList lines = pdfLines(path);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(QString(lines[0]).remove(QRegularExpression(QStringLiteral("\\s+"))), QStringLiteral("월별입실내역2024년7월"));
    // With the gaps removed, the totals row reads 1, 2, 0, 0, 1294000, 0, 1294000, 0, 40000. Print
    // has no thousands separators, unlike the table's 1,294,000.
    EXPECT_EQ(QString(lines.last()).remove(QRegularExpression(QStringLiteral("\\s+"))),
              QStringLiteral("합계1200129400001294000040000"));

    named<QSpinBox>(form, "monthSpin")->setValue(2);
    EXPECT_EQ(named<QTableWidget>(form, "stayTable")->rowCount(), 30); // 29 days of a leap year's February and the totals
    // Row 29 is the totals row here, after days 1 to 29 in rows 0 to 28.
    EXPECT_EQ(cell(named<QTableWidget>(form, "stayTable"), 29, 5), QStringLiteral("0"));
}
