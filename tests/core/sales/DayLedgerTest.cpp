// The daily sales and expense ledger's builder against a real database file.
#include "core/sales/DayLedger.h"
#include "core/base/SqlLiterals.h"
#include "core/db/Database.h"
#include "core/sales/Goods.h"
#include "support/StayRows.h"
#include "support/TestSupport.h"
#include <gtest/gtest.h>

namespace {
using namespace DayLedgerColumn;
DateTime at(int d, int h, int mi = 0, int s = 0) { return DateTime::fromDate(2024, 7, d, h, mi, s); }
// The business day of July 8th with closing time 10:00.
const LedgerRange Day8{at(8, 10, 0, 1), at(9, 10, 0, 0), false};

class DayLedgerTest : public ::testing::Test {
protected:
    void SetUp() override { db = fresh.open(); }
    // Returns the new item's Seq, the number by which charges refer to it. Mode 1 is an item for
    // sale.
    int goods(const QString& name, int mode = 1) {
        return db->writeReturning(QStringLiteral("Insert Into Goods(Name, InPrice, OutPrice, Mode, Etc) Values(") +
                                  sqlText(name) + QStringLiteral(", 0, 1000, ") + QString::number(mode) +
                                  QStringLiteral(", '') Returning Seq"))
            .value(0, 0)
            .toInt();
    }
    void expense(const QString& name, int price, DateTime when) {
        // The quantity is fixed at 1 and the price is the whole amount; ATime decides which
        // business day the entry falls into.
        db->write(QStringLiteral("Insert Into Expense(Name, Price, Qty, ATime, Etc, Net) Values(") + sqlText(name) +
                  u',' + QString::number(price) + QStringLiteral(", 1, ") + sqlDateTime(when) + QStringLiteral(", '', 0)"));
    }
    // Item names are read at the moment of building, so an item deleted before that has no name in
    // the ledger.
    DayLedger build(LedgerRange r = Day8) { return buildDayLedger(*db, Goods::names(*db), r); }
    // Declared before db, so db is destroyed first.
    TestSupport::FreshDatabase fresh;
    std::unique_ptr<Database> db;
};

QStringList row(std::initializer_list<const char*> cells) {
    QStringList out;
    for (const char* c : cells) out << QString::fromUtf8(c);
    return out;
}
}

// The entries sit on both sides of each limit. Counted are 20000 + 30000 for day-use, 45000
// overnight, 2 x 4000 for beer and 3000 for noodles, together 106000. With expenses of 58000 that
// leaves 48000.
TEST_F(DayLedgerTest, SalesByInTypeThenGoodsBesideExpensesWithTotalsAndSettlement) {
    const int beer = goods(QStringLiteral("맥주")), noodles = goods(QStringLiteral("컵라면"));
    const int s1 = StayRows::addStay(*db, {.inType = 2, .in = at(8, 22), .inMoney = 45000});
    // The first second of the day; the stay below is in its last.
    StayRows::addStay(*db, {.inType = 1, .in = at(8, 10, 0, 1), .inMoney = 20000});
    StayRows::addStay(*db, {.inType = 1, .in = at(9, 10, 0, 0), .inMoney = 30000});
    StayRows::addStay(*db, {.inType = 4, .in = at(8, 15), .inMoney = 10000}); // day-use cancelled
    StayRows::addStay(*db, {.inType = 1, .in = at(8, 10), .inMoney = 90000});  // the day before
    StayRows::addStay(*db, {.inType = 1, .in = at(8, 16), .inMoney = 70000, .hidden = true});
    // Charges count when they were booked: a stay of the day before may add to this day.
    const int earlier = StayRows::addStay(*db, {.inType = 2, .in = at(7, 22), .inMoney = 0});
    StayRows::addCharge(*db, earlier, noodles, 3000, at(8, 11));
    StayRows::addCharge(*db, s1, beer, 4000, at(8, 23));
    StayRows::addCharge(*db, s1, beer, 4000, at(9, 1));
    // 09:00 on the 8th is before the limit of 10:00:01, although the stay itself belongs to this
    // day.
    StayRows::addCharge(*db, s1, beer, 4000, at(8, 9)); // booked the day before
    // Marked hidden by the last argument, while its stay is not. Beer must therefore stay at 2
    // bookings and 8,000.
    StayRows::addCharge(*db, s1, beer, 8000, at(8, 23), 1, true);
    expense(QStringLiteral("세탁비"), 30000, at(8, 12));
    expense(QStringLiteral("식대"), 8000, at(8, 13));
    // 09:00 on the 9th is still the business day of the 8th, so this joins the earlier entry of
    // the same name: 2 entries, 50,000.
    expense(QStringLiteral("세탁비"), 20000, at(9, 9));
    expense(QStringLiteral("식대"), 5000, at(9, 11)); // the next day

    const DayLedger l = build();
    EXPECT_EQ(l.salesTotal, 20000 + 30000 + 45000 + 8000 + 3000);
    EXPECT_EQ(l.expenseTotal, 58000);
    EXPECT_EQ(l.settlement(), 106000 - 58000);
    EXPECT_EQ(l.settlementText(), QStringLiteral("정산금액 ₩48,000"));
    EXPECT_EQ(l.rangeText(), QStringLiteral("07-08 10:00 ~ 07-09 10:00"));
    // A row index: two title rows, then five sales rows in 2 to 6, then the totals. The shorter
    // expense side is padded with empty cells.
    EXPECT_EQ(l.totalsRow(), 7);
    const QVector<QStringList> grid = l.gridRows();
    ASSERT_EQ(grid.size(), 8);
    EXPECT_EQ(grid[0], row({"", "", "판  매", "", "", "", "지  출", "", ""}));
    EXPECT_EQ(grid[1], row({"순번", "품목", "건수", "금액", "", "순번", "품목", "건수", "금액"}));
    EXPECT_EQ(grid[2], row({"1", "대실", "2", "50,000", "", "1", "세탁비", "2", "50,000"}));
    EXPECT_EQ(grid[3], row({"2", "숙박", "1", "45,000", "", "2", "식대", "1", "8,000"}));
    // Listed with its amount but left out of the total, which would be 116,000 with it.
    EXPECT_EQ(grid[4], row({"3", "대실취소", "1", "10,000", "", "", "", "", ""}));
    EXPECT_EQ(grid[5], row({"4", "맥주", "2", "8,000", "", "", "", "", ""}));
    EXPECT_EQ(grid[6], row({"5", "컵라면", "1", "3,000", "", "", "", "", ""}));
    EXPECT_EQ(grid[7], row({"합계", "", "", "106,000", "", "합계", "", "", "58,000"}));
    // Indexes into sales do not count the two title rows, so sales[2] is grid[4].
    EXPECT_FALSE(l.sales[2].inTotal);
    EXPECT_TRUE(isCancelOrExchange(l.sales[2].name));
    EXPECT_FALSE(isCancelOrExchange(l.sales[0].name));
}

TEST_F(DayLedgerTest, HiddenStaysAndTheirChargesCountOnlyForOperatorsWhoSeeThemExpensesAlways) {
    const int beer = goods(QStringLiteral("맥주"));
    const int hidden = StayRows::addStay(*db, {.inType = 1, .in = at(8, 16), .inMoney = 70000, .hidden = true});
    StayRows::addCharge(*db, hidden, beer, 8000, at(8, 17), 1, true);
    expense(QStringLiteral("식대"), 8000, at(8, 13));
    const struct {
        bool withHidden;
        qint64 sales;
    } cases[] = {{false, 0}, {true, 78000}};
    // The same rows are built twice. With hidden stays the sales are 70000 + 8000 = 78000, without
    // them 0; the expense of 8000 has no hidden state and stays in both.
    for (const auto& c : cases) {
        LedgerRange r = Day8;
        r.withHidden = c.withHidden;
        const DayLedger l = build(r);
        EXPECT_EQ(l.salesTotal, c.sales) << c.withHidden;
        EXPECT_EQ(l.expenseTotal, 8000) << c.withHidden;
    }
}

TEST_F(DayLedgerTest, EmptyDayHasTheTotalsRowRightUnderTheTitlesWithZeros) {
    const DayLedger l = build();
    EXPECT_EQ(l.totalsRow(), 2);
    const QVector<QStringList> grid = l.gridRows();
    ASSERT_EQ(grid.size(), 3);
    EXPECT_EQ(grid[2], row({"합계", "", "", "0", "", "합계", "", "", "0"}));
    EXPECT_EQ(l.settlementText(), QStringLiteral("정산금액 ₩0"));
}

TEST_F(DayLedgerTest, LongerExpenseListCarriesTheTotalsRowAndANegativeSettlement) {
    const int items[] = {goods(QStringLiteral("맥주")), goods(QStringLiteral("음료수")), goods(QStringLiteral("칫솔"))};
    // The stay is from the day before and only carries the charges, so no in-type row appears and
    // sales has just the three items.
    const int s = StayRows::addStay(*db, {.inType = 1, .in = at(7, 12), .inMoney = 20000});
    for (int g : items) StayRows::addCharge(*db, s, g, 1000, at(8, 12));
    for (const char* name : {"가", "나", "다", "라", "마"}) expense(QString::fromUtf8(name), 1000000, at(8, 12));
    const DayLedger l = build();
    EXPECT_EQ(l.sales.size(), 3);
    // Five expenses against three sales: the longer side sets the height, 2 + 5 = 7.
    EXPECT_EQ(l.totalsRow(), 7);
    EXPECT_EQ(l.gridRows()[7], row({"합계", "", "", "3,000", "", "합계", "", "", "5,000,000"}));
    // 3000 - 5000000. The text below puts the minus sign after the currency sign.
    EXPECT_EQ(l.settlement(), -4997000);
    EXPECT_EQ(l.settlementText(), QStringLiteral("정산금액 ₩-4,997,000"));
}

// The charge outlives its item: it keeps its own row and still counts, 20000 + 2000 = 22000, and
// only the name is empty because the lookup finds none.
TEST_F(DayLedgerTest, ChargesOfADeletedItemStayWithAnEmptyName) {
    const int gone = goods(QStringLiteral("단종상품"));
    const int s = StayRows::addStay(*db, {.inType = 1, .in = at(8, 12), .inMoney = 20000});
    StayRows::addCharge(*db, s, gone, 2000, at(8, 13));
    db->write(QStringLiteral("Delete From Goods Where Seq = ") + QString::number(gone));
    const QVector<QStringList> grid = build().gridRows();
    EXPECT_EQ(grid[3], row({"2", "", "1", "2,000", "", "", "", "", ""}));
    EXPECT_EQ(grid[4][SaleAmount], QStringLiteral("22,000"));
}

TEST_F(DayLedgerTest, PrintedPageIsThePortraitLedgerWithBothTitleRowsAndTheTotals) {
    expense(QStringLiteral("식대"), 8000, at(8, 13));
    const ReportPage page = dayLedgerPage(build(), QStringLiteral("2024-07-08"));
    EXPECT_EQ(page.form, ReportPage::Form::DayInOut);
    EXPECT_FALSE(page.landscape);
    EXPECT_EQ(page.title, QStringLiteral("일 판매/지출"));
    ASSERT_EQ(page.columns.size(), 9);
    QVector<int> lefts;
    for (const ReportColumn& c : page.columns) lefts << c.left;
    EXPECT_EQ(lefts, (QVector<int>{10, 70, 200, 280, 300, 350, 410, 540, 620}));
    EXPECT_EQ(page.heads, dayLedgerGroupRow());
    // Two title rows, the single expense and the totals. The group titles are the page's heads,
    // and the column titles follow as the second band.
    ASSERT_EQ(page.bands().size(), 4);
    EXPECT_EQ(page.bands()[1], dayLedgerHeads());
    EXPECT_EQ(page.bands().last()[ExpenseAmount], QStringLiteral("8,000"));
}
