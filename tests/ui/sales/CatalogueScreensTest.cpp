// The expense book and the goods catalogue, offscreen, on a real database file.
#include "ui/sales/ExpenseDialog.h"
#include "ui/sales/ExpensesWindow.h"
#include "support/NamedChild.h"
#include "ui/sales/ExpenseItemDialog.h"
#include "ui/sales/ExpenseItemsWindow.h"
#include "ui/sales/SaleGoodsDialog.h"
#include "ui/sales/SaleGoodsWindow.h"
#include "core/base/SqlLiterals.h"
#include "core/rooms/RoomList.h"
#include "core/sales/Goods.h"
#include "support/AdminTestSupport.h"
#include "support/StayRows.h"
#include <QComboBox>
#include <QPushButton>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {
QString u(const char* s) { return QString::fromUtf8(s); }
DateTime at(int d, int h, int mi = 0) { return DateTime::fromDate(2024, 7, d, h, mi); }
// A cell the window never filled has no item and reads as a null string. Null and empty strings
// compare equal in Qt, so an expected row can use QString() for both an unset cell and an empty
// one.
QString cell(QTableWidget* g, int r, int c) { return g->item(r, c) ? g->item(r, c)->text() : QString(); }
QStringList row(QTableWidget* g, int r) {
    QStringList out;
    for (int c = 0; c < g->columnCount(); ++c) out << cell(g, r, c);
    return out;
}

// Pins the program's clock for the life of the object. The reset sits in the destructor, so it
// also runs when an ASSERT leaves a test early and the pinned time does not leak into the next
// test.
struct ClockGuard {
    explicit ClockGuard(DateTime t) { Clock::set(t); }
    ~ClockGuard() { Clock::reset(); }
};

// July 8th, 14:00, closing time 10:00 (the seed's): the business day of the 8th.
struct Shop : AdminDatabase {
    // Bases are built before members, so the database is set up before the clock is pinned. On the
    // way out the clock is reset before the database goes.
    ClockGuard clock{at(8, 14)};
    MessageRecorder messages;
    Database& db() { return list->db(); }
    // Adds an item through the program's own save path; the zero in the first field asks for a new
    // row. The number is read back as Max(Seq), which is right as long as the newest row has the
    // highest Seq. The sales tests use mode 1 and the expense tests mode 2.
    int goods(const char* name, int mode, int in = 0, int out = 0) {
        EXPECT_EQ(Goods::save(db(), GoodsItem{0, u(name), in, out, mode, {}}), Goods::SaveResult::Saved);
        return db().read(QStringLiteral("Select Max(Seq) From Goods")).value(0, 0).toInt();
    }
    // Writes the row directly, with quantity 1, so a test can give an entry any time and can leave
    // the dialog's checks aside.
    void expense(const char* name, int price, DateTime when) {
        db().write(QStringLiteral("Insert Into Expense(Name, Price, Qty, ATime, Etc, Net) Values(") + sqlText(u(name)) +
                   u',' + QString::number(price) + QStringLiteral(", 1, ") + sqlDateTime(when) + QStringLiteral(", '', 0)"));
    }
    // Every write to a table refused from now on.
    void refuse(const char* table) {
        const QString t = QString::fromLatin1(table);
        // The exception has to exist before the trigger, whose body names it.
        db().write(QStringLiteral("Create Exception No_") + t + QStringLiteral(" 'refused'"));
        // Reading still works, so the windows can list what is there. Rows a test needs must be
        // added before this call, because its own inserts would be refused too.
        db().write(QStringLiteral("Create Trigger ") + t + QStringLiteral("_Refuse For ") + t +
                   QStringLiteral(" Before Insert Or Update Or Delete As Begin Exception No_") + t + QStringLiteral("; End"));
    }
};

}

// Registers an entry while the list shows the 5th, then looks for it on the 5th and on the 8th.
// The entry must follow the clock and not the day picked in the list.
TEST(Expense, AnEntryIsStampedNowEvenWhileTheListShowsAnotherDay) {
    Shop s;
    s.goods("세탁비", 2, 3000);
    ExpensesWindow form(nullptr, *s.list);
    EXPECT_EQ(form.windowTitle(), u("지출내역"));
    // An empty day still has one row, the totals.
    ASSERT_EQ(named<QTableWidget>(form, "expenseTable")->rowCount(), 1);
    EXPECT_EQ(row(named<QTableWidget>(form, "expenseTable"), 0), (QStringList{u("합계"), QString(), QString(), u("0"), QString()}));
    form.dayEdit->setDate(QDate(2024, 7, 5));
    // The window calls this hook instead of opening its own dialog. The steps run on a dialog that
    // is never shown, so nothing blocks.
    form.openDialog = [&](int seq) {
        ExpenseDialog dialog(&form, s.db(), seq);
        dialog.nameCombo->setCurrentIndex(0);
        EXPECT_EQ(dialog.priceSpin->value(), 0); // choosing alone changes nothing
        dialog.quantitySpin->setValue(4);
        // The quantity change fills in the price: 4 times 3,000 is 12,000.
        EXPECT_EQ(dialog.priceSpin->value(), 12000);
        dialog.priceSpin->setValue(10000); // typed by hand afterwards: kept
        dialog.noteEdit->setPlainText(u("  수건 "));
        dialog.saveEntry();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    };
    // The click runs the hook, and the list still shows the 5th afterwards.
    named<QPushButton>(form, "registerButton")->click();
    EXPECT_EQ(named<QTableWidget>(form, "expenseTable")->rowCount(), 1); // not on the 5th
    form.dayEdit->setDate(QDate(2024, 7, 8));
    ASSERT_EQ(named<QTableWidget>(form, "expenseTable")->rowCount(), 2);
    // The note has lost the spaces around it. The price is the amount of the whole entry: 10,000
    // for a quantity of 4, not multiplied again.
    EXPECT_EQ(row(named<QTableWidget>(form, "expenseTable"), 0), (QStringList{u("1"), u("세탁비"), u("4"), u("10,000"), u("수건")}));
    // The total confirms it, with 10,000 and not 40,000.
    EXPECT_EQ(cell(named<QTableWidget>(form, "expenseTable"), 1, 3), u("10,000"));
    EXPECT_EQ(StayRows::count(s.db(), QStringLiteral("Select Count(*) From Expense Where ATime = '2024-07-08 14:00:00'")), 1);
}

// 9,999 times 1,000,000 is 9,999,000,000, beyond both the field's limit of 10,000,000 and a 32-bit
// int. The price must stop at the limit and not wrap to a small or negative number.
TEST(Expense, HugePricesClampToTheAmountsLimit) {
    Shop s;
    s.goods("수리비", 2, 1000000);
    // Number 0 opens the dialog for a new entry.
    ExpenseDialog dialog(nullptr, s.db(), 0);
    dialog.nameCombo->setCurrentIndex(0);
    dialog.quantitySpin->setValue(9999);
    EXPECT_EQ(dialog.priceSpin->value(), 10000000);
    EXPECT_EQ(dialog.priceSpin->maximum(), 10000000);
    EXPECT_EQ(dialog.quantitySpin->maximum(), 9999);
    EXPECT_EQ(dialog.priceSpin->singleStep(), 1000);
}

TEST(Expense, AnEntryWhoseItemWasRenamedOpensUnselectedAndCannotBeSavedUntilOneIsChosen) {
    Shop s;
    const int item = s.goods("세탁비", 2, 3000);
    s.expense("세탁비", 6000, at(8, 12));
    // The item's own number makes this save a rename in place. The expense row holds the name as
    // text, so it keeps the old one and no longer matches an item in the combo.
    ASSERT_EQ(Goods::save(s.db(), GoodsItem{item, u("세탁"), 3000, 0, 2, {}}), Goods::SaveResult::Saved);
    const int seq = s.db().read(QStringLiteral("Select Max(Seq) From Expense")).value(0, 0).toInt();
    ExpenseDialog dialog(nullptr, s.db(), seq);
    EXPECT_EQ(dialog.nameCombo->currentIndex(), -1);
    // The stored amount survives although no item is selected.
    EXPECT_EQ(dialog.priceSpin->value(), 6000);
    dialog.saveEntry();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // value(0) gives an empty string if no message came, so the check fails cleanly instead of
    // reading past the end.
    EXPECT_EQ(s.messages.infos.value(0), u("지출 상품을 선택해 주십시오."));
}

TEST(Expense, AFailedSaveSaysSoKeepsTheDialogOpenAndTheListUnchanged) {
    Shop s;
    s.goods("식대", 2, 8000);
    s.expense("식대", 8000, at(8, 12));
    // Comes after the item and the entry have been added, since the trigger would refuse the entry
    // as well.
    s.refuse("Expense");
    ExpensesWindow form(nullptr, *s.list);
    // The edit and delete buttons act on the current row.
    named<QTableWidget>(form, "expenseTable")->setCurrentCell(0, 1);
    form.openDialog = [&](int seq) {
        ExpenseDialog dialog(&form, s.db(), seq);
        dialog.quantitySpin->setValue(2);
        dialog.noteEdit->setPlainText(u("두 번"));
        dialog.saveEntry();
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        // The failed save leaves the input alone: the price is still the recalculated 2 times
        // 8,000.
        EXPECT_EQ(dialog.priceSpin->value(), 16000);
        EXPECT_EQ(dialog.noteEdit->toPlainText(), u("두 번"));
    };
    named<QPushButton>(form, "editButton")->click();
    EXPECT_EQ(s.messages.infos.value(0), u("저장하지 못했습니다. 아무것도 바뀌지 않았습니다. 데이터베이스 연결을 확인해 주십시오."));
    // Still quantity 1 and 8,000, as stored before the edit.
    EXPECT_EQ(row(named<QTableWidget>(form, "expenseTable"), 0), (QStringList{u("1"), u("식대"), u("1"), u("8,000"), QString()}));
    named<QTableWidget>(form, "expenseTable")->setCurrentCell(0, 1);
    named<QPushButton>(form, "deleteButton")->click();
    EXPECT_EQ(s.messages.confirms.value(0), u("선택한 상품정보를 삭제 하시겠습니까?"));
    // The question was asked, but the trigger refused the delete: the entry and the totals row
    // remain.
    EXPECT_EQ(named<QTableWidget>(form, "expenseTable")->rowCount(), 2);
    named<QTableWidget>(form, "expenseTable")->setCurrentCell(1, 1); // the totals row: nothing to edit or delete
    named<QPushButton>(form, "deleteButton")->click();
    // Still the one question from the first delete, so the totals row did not even raise it.
    EXPECT_EQ(s.messages.confirms.size(), 1);
}

TEST(Goods, ListsLeaveTheReservedRowsOutAndADuplicateKeepsTheDialogOpenWithItsInput) {
    Shop s;
    const int beer = s.goods("맥주", 1, 2000, 4000);
    s.goods("음료수", 1, 1000, 2000);
    SaleGoodsWindow list(nullptr, s.db());
    EXPECT_EQ(list.windowTitle(), u("판매상품 조회"));
    ASSERT_EQ(named<QTableWidget>(list, "goodsTable")->rowCount(), 2);
    // The sale price comes before the purchase price here, the reverse of the argument order of
    // goods().
    EXPECT_EQ(row(named<QTableWidget>(list, "goodsTable"), 0), (QStringList{QString::number(beer), u("맥주"), u("4,000"), u("2,000"), QString()}));
    list.openDialog = [&](int seq) {
        SaleGoodsDialog dialog(&list, s.db(), seq);
        EXPECT_EQ(dialog.windowTitle(), u("판매상품 등록"));
        // The leading space must not get the name past the duplicate check, yet the field keeps
        // the text just as typed.
        dialog.nameEdit->setText(u(" 음료수"));
        dialog.salePriceSpin->setValue(5000);
        dialog.saveEntry();
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.nameEdit->text(), u(" 음료수"));
        EXPECT_EQ(dialog.salePriceSpin->value(), 5000);
    };
    named<QTableWidget>(list, "goodsTable")->setCurrentCell(0, 1);
    named<QPushButton>(list, "editButton")->click(); // 맥주 renamed to another item's name
    named<QPushButton>(list, "registerButton")->click(); // a new item of that name
    // One message for the rename and one for the new item, both worded for mode 1.
    EXPECT_EQ(s.messages.infos, (QStringList{Goods::duplicateNameMessage(1), Goods::duplicateNameMessage(1)}));
    EXPECT_EQ(cell(named<QTableWidget>(list, "goodsTable"), 0, 1), u("맥주"));

    ExpenseItemsWindow expenseItems(nullptr, s.db());
    EXPECT_EQ(expenseItems.windowTitle(), u("지출 내역"));
    // The two items of mode 1 do not show here, and this list has no totals row.
    EXPECT_EQ(named<QTableWidget>(expenseItems, "goodsTable")->rowCount(), 0);
    expenseItems.openDialog = [&](int seq) {
        ExpenseItemDialog dialog(&expenseItems, s.db(), seq);
        EXPECT_EQ(dialog.windowTitle(), u("지출상품 등록"));
        // This dialog has no sale price field and the pointer is null, so code shared by both
        // dialogs must check it before use.
        EXPECT_EQ(dialog.salePriceSpin, nullptr);
        // The name is taken among the sale goods but is accepted here: duplicates count within one
        // mode.
        dialog.nameEdit->setText(u("음료수"));
        dialog.purchasePriceSpin->setValue(3000);
        dialog.saveEntry();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    };
    named<QPushButton>(expenseItems, "registerButton")->click();
    ASSERT_EQ(named<QTableWidget>(expenseItems, "goodsTable")->rowCount(), 1);
    // Column 2 holds the purchase price in this list, where the sales list has the sale price.
    EXPECT_EQ(cell(named<QTableWidget>(expenseItems, "goodsTable"), 0, 2), u("3,000"));
}

// Runs an edit, a cancelled delete and a confirmed delete against a table that refuses writes.
// Each real attempt must give its own message.
TEST(Goods, AFailedSaveOrDeleteSaysSoAndChangesNothing) {
    Shop s;
    s.goods("맥주", 1, 2000, 4000);
    s.refuse("Goods");
    SaleGoodsWindow list(nullptr, s.db());
    list.openDialog = [&](int seq) {
        SaleGoodsDialog dialog(&list, s.db(), seq);
        dialog.nameEdit->setText(u("흑맥주"));
        dialog.saveEntry();
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.nameEdit->text(), u("흑맥주"));
    };
    named<QTableWidget>(list, "goodsTable")->setCurrentCell(0, 1);
    named<QPushButton>(list, "editButton")->click();
    s.messages.answer = false;
    named<QPushButton>(list, "deleteButton")->click(); // cancelled: nothing asked of the database
    s.messages.answer = true;
    named<QPushButton>(list, "deleteButton")->click();
    // Two messages for three clicks: the cancelled delete adds none. It is an ASSERT because the
    // next lines index into the list.
    ASSERT_EQ(s.messages.infos.size(), 2);
    EXPECT_TRUE(s.messages.infos[0].startsWith(u("저장하지 못했습니다")));
    EXPECT_TRUE(s.messages.infos[1].startsWith(u("삭제하지 못했습니다")));
    ASSERT_EQ(named<QTableWidget>(list, "goodsTable")->rowCount(), 1);
    EXPECT_EQ(cell(named<QTableWidget>(list, "goodsTable"), 0, 1), u("맥주"));
}
