// Customer rows 1 to 8 ("예비1" …) are the database's own, like goods 1 to 10:
// no picker offers them, the register does not list them, and they cannot be
// read, changed or deleted; their names are free for real customers.
#include "core/people/Customers.h"
#include "support/NamedChild.h"
#include "support/LookupTexts.h"
#include "support/RoomFixture.h"
#include "ui/board/SettlementDialog.h"
#include "ui/people/CustomersWindow.h"
#include "ui/reservations/ReservationDialog.h"
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {
QString u(const char* s) { return QString::fromUtf8(s); }
QStringList itemsOf(QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}
QString placeholders(RoomFixture& f) {
    QString out;
    for (const DbRow& r : f.list->db().read(QStringLiteral("Select Seq, Name, Tel, Etc From Member Where Seq <= 8 Order by Seq")).rows)
        out += r[0].toText() + u'=' + r[1].toText() + u'/' + r[2].toText() + u'/' + r[3].toText() + u';';
    return out;
}
}

TEST(PlaceholderCustomers, AreNeverOfferedListedChangedOrDeleted) {
    RoomFixture f(1);
    const QString seeded = placeholders(f);
    ASSERT_TRUE(seeded.contains(u("1=예비1")));
    int lee = 0;
    Customers::save(*f.list, Customer{0, u("이순신"), u("010-1"), {}, {}}, &lee);

    EXPECT_EQ(seqNames(f.list->lookups().customers), QStringList{QString::number(lee) + u("=이순신")});
    SettlementDialog settle(f.room(1), 0);
    EXPECT_EQ(itemsOf(settle.customerCombo), QStringList{u("이순신")});
    ReservationDialog book(nullptr, f.room(1), Clock::now(), ReservationDialog::NewFromMenu);
    EXPECT_EQ(itemsOf(book.customerCombo), QStringList{u("이순신")});

    CustomersWindow reg(nullptr, *f.list);
    reg.groupButtons[7]->click(); // ㅇ: 예비1 … would stand beside 이순신
    ASSERT_EQ(named<QTableWidget>(reg, "customerTable")->rowCount(), 1);
    EXPECT_EQ(named<QTableWidget>(reg, "customerTable")->item(0, 1)->text(), u("이순신"));

    EXPECT_FALSE(Customers::read(f.list->db(), 3));
    EXPECT_THROW(Customers::save(*f.list, Customer{3, u("바꾼이름"), {}, {}, {}}), DbError);
    Customers::remove(*f.list, 3);
    EXPECT_EQ(placeholders(f), seeded);

    // A real customer may carry a placeholder's name, typed in a booking too.
    EXPECT_EQ(Customers::save(*f.list, Customer{0, u("예비1"), {}, {}, {}}), Customers::SaveResult::Saved);
    book.customerCombo->setEditText(u("예비2"));
    book.saveEntry();
    EXPECT_EQ(book.result(), QDialog::Accepted) << qPrintable(f.messages.infos.join(u'\n'));
    EXPECT_EQ(f.scalar(QStringLiteral("Select Count(*) From Member Where Name = '예비2' and Seq > 8")), 1);
    EXPECT_EQ(f.scalar(QStringLiteral("Select Min(Member) From KReserve")) > 8, true);
    EXPECT_EQ(seqNames(f.list->lookups().customers).size(), 3);
}
