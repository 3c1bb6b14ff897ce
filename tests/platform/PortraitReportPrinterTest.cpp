// The portrait grid report: the ledger's layout and the two-column layout
// another report prints in, written to PDF and read back with pdftotext.
#include "platform/PortraitReportPrinter.h"
#include "core/sales/DayLedger.h"
#include "support/TestSupport.h"
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Builds report pages in memory, has PortraitReportPrinter write them to PDF in a temporary
// folder, and checks the text and page count read back from the file. sampleLedger goes through
// the real dayLedgerPage conversion, while numberedPage labels its rows so that a line of output
// shows which row landed where. Extracted text passes through lines, which drops blank lines, so
// an index counts printed lines from the title at 0. The preview test counts pages in the widget
// instead of a file.
QStringList lines(const QString& text) {
    QStringList out;
    for (const QString& l : text.split(u'\n'))
        if (!l.trimmed().isEmpty()) out << l;
    return out;
}
// Takes out whitespace inside the line too, because the gaps pdftotext leaves between columns
// depend on their positions; a row then compares as its cells run together.
QString squeezed(const QString& line) { return QString(line).remove(QRegularExpression(QStringLiteral("\\s+"))); }

DayLedger sampleLedger() {
    DayLedger l;
    // The leading 1, 4 and 11 are not what the report prints: its rows are numbered 1, 2, 3 by
    // position.
    l.sales = {{1, QStringLiteral("대실"), 2, 50000, true, QStringLiteral("50,000")},
               {4, QStringLiteral("대실취소"), 1, 10000, false, QStringLiteral("10,000")},
               {11, QStringLiteral("맥주"), 3, 12000, true, QStringLiteral("12,000")}};
    l.expenses = {{0, QStringLiteral("세탁비"), 1, 30000, true, QStringLiteral("30,000")}};
    // Set by hand, not summed here: 50000 + 12000, without the 10000 of the row flagged false,
    // which still prints as a row.
    l.salesTotal = 62000;
    l.expenseTotal = 30000;
    return l;
}

// One cell per row, "r001" …, under a title row, in `columns` newspaper columns.
ReportPage numberedPage(int rows) {
    ReportPage page;
    page.title = QStringLiteral("전체객실 신호내역");
    page.dateText = QStringLiteral("2024-07-08");
    // The second column ends at 105, narrow enough for the pair to be repeated side by side on a
    // portrait page.
    page.columns = {{1, 40}, {45, 60}};
    page.heads = {QStringLiteral("순번"), QStringLiteral("객실명")};
    for (int i = 1; i <= rows; ++i)
        page.rows << QStringList{QStringLiteral("r%1").arg(i, 3, 10, QChar(u'0')), QStringLiteral("101")};
    return page;
}
}

TEST(PrintDayInOut, LedgerPrintsBothTitleRowsBothHalvesAndTheTotalsOnOnePortraitPage) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ledger.pdf"));
    QString error;
    ASSERT_TRUE(PortraitReportPrinter(dayLedgerPage(sampleLedger(), QStringLiteral("2024-07-08"))).writePdf(path, &error))
        << error.toStdString();
    const QStringList text = lines(TestSupport::pdfText(path));
    // Title, the two half titles, the column heads, three rows and the totals; the shorter expense
    // half adds no line. Asserted, because the indexes below rely on it.
    ASSERT_EQ(text.size(), 7) << text.join(u'\n').toStdString();
    EXPECT_TRUE(squeezed(text[0]).contains(QStringLiteral("일판매/지출")));
    EXPECT_TRUE(text[0].contains(QStringLiteral("2024-07-08")));
    EXPECT_EQ(squeezed(text[1]), QStringLiteral("판매지출"));
    EXPECT_EQ(squeezed(text[2]), QStringLiteral("순번품목건수금액순번품목건수금액"));
    // Cells run together: 1, 대실, 2, 50,000 from the sales half, then 1, 세탁비, 1, 30,000 from the
    // expense half.
    EXPECT_EQ(squeezed(text[3]), QStringLiteral("1대실250,0001세탁비130,000"));
    EXPECT_EQ(squeezed(text[4]), QStringLiteral("2대실취소110,000"));
    EXPECT_EQ(squeezed(text[5]), QStringLiteral("3맥주312,000"));
    EXPECT_EQ(squeezed(text[6]), QStringLiteral("합계62,000합계30,000"));
    EXPECT_EQ(TestSupport::pdfPages(path), 1);
}

TEST(PrintDayInOut, OnlyNineLabelsPrintAndALabelBeyondItsColumnIsHidden) {
    QTemporaryDir dir;
    ReportPage page;
    page.title = QStringLiteral("열 시험");
    page.landscape = true; // the report is portrait whatever the page says
    // Ten columns 60 wide at 10, 80 … 640, one more than the report has labels for.
    for (int c = 0; c < 10; ++c) page.columns << ReportColumn{10 + 70 * c, 60};
    page.columns[7].left = 1582; // moved off the page by the caller
    for (int c = 0; c < 10; ++c) page.heads << QStringLiteral("c%1").arg(c);
    PortraitReportPrinter report(page);
    EXPECT_FALSE(report.page().landscape);
    EXPECT_EQ(report.page().columns.size(), PortraitReportPrinter::Labels);
    const QString path = dir.filePath(QStringLiteral("nine.pdf"));
    ASSERT_TRUE(report.writePdf(path));
    // c7 is missing because its column was moved away, c9 because it is the tenth. value(1) gives
    // an empty string if the line is absent, so the test fails instead of reading out of range.
    EXPECT_EQ(squeezed(lines(TestSupport::pdfText(path)).value(1)), QStringLiteral("c0c1c2c3c4c5c6c8"));
}

TEST(PrintDayInOut, TwoNewspaperColumnsRunDownTheLeftColumnFirstAndHalveThePages) {
    QTemporaryDir dir;
    // A4 portrait less margins is 1047 high: 40 title, then 50 bands of 20 per column.
    const ReportPrint::Layout two{2, false, true};
    // 95 rows overflow one column (a head and 49 rows) but fit two, which hold 49 + 50 = 99.
    const ReportPage page = numberedPage(95);
    const QString one = dir.filePath(QStringLiteral("one.pdf")), both = dir.filePath(QStringLiteral("two.pdf"));
    ASSERT_TRUE(PortraitReportPrinter(page).writePdf(one));
    ASSERT_TRUE(PortraitReportPrinter(page, two).writePdf(both));
    EXPECT_EQ(TestSupport::pdfPages(one), 2);
    EXPECT_EQ(TestSupport::pdfPages(both), 1);
    const QStringList text = lines(TestSupport::pdfText(both));
    // Row 0 of the page holds the titles: the left column ends with r049,
    // the right one starts with r050 on the same line as the titles.
    ASSERT_EQ(text.size(), 51);
    EXPECT_EQ(squeezed(text[1]), QStringLiteral("순번객실명r050101"));
    EXPECT_EQ(squeezed(text[2]), QStringLiteral("r001101r051101"));
    EXPECT_EQ(squeezed(text[46]), QStringLiteral("r045101r095101"));
    EXPECT_EQ(squeezed(text[50]), QStringLiteral("r049101"));
}

TEST(PrintDayInOut, PreviewIsMaximisedPortrait) {
    // 99 rows fit the first page in two columns, so 120 leave 21 for a second.
    PortraitReportPrinter report(numberedPage(120), {2, false, true});
    auto preview = report.makePreview(nullptr);
    EXPECT_TRUE(preview->windowState() & Qt::WindowMaximized);
    preview->show();
    auto* widget = preview->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(widget, nullptr);
    // Has the report painted into the widget again, so the page count below comes from a finished
    // layout.
    widget->updatePreview();
    EXPECT_EQ(widget->pageCount(), 2);
    EXPECT_EQ(widget->orientation(), QPageLayout::Portrait);
    preview->close();
}
