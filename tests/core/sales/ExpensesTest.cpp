// The expense book against a real database file: the amount rule and its
// clamp, stamps, the day's list and its total.
#include "core/sales/Expenses.h"
#include "core/db/Database.h"
#include "support/TestSupport.h"
#include <gtest/gtest.h>

namespace {
QString u(const char* s) { return QString::fromUtf8(s); }
DateTime at(int d, int h, int mi = 0, int s = 0) { return DateTime::fromDate(2024, 7, d, h, mi, s); }
const LedgerRange Day8{at(8, 10, 0, 1), at(9, 10, 0, 0), true};

struct Book {
    TestSupport::FreshDatabase fresh;
    std::unique_ptr<Database> db = fresh.open();
    // The clock is shared by the whole program, so it is reset here. As a destructor it also runs
    // when a failed ASSERT leaves the test early.
    ~Book() { Clock::reset(); }
    // Reads the column directly, because the rows of the day's list do not show the time.
    DateTime stamp(int seq) {
        return db->read(QStringLiteral("Select ATime From Expense Where Seq = ") + QString::number(seq)).value(0, 0).toDateTime();
    }
};
}

// 1000000 x 9999 is 9,999,000,000, more than 32 bits hold, so the product has to be formed in 64
// bits before it is cut to 10000000. At the lower end -10 becomes 0.
TEST(Expenses, AmountIsPriceTimesQuantityIn64BitsClampedToTheField) {
    const struct {
        qint64 price, qty;
        int amount;
    } cases[] = {
        {3000, 4, 12000}, {0, 9999, 0}, {1000000, 9999, 10000000}, {10000000, 1, 10000000}, {-5, 2, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Expenses::amountFor(c.price, c.qty), c.amount) << c.price << "x" << c.qty;
}

TEST(Expenses, InsertStampsNowEditKeepsTheStampAndTheDayListsItsEntriesWithTheTotal) {
    Book b;
    Clock::set(at(8, 12));
    // The blanks around the name and the line break in the remark are trimmed away before storing.
    // The leading 0 stands for an entry that has no number yet.
    const int first = Expenses::insert(*b.db, {0, u(" 세탁비 "), 2, 6000, u("  수건\r\n ")});
    Clock::set(at(8, 13));
    const int second = Expenses::insert(*b.db, {0, u("식대"), 1, 8000, u("O'Neil 점심")});
    // If the edit stamped the entry anew, it would move to the next business day and drop out of
    // Day8, leaving one row instead of two.
    Clock::set(at(9, 11)); // the next business day
    Expenses::update(*b.db, {first, u("세탁비"), 3, 9000, u("수건 셋")});
    EXPECT_EQ(b.stamp(first), at(8, 12));
    const ExpenseList day = Expenses::entriesIn(*b.db, Day8);
    ASSERT_EQ(day.rows.size(), 2);
    EXPECT_EQ(day.rows[0], (QStringList{u("1"), u("세탁비"), u("3"), u("9,000"), u("수건 셋")}));
    // The apostrophe is dropped on saving.
    EXPECT_EQ(day.rows[1], (QStringList{u("2"), u("식대"), u("1"), u("8,000"), u("ONeil 점심")}));
    EXPECT_EQ(day.seqs, (QVector<int>{first, second}));
    EXPECT_EQ(day.totals(), (QStringList{u("합계"), QString(), QString(), u("17,000"), QString()}));
    EXPECT_EQ(Expenses::read(*b.db, second)->name, u("식대"));
    EXPECT_EQ(Expenses::read(*b.db, first)->qty, 3);
    Expenses::remove(*b.db, second);
    // 17000 less the removed 8000; the total comes from what is stored now.
    EXPECT_EQ(Expenses::entriesIn(*b.db, Day8).total, 9000);
}

TEST(Expenses, AnEmptyDayHasOnlyTheTotalsRowWithZero) {
    Book b;
    const ExpenseList day = Expenses::entriesIn(*b.db, Day8);
    EXPECT_TRUE(day.rows.isEmpty());
    EXPECT_EQ(day.totals()[3], u("0"));
}

TEST(Expenses, ARefusedWriteThrowsAndChangesNothing) {
    Book b;
    Clock::set(at(8, 12));
    // Added before the trigger exists, so there is a row for the refused edit and delete to leave
    // untouched.
    const int seq = Expenses::insert(*b.db, {0, u("식대"), 1, 8000, {}});
    // The exception has to exist before the trigger that names it. The trigger then makes the
    // database itself refuse every write to Expense, while reading still works.
    b.db->write(QStringLiteral("Create Exception No_Expense 'refused'"));
    b.db->write(QStringLiteral("Create Trigger Expense_Refuse For Expense Before Insert Or Update Or Delete As "
                               "Begin Exception No_Expense; End"));
    EXPECT_THROW(Expenses::insert(*b.db, {0, u("세탁비"), 1, 1000, {}}), DbError);
    EXPECT_THROW(Expenses::update(*b.db, {seq, u("세탁비"), 1, 1000, {}}), DbError);
    EXPECT_THROW(Expenses::remove(*b.db, seq), DbError);
    const ExpenseList day = Expenses::entriesIn(*b.db, Day8);
    ASSERT_EQ(day.rows.size(), 1);
    EXPECT_EQ(day.rows[0][1], u("식대"));
}
