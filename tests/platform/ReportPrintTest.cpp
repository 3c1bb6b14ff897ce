// The print module: reports written to PDF and read back with pdftotext.
#include "platform/ReportPrint.h"
#include "support/TestSupport.h"
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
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

QStringList lines(const QString& text) {
    QStringList out;
    for (const QString& l : text.split(u'\n'))
        if (!l.trimmed().isEmpty()) out << l;
    return out;
}
QString squeezed(const QString& line) { return QString(line).remove(QRegularExpression(QStringLiteral("\\s+"))); }
}

TEST(ReportPrint, PdfShowsTitleDateHeadsRowsAndTotalsInPrintOrder) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("day.pdf"));
    QString error;
    ASSERT_TRUE(ReportPrint::WritePdf(samplePage(3), path, &error)) << error.toStdString();
    const QStringList text = lines(TestSupport::PdfText(path));
    ASSERT_EQ(text.size(), 6);
    EXPECT_TRUE(text[0].contains(QStringLiteral("일일")) && text[0].contains(QStringLiteral("2024-07-08")));
    EXPECT_EQ(squeezed(text[1]), QStringLiteral("순번객실번호입실형식객실요금"));
    EXPECT_EQ(squeezed(text[2]), QStringLiteral("1101대실20,000"));
    EXPECT_EQ(squeezed(text[4]), QStringLiteral("3103대실20,000"));
    EXPECT_EQ(squeezed(text[5]), QStringLiteral("합계₩1,234,000"));
    EXPECT_EQ(TestSupport::PdfPages(path), 1);
}

TEST(ReportPrint, LongReportsGoOnAsManyPagesAsTheRowsNeedWithNoRowLost) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.pdf"));
    ASSERT_TRUE(ReportPrint::WritePdf(samplePage(80), path));
    // Landscape A4 less margins is 718 units high: 40 title + 33 bands of 20 on the first page.
    EXPECT_EQ(TestSupport::PdfPages(path), 3);
    const QString text = TestSupport::PdfText(path);
    for (int i : {1, 33, 34, 80}) EXPECT_TRUE(text.contains(QString::number(100 + i))) << i;
    EXPECT_TRUE(text.contains(QStringLiteral("합계")));
}

TEST(ReportPrint, PortraitPagesAndColumnsBeyondTheBandAreLeftOut) {
    QTemporaryDir dir;
    ReportPage page = samplePage(2);
    page.landscape = false;
    page.columns[3].left = 1100; // as the report's spare labels: not printed
    const QString path = dir.filePath(QStringLiteral("portrait.pdf"));
    ASSERT_TRUE(ReportPrint::WritePdf(page, path));
    const QString text = TestSupport::PdfText(path);
    EXPECT_TRUE(text.contains(QStringLiteral("입실형식")));
    EXPECT_FALSE(text.contains(QStringLiteral("객실요금")));
    EXPECT_FALSE(text.contains(QStringLiteral("20,000")));
}

TEST(ReportPrint, EmptyReportStillPrintsItsTitle) {
    QTemporaryDir dir;
    ReportPage page;
    page.title = QStringLiteral("빈 보고서");
    const QString path = dir.filePath(QStringLiteral("empty.pdf"));
    ASSERT_TRUE(ReportPrint::WritePdf(page, path));
    EXPECT_EQ(TestSupport::PdfPages(path), 1);
    EXPECT_TRUE(squeezed(TestSupport::PdfText(path)).contains(QStringLiteral("빈보고서")));
}

TEST(ReportPrint, UnwritableFileIsRefusedWithTheReason) {
    QString error;
    EXPECT_FALSE(ReportPrint::WritePdf(samplePage(1), QStringLiteral("/nonexistent-folder/x.pdf"), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(ReportPrint, PreviewIsMaximisedAndShowsThePages) {
    TPrint_DayEnter report(samplePage(80));
    auto preview = report.makePreview(nullptr);
    EXPECT_TRUE(preview->windowState() & Qt::WindowMaximized);
    preview->show();
    auto* widget = preview->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(widget, nullptr);
    widget->updatePreview();
    EXPECT_EQ(widget->pageCount(), 3);
    EXPECT_EQ(widget->orientation(), QPageLayout::Landscape);
    preview->close();
}
