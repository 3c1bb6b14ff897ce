// The goods catalogue against a real database file: reserved rows, the
// duplicate-name rule within a mode, prices, refused writes.
#include "core/sales/Goods.h"
#include "core/db/Database.h"
#include "support/TestSupport.h"
#include <gtest/gtest.h>

namespace {
QString u(const char* s) { return QString::fromUtf8(s); }

struct Catalogue {
    TestSupport::FreshDatabase fresh;
    std::unique_ptr<Database> db = fresh.open();
    // save() reports only its result, so the new number is taken as the highest Seq. That holds
    // because nothing else writes to this database.
    int add(const char* name, int mode, int in = 1000, int out = 2000) {
        EXPECT_EQ(Goods::save(*db, GoodsItem{0, u(name), in, out, mode, {}}), Goods::SaveResult::Saved) << name;
        return db->read(QStringLiteral("Select Max(Seq) From Goods")).value(0, 0).toInt();
    }
    QStringList names(int mode) {
        QStringList out;
        // Both lists have the Seq in column 0 and the name in column 1.
        for (const QStringList& row : mode == 1 ? Goods::saleRows(*db) : Goods::expenseItemRows(*db)) out << row[1];
        return out;
    }
};
}

// The reserved rows share the Goods table with the items. Goods::names() includes them, as the
// ledger needs their names, but the lists leave them out and read() finds nothing for them.
TEST(Goods, ANewDatabaseListsNothingAndTheReservedRowsCannotBeReadChangedOrDeleted) {
    Catalogue c;
    EXPECT_TRUE(c.names(1).isEmpty());
    EXPECT_TRUE(c.names(2).isEmpty());
    EXPECT_EQ(Goods::names(*c.db).value(1), u("대실"));
    EXPECT_FALSE(Goods::read(*c.db, 4));
    EXPECT_THROW(Goods::save(*c.db, GoodsItem{4, u("맥주"), 0, 0, 1, {}}), DbError);
    // Unlike save(), this does not throw on a reserved row; it returns and the row stays, as the
    // next check shows.
    Goods::remove(*c.db, 4);
    EXPECT_EQ(Goods::names(*c.db).value(4), u("대실취소"));
}

TEST(Goods, NamesAreUniqueWithinAModeOnAddAndOnEditButAnItemKeepsItsOwnName) {
    Catalogue c;
    const int beer = c.add("맥주", 1);
    const int juice = c.add("음료수", 1);
    const struct {
        const char* what;
        GoodsItem item;
        Goods::SaveResult result;
    } cases[] = {
        {"same name, same mode", {0, u("맥주"), 0, 0, 1, {}}, Goods::SaveResult::DuplicateName},
        {"blanks are trimmed first", {0, u("  맥주 "), 0, 0, 1, {}}, Goods::SaveResult::DuplicateName},
        {"same name as an expense item", {0, u("맥주"), 3000, 0, 2, {}}, Goods::SaveResult::Saved},
        {"edit to another item's name", {juice, u("맥주"), 0, 0, 1, {}}, Goods::SaveResult::DuplicateName},
        {"edit keeping its own name", {beer, u("맥주"), 5000, 6000, 1, u(" 시원한 ")}, Goods::SaveResult::Saved},
        {"an empty name is not refused", {0, QString(), 0, 0, 1, {}}, Goods::SaveResult::Saved},
    };
    // The cases run in order on one catalogue, so each saved one is there for the next. The lists
    // below show the outcome: the refused names added nothing, and the expense item of the same
    // name is in its own list.
    for (const auto& k : cases) EXPECT_EQ(Goods::save(*c.db, k.item), k.result) << k.what;
    EXPECT_EQ(c.names(1), (QStringList{QString(), u("맥주"), u("음료수")}));
    EXPECT_EQ(c.names(2), (QStringList{u("맥주")}));
    const GoodsItem stored = *Goods::read(*c.db, beer);
    EXPECT_EQ(stored.inPrice, 5000);
    EXPECT_EQ(stored.outPrice, 6000);
    EXPECT_EQ(stored.etc, u("시원한"));
    // Index 1 because the item with the empty name sorts first. The sale price comes before the
    // purchase price here, the reverse of the order in GoodsItem.
    EXPECT_EQ(Goods::saleRows(*c.db)[1], (QStringList{QString::number(beer), u("맥주"), u("6,000"), u("5,000"), u("시원한")}));
    // The suggested ending depends on the mode: a digit for sale items, a letter for expense
    // items.
    EXPECT_EQ(Goods::duplicateNameMessage(1), u("이름이 중복 되었습니다. '연장요금2' 형식으로 수정해서 등록 하십시오."));
    EXPECT_EQ(Goods::duplicateNameMessage(2), u("이름이 중복 되었습니다. '연장요금A' 형식으로 수정해서 등록 하십시오."));
}

// The quote is removed before the comparison as well as before storing. Otherwise the second save
// would not be seen as a duplicate of the first.
TEST(Goods, QuotesAreDroppedAsStoredAndCompared) {
    Catalogue c;
    const int seq = c.add("O'Neil 세트", 1);
    EXPECT_EQ(Goods::read(*c.db, seq)->name, u("ONeil 세트"));
    EXPECT_EQ(Goods::save(*c.db, GoodsItem{0, u("ONeil 세트"), 0, 0, 1, {}}), Goods::SaveResult::DuplicateName);
}

TEST(Goods, ExpenseItemsSaveNoSalePriceAndAreOfferedByName) {
    Catalogue c;
    // The sale price of 9000 is given on purpose: it must be stored as 0, while the purchase price
    // of 3000 becomes the price offered.
    c.add("세탁비", 2, 3000, 9000);
    c.add("비품구입", 2, 1500, 0);
    c.add("맥주", 1);
    const QVector<ExpenseChoice> choices = Goods::expenseChoices(*c.db);
    // The sale item is not offered. The other two come back sorted by name, not in the order they
    // were added.
    ASSERT_EQ(choices.size(), 2);
    EXPECT_EQ(choices[0].name, u("비품구입"));
    EXPECT_EQ(choices[1].price, 3000);
    EXPECT_EQ(Goods::read(*c.db, choices[1].seq)->outPrice, 0);
    EXPECT_EQ(Goods::expenseItemRows(*c.db)[1], (QStringList{QString::number(choices[1].seq), u("세탁비"), u("3,000"), QString()}));
}

TEST(Goods, ARefusedWriteThrowsAndChangesNothing) {
    Catalogue c;
    const int beer = c.add("맥주", 1);
    c.db->write(QStringLiteral("Create Exception No_Goods 'refused'"));
    c.db->write(QStringLiteral("Create Trigger Goods_Refuse For Goods Before Insert Or Update Or Delete As "
                               "Begin Exception No_Goods; End"));
    EXPECT_THROW(Goods::save(*c.db, GoodsItem{0, u("음료수"), 0, 0, 1, {}}), DbError);
    // The new name is not taken, so the duplicate rule would let it through. The DbError comes
    // from the refused write and is not turned into a SaveResult.
    EXPECT_THROW(Goods::save(*c.db, GoodsItem{beer, u("흑맥주"), 0, 0, 1, {}}), DbError);
    EXPECT_THROW(Goods::remove(*c.db, beer), DbError);
    EXPECT_EQ(c.names(1), (QStringList{u("맥주")}));
}
