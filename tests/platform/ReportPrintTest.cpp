// The print module: reports written to PDF and read back with pdftotext.
#include "platform/ReportPrint.h"
#include "platform/PortraitReportPrinter.h"
#include "support/TestSupport.h"
#include <QPrinter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Prints sample pages through ReportPrint, ReportPrinter and PortraitReportPrinter, then checks
// the PDF text, page counts, file names, error messages and preview windows. samplePage supplies
// most of the pages: its row i holds the ordinal i and room 100 + i, so a row can be recognised in
// extracted text, and a totals row follows the last one. Its orientation is left at the default,
// which the preview test expects to be landscape. PDF tests write into a temporary folder that
// goes away with the test, so they read the file back before returning.
ReportPage samplePage(int rows) {
    ReportPage page;
    page.title = QStringLiteral("일일 입실내역");
    page.dateText = QStringLiteral("2024-07-08");
    page.columns = {{5, 40, ReportColumn::Align::Right}, {50, 90}, {147, 100}, {691, 95, ReportColumn::Align::Right}};
    page.heads = {QStringLiteral("순번"), QStringLiteral("객실번호"), QStringLiteral("입실형식"), QStringLiteral("객실요금")};
    for (int i = 1; i <= rows; ++i)
        page.rows << QStringList{QString::number(i), QString::number(100 + i), QStringLiteral("대실"),
                                 QStringLiteral("20,000")};
    page.totals = {QStringLiteral("합계"), QString(), QString(), QStringLiteral("₩1,234,000")};
    return page;
}

// Drops blank lines but leaves the others untrimmed, so indexes count printed lines whatever
// vertical gaps pdftotext puts between them.
QStringList lines(const QString& text) {
    QStringList out;
    for (const QString& l : text.split(u'\n'))
        if (!l.trimmed().isEmpty()) out << l;
    return out;
}
// Column gaps in extracted text vary with the layout; without them a row equals its cells joined
// in order.
QString squeezed(const QString& line) { return QString(line).remove(QRegularExpression(QStringLiteral("\\s+"))); }
}

TEST(ReportPrint, PdfShowsTitleDateHeadsRowsAndTotalsInPrintOrder) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("day.pdf"));
    QString error;
    ASSERT_TRUE(ReportPrint::writePagePdf(samplePage(3), path, &error)) << error.toStdString();
    const QStringList text = lines(TestSupport::pdfText(path));
    // Title, heads, three rows and totals; the indexes below depend on this count, so a mismatch
    // ends the test here.
    ASSERT_EQ(text.size(), 6);
    EXPECT_TRUE(text[0].contains(QStringLiteral("일일")) && text[0].contains(QStringLiteral("2024-07-08")));
    EXPECT_EQ(squeezed(text[1]), QStringLiteral("순번객실번호입실형식객실요금"));
    // Ordinal 1 and room 101 run together as 1101, then the type and the charge.
    EXPECT_EQ(squeezed(text[2]), QStringLiteral("1101대실20,000"));
    EXPECT_EQ(squeezed(text[4]), QStringLiteral("3103대실20,000"));
    EXPECT_EQ(squeezed(text[5]), QStringLiteral("합계₩1,234,000"));
    EXPECT_EQ(TestSupport::pdfPages(path), 1);
}

TEST(ReportPrint, LongReportsGoOnAsManyPagesAsTheRowsNeedWithNoRowLost) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.pdf"));
    // The 80 rows and the totals need at least 81 bands. The first page has 33, and a second could
    // hold 35 at most (718 / 20), together 68, so a third page is needed.
    ASSERT_TRUE(ReportPrint::writePagePdf(samplePage(80), path));
    // Landscape A4 less margins is 718 units high: 40 title + 33 bands of 20 on the first page.
    EXPECT_EQ(TestSupport::pdfPages(path), 3);
    const QString text = TestSupport::pdfText(path);
    // 33 and 34 lie around the first page break, where a row could be lost or skipped. Room
    // numbers start at 101, above the highest ordinal, 80, so an ordinal cannot be mistaken for
    // one.
    for (int i : {1, 33, 34, 80}) EXPECT_TRUE(text.contains(QString::number(100 + i))) << i;
    EXPECT_TRUE(text.contains(QStringLiteral("합계")));
}

TEST(ReportPrint, PortraitPagesAndColumnsBeyondTheBandAreLeftOut) {
    QTemporaryDir dir;
    ReportPage page = samplePage(2);
    page.landscape = false;
    // Beyond the printable area whichever way the sheet is turned, about 718 by 1047 units.
    page.columns[3].left = 1100; // as the report's spare labels: not printed
    const QString path = dir.filePath(QStringLiteral("portrait.pdf"));
    ASSERT_TRUE(ReportPrint::writePagePdf(page, path));
    const QString text = TestSupport::pdfText(path);
    EXPECT_TRUE(text.contains(QStringLiteral("입실형식")));
    // The column goes as a whole: its head here and its cells below, while the columns before it
    // still print.
    EXPECT_FALSE(text.contains(QStringLiteral("객실요금")));
    EXPECT_FALSE(text.contains(QStringLiteral("20,000")));
}

TEST(ReportPrint, EmptyReportStillPrintsItsTitle) {
    QTemporaryDir dir;
    // No columns, heads, rows or totals: the title alone has to produce a page.
    ReportPage page;
    page.title = QStringLiteral("빈 보고서");
    const QString path = dir.filePath(QStringLiteral("empty.pdf"));
    ASSERT_TRUE(ReportPrint::writePagePdf(page, path));
    EXPECT_EQ(TestSupport::pdfPages(path), 1);
    // Squeezed as one text, line breaks included, so the title is found however pdftotext spaces
    // its words.
    EXPECT_TRUE(squeezed(TestSupport::pdfText(path)).contains(QStringLiteral("빈보고서")));
}

TEST(ReportPrint, UnwritableFileIsRefusedWithTheReason) {
    QString error;
    // The folder does not exist, so the file cannot be created; the call must return false and
    // also fill in the reason.
    EXPECT_FALSE(ReportPrint::writePagePdf(samplePage(1), QStringLiteral("/nonexistent-folder/x.pdf"), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(ReportPrint, PreviewIsMaximisedAndShowsThePages) {
    // The same 80 rows as in the long PDF, so the preview has to reach the same three pages.
    ReportPrinter report(samplePage(80));
    auto preview = report.makePreview(nullptr);
    EXPECT_TRUE(preview->windowState() & Qt::WindowMaximized);
    preview->show();
    auto* widget = preview->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(widget, nullptr);
    // Repaints the pages through the report now, so that the count and orientation are read from a
    // finished preview.
    widget->updatePreview();
    EXPECT_EQ(widget->pageCount(), 3);
    EXPECT_EQ(widget->orientation(), QPageLayout::Landscape);
    preview->close();
}

// The name the print dialog offers for a file is a plain file name: no
// folder separators or other characters a file name cannot hold, and no dot
// after which the dialog would cut the rest off as an extension.
TEST(ReportPrint, SuggestedFileNamesArePlainNamesWithTheDate) {
    // Forbidden characters and dots become dashes, so "2024.07" gives "2024-07". Those at the ends
    // vanish instead: "/신호내역/" leaves no dash in front, and the spaces around its date go while
    // those inside stay. An empty date adds no trailing dash, and with title and date both empty
    // the name is "innboard".
    const struct { const char* title; const char* date; const char* name; } cases[] = {
        {"일 판매/지출", "2024-07-09", "일 판매-지출-2024-07-09"},
        {"예약등록/조회", "2024-07", "예약등록-조회-2024-07"},
        {"일일 입실내역", "2024-07-08", "일일 입실내역-2024-07-08"},
        {"월 입실내역", "2024.07", "월 입실내역-2024-07"},
        {"a\\b:c*d?e\"f<g>h|i", "", "a-b-c-d-e-f-g-h-i"},
        {"/신호내역/", " 07-08 ~ 07-09 ", "신호내역-07-08 ~ 07-09"},
        {"", "", "innboard"},
    };
    for (const auto& c : cases) {
        ReportPage page;
        page.title = QString::fromUtf8(c.title);
        page.dateText = QString::fromUtf8(c.date);
        EXPECT_EQ(page.fileName(), QString::fromUtf8(c.name)) << c.title;
    }
    // The printer's document name must follow the same rule, and already hold before anything is
    // printed.
    ReportPage ledger = samplePage(1);
    ledger.title = QStringLiteral("일 판매/지출");
    PortraitReportPrinter print(ledger);
    EXPECT_EQ(print.printer().docName(), QStringLiteral("일 판매-지출-2024-07-08"));
}

TEST(ReportPrint, AFailedPrintSaysSoInKorean) {
    // Has to exist before the print, so that the message is recorded here.
    MessageRecorder messages;
    ReportPrinter report(samplePage(3));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = QStringLiteral("/nonexistent-folder/일일 입실내역.pdf");
    printer.setOutputFileName(path);
    EXPECT_FALSE(report.printOn(printer));
    // Exactly one message, and it names the file that could not be written.
    EXPECT_EQ(messages.infos, QStringList{ReportPrint::printFailedText(path)});
    EXPECT_TRUE(messages.infos.value(0).contains(path));

    // The same printer object is used again with a path that works, so an earlier failure must not
    // stick to it. The recorder still holds the first message, which is why the count stays at 1.
    QTemporaryDir dir;
    printer.setOutputFileName(dir.filePath(QStringLiteral("ok.pdf")));
    EXPECT_TRUE(report.printOn(printer));
    EXPECT_EQ(messages.infos.size(), 1) << "a print that worked says nothing";
    EXPECT_EQ(TestSupport::pdfPages(dir.filePath(QStringLiteral("ok.pdf"))), 1);
}

// Without a window manager a maximised dialog keeps its own size: every
// preview takes the free area of its owner's screen itself, and shows the
// page as wide as the window.
TEST(ReportPrint, EveryPreviewFillsTheScreenAtTheWidthOfThePage) {
    QWidget owner;
    owner.setGeometry(10, 10, 300, 200);
    owner.show();
    // The previews are placed by their owner's screen, so the owner has to be on one before that
    // screen's free area is read.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    const QRect screen = owner.screen()->availableGeometry();
    ReportPrinter landscape(samplePage(80));
    PortraitReportPrinter portrait(samplePage(80));
    // The element type is spelled out because the two addresses have different pointer types, from
    // which a plain braced list cannot deduce a common one.
    for (ReportPrint::GridReport* report : std::initializer_list<ReportPrint::GridReport*>{&landscape, &portrait}) {
        auto preview = report->makePreview(&owner);
        preview->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(preview.get()));
        EXPECT_EQ(preview->frameGeometry(), screen); // the offscreen screen draws a thin frame
        EXPECT_TRUE(preview->windowState() & Qt::WindowMaximized) << "and maximised where a window manager is";
        auto* view = preview->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(view, nullptr);
        // The zoom follows the window's width, so the factor itself is not fixed and is checked
        // through the page width below.
        EXPECT_EQ(view->zoomMode(), QPrintPreviewWidget::FitToWidth);
        // Runs the event loop for a moment, so that pending resizes and the fitting are done
        // before the zoom factor is read.
        QTest::qWait(50);
        // A4 at that zoom is about as wide as the view (the view keeps a margin around the page).
        const double pageWidth = view->zoomFactor() * view->logicalDpiX() *
                                 report->printer().pageLayout().fullRect(QPageLayout::Inch).width();
        // Zoom × dots per inch × inches gives pixels: an upright A4 sheet, 8.27 inches wide, takes
        // about 794 at zoom 1 and 96 dpi. In a view 1000 wide, anything above 800 and up to 1000
        // passes.
        EXPECT_GT(pageWidth, view->width() * 0.8) << view->zoomFactor();
        EXPECT_LE(pageWidth, view->width());
        preview->close();
    }
}
