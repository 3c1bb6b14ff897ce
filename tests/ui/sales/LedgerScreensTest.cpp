// The daily and monthly ledgers, offscreen, on a real database file.
#include "ui/sales/DailyLedgerWindow.h"
#include "ui/sales/MonthlyLedgerWindow.h"
#include "core/base/SqlLiterals.h"
#include "core/rooms/RoomList.h"
#include "platform/PortraitReportPrinter.h"
#include "support/NamedChild.h"
#include "support/AdminTestSupport.h"
#include "support/StayRows.h"
#include <QApplication>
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
QString u(const char* s) { return QString::fromUtf8(s); }
DateTime at(int d, int h, int mi = 0) { return DateTime::fromDate(2024, 7, d, h, mi); }
// An unset cell reads as a null string, which equals an empty one, so gaps in the grid can be
// expected as QString().
QString cell(QTableWidget* g, int r, int c) { return g->item(r, c) ? g->item(r, c)->text() : QString(); }
QStringList row(QTableWidget* g, int r) {
    QStringList out;
    for (int c = 0; c < g->columnCount(); ++c) out << cell(g, r, c);
    return out;
}

// Pins the clock until the end of the scope, also when an ASSERT returns early.
struct ClockGuard {
    explicit ClockGuard(DateTime t) { Clock::set(t); }
    ~ClockGuard() { Clock::reset(); }
};

// July 8th, 14:00, closing time 10:00 (the seed's): the business day of the 8th.
struct Shop : AdminDatabase {
    ClockGuard clock{at(8, 14)};
    MessageRecorder messages;
    Database& db() { return list->db(); }
    // Inserts the item and gets its number from the same statement, so no second query has to find
    // the new row. The sale price is 4,000.
    int goods(const char* name) {
        return db().writeReturning(QStringLiteral("Insert Into Goods(Name, InPrice, OutPrice, Mode, Etc) Values(") +
                                   sqlText(u(name)) + QStringLiteral(", 2000, 4000, 1, '') Returning Seq"))
            .value(0, 0)
            .toInt();
    }
    void expense(const char* name, int price, DateTime when) {
        db().write(QStringLiteral("Insert Into Expense(Name, Price, Qty, ATime, Etc, Net) Values(") + sqlText(u(name)) +
                   u',' + QString::number(price) + QStringLiteral(", 1, ") + sqlDateTime(when) + QStringLiteral(", '', 0)"));
    }
};

// Must be called before the code that opens the modal window, because that code blocks. The timer
// fires inside the modal event loop, runs the check and closes the window so that the blocked call
// can return. The check gets null if no modal window is open. An ASSERT inside it leaves the check
// alone, and the window is still closed.
void onNextModal(std::function<void(QWidget*)> check) {
    QTimer::singleShot(0, [check = std::move(check)] {
        QWidget* w = QApplication::activeModalWidget();
        check(w);
        if (w) w->close();
    });
}
// Text taken from a PDF may have spaces and line breaks between its pieces, so it is compared
// without white space.
QString squeezed(QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s+"))); }
}

// One day with a day use, a cancelled day use, a goods charge and an expense, followed by a day
// with nothing. The totals and the settlement are worked out from these amounts.
TEST(DayInout, ShowsBothListsTheTotalsTheSettlementAndCancellationsInRed) {
    Shop s;
    const int beer = s.goods("맥주");
    const int stay = StayRows::addStay(s.db(), {.inType = 1, .in = at(8, 11), .inMoney = 20000});
    // Type 4 is listed as the cancelled day use. Its 10,000 must show in the list but stay out of
    // the total.
    StayRows::addStay(s.db(), {.inType = 4, .in = at(8, 12), .inMoney = 10000});
    StayRows::addCharge(s.db(), stay, beer, 4000, at(8, 12));
    s.expense("세탁비", 30000, at(8, 12));
    DailyLedgerWindow form(nullptr, *s.list);
    EXPECT_EQ(form.windowTitle(), u("일 판매/지출"));
    // Two heading rows, three sales rows and the totals. The single expense sits beside the sales
    // and adds no row.
    ASSERT_EQ(named<QTableWidget>(form, "ledgerTable")->rowCount(), 6);
    EXPECT_EQ(cell(named<QTableWidget>(form, "ledgerTable"), 0, 0), u("판  매"));
    EXPECT_EQ(cell(named<QTableWidget>(form, "ledgerTable"), 0, 5), u("지  출"));
    // The sales heading covers columns 0 to 3. Column 4 is the gap, and the expenses start at
    // column 5.
    EXPECT_EQ(named<QTableWidget>(form, "ledgerTable")->columnSpan(0, 0), 4);
    EXPECT_EQ(row(named<QTableWidget>(form, "ledgerTable"), 1), dayLedgerHeads());
    EXPECT_EQ(row(named<QTableWidget>(form, "ledgerTable"), 2), (QStringList{u("1"), u("대실"), u("1"), u("20,000"), QString(), u("1"), u("세탁비"),
                                               u("1"), u("30,000")}));
    EXPECT_EQ(cell(named<QTableWidget>(form, "ledgerTable"), 3, 1), u("대실취소"));
    EXPECT_EQ(named<QTableWidget>(form, "ledgerTable")->item(3, 3)->foreground().color(), QColor(Qt::red));
    EXPECT_EQ(named<QTableWidget>(form, "ledgerTable")->item(2, 3)->foreground().color(), QColor(Qt::black));
    // 20,000 for the stay and 4,000 for the charge make 24,000; the cancelled 10,000 is left out.
    EXPECT_EQ(row(named<QTableWidget>(form, "ledgerTable"), 5), (QStringList{u("합계"), QString(), QString(), u("24,000"), QString(), u("합계"),
                                               QString(), QString(), u("30,000")}));
    // Sales less expenses: 24,000 - 30,000 = -6,000.
    EXPECT_EQ(named<QLabel>(form, "settlementLabel")->text(), u("정산금액 ₩-6,000"));
    // The business day runs from closing time to closing time, so it ends on the next calendar
    // day.
    EXPECT_EQ(named<QLabel>(form, "dayRangeLabel")->text(), u("07-08 10:00 ~ 07-09 10:00"));

    named<QDateEdit>(form, "dayPicker")->setDate(QDate(2024, 7, 7)); // a day without anything
    // The two heading rows and the totals. The business day of the 7th ends at 10:00 on the 8th,
    // and the earliest row here is from 11:00.
    ASSERT_EQ(named<QTableWidget>(form, "ledgerTable")->rowCount(), 3);
    EXPECT_EQ(cell(named<QTableWidget>(form, "ledgerTable"), 2, 3), u("0"));
    EXPECT_EQ(named<QLabel>(form, "settlementLabel")->text(), u("정산금액 ₩0"));
}

TEST(DayInout, PrintsTheLedgerThroughThePortraitReport) {
    Shop s;
    StayRows::addStay(s.db(), {.inType = 2, .in = at(8, 11), .inMoney = 45000});
    s.expense("식대", 8000, at(8, 12));
    DailyLedgerWindow form(nullptr, *s.list);
    // Set up before printReport(), which does not return until the preview is closed.
    onNextModal([](QWidget* w) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(w);
        ASSERT_NE(preview, nullptr);
        EXPECT_TRUE(preview->windowState() & Qt::WindowMaximized);
        auto* widget = preview->findChild<QPrintPreviewWidget*>();
        EXPECT_EQ(widget->pageCount(), 1);
        EXPECT_EQ(widget->orientation(), QPageLayout::Portrait);
    });
    form.printReport();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("ledger.pdf"));
    // Writes the same page straight to a PDF, so that its text can be read back.
    ASSERT_TRUE(PortraitReportPrinter(form.printPage()).writePdf(pdf));
    const QString text = squeezed(TestSupport::pdfText(pdf));
    // With the white space gone, neighbouring cells run together. "1숙박145,0001식대18,000" is number
    // 1, 숙박, quantity 1, 45,000, then number 1, 식대, quantity 1, 8,000.
    for (const char* part : {"일판매/지출", "2024-07-08", "판매지출", "1숙박145,0001식대18,000", "합계45,000합계8,000"})
        EXPECT_TRUE(text.contains(u(part))) << part << "\n" << text.toStdString();
}

TEST(MonthInout, YearsRunFrom2000ToTenYearsOnAndAMonthChangeRefills) {
    Shop s;
    StayRows::addStay(s.db(), {.inType = 1, .in = at(8, 11), .inMoney = 20000});
    // The 29th exists because 2024 is a leap year, which makes this the last day row of February.
    s.expense("식대", 8000, DateTime::fromDate(2024, 2, 29, 12));
    MonthlyLedgerWindow form(nullptr, *s.list);
    EXPECT_EQ(form.windowTitle(), u("월 수입/지출"));
    EXPECT_EQ(form.yearSpin->minimum(), 2000);
    // Ten years on from the pinned clock's 2024.
    EXPECT_EQ(form.yearSpin->maximum(), 2034);
    EXPECT_EQ(form.yearSpin->value(), 2024);
    EXPECT_EQ(form.monthSpin->value(), 7);
    // Two heading rows, one row for each day and the totals.
    ASSERT_EQ(form.ledgerTable->rowCount(), 2 + 31 + 1);
    // Day d stands in row d + 1, below the two headings: the 8th is row 9, and the totals of a
    // month with 31 days are row 33.
    EXPECT_EQ(row(form.ledgerTable, 9), (QStringList{u("8일"), u("20,000"), u("0"), u("0")}));
    EXPECT_EQ(row(form.ledgerTable, 33), (QStringList{u("합계"), u("20,000"), u("0"), u("0")}));
    // The change alone refills the table; no button is pressed.
    form.monthSpin->setValue(2);
    ASSERT_EQ(form.ledgerTable->rowCount(), 2 + 29 + 1);
    // The 29th is row 30, and the expense appears in the last column.
    EXPECT_EQ(row(form.ledgerTable, 30), (QStringList{u("29일"), u("0"), u("0"), u("8,000")}));
}

