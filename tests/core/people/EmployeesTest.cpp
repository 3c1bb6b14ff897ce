// The employee register against a real database file.
#include "core/people/Employees.h"
#include "support/LookupTexts.h"
#include "support/AdminTestSupport.h"
#include <gtest/gtest.h>

namespace {
// The blanks around the name and the line break at the end of the address are there to be trimmed
// on saving. The number is left unset, so saving the sample registers a new employee.
Employee sample(const QString& name) {
    Employee e;
    e.name = u' ' + name + u' ';
    e.hand = QStringLiteral("010-1234-5678");
    e.jumin = QStringLiteral("900101-1234567");
    e.inDate = QDate(2023, 5, 2);
    e.tel = QStringLiteral("02-123-4567");
    e.addr = QStringLiteral("서울시 중구\r\n2층\r\n");
    e.email = QStringLiteral("kim@example.com");
    e.etc = QStringLiteral("야간 근무");
    return e;
}
}

TEST(Employees, RegisterEditAndDeleteKeepTheLookupListInStep) {
    AdminDatabase db;
    ASSERT_TRUE(Employees::save(*db.list, sample(QStringLiteral("김청소"))));
    ASSERT_TRUE(Employees::save(*db.list, sample(QStringLiteral("이카운터"))));
    EXPECT_EQ(seqNames(db.list->lookups().employees), (QStringList{QStringLiteral("5=김청소"), QStringLiteral("6=이카운터")}));
    // The lookup list kept in memory must match what a new read of the table gives.
    EXPECT_EQ(Employees::names(db.list->db()), db.list->lookups().employees);

    const auto read = Employees::read(*db.list, 5);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, QStringLiteral("김청소")); // trimmed
    EXPECT_EQ(read->addr, QStringLiteral("서울시 중구\r\n2층"));
    EXPECT_EQ(read->jumin, QStringLiteral("900101-1234567")); // whole for editing
    EXPECT_EQ(read->inDate, QDate(2023, 5, 2));

    // The copy keeps number 5, so saving it changes that row instead of adding one.
    Employee changed = *read;
    changed.name = QStringLiteral("김반장");
    changed.inDate = QDate(2024, 1, 2);
    ASSERT_TRUE(Employees::save(*db.list, changed));
    const QVector<QStringList> rows = Employees::listRows(*db.list);
    ASSERT_EQ(rows.size(), 2);
    // The first cell is the position in the list and the last the employee's number. The resident
    // number is masked here, though read() gives it whole.
    EXPECT_EQ(rows[0], (QStringList{QStringLiteral("1"), QStringLiteral("김반장"), QStringLiteral("010-1234-5678"),
                                    QStringLiteral("900101-*******"), QStringLiteral("2024-01-02"),
                                    QStringLiteral("서울시 중구\r\n2층"), QStringLiteral("5")}));
    // The position counts from 1 and is not the employee's number, which is 6 here.
    EXPECT_EQ(rows[1][0], QStringLiteral("2"));

    ASSERT_TRUE(Employees::remove(*db.list, 5));
    EXPECT_EQ(seqNames(db.list->lookups().employees), QStringList{QStringLiteral("6=이카운터")});
    EXPECT_EQ(Employees::listRows(*db.list).size(), 1);
}

// Numbers below 5 are operator accounts sharing the Emp table. Reading, saving and removing must
// each turn them down, and the final count shows that the four rows are still there.
TEST(Employees, OperatorAccountsAreNeverListedEditedOrDeleted) {
    AdminDatabase db;
    EXPECT_TRUE(Employees::listRows(*db.list).isEmpty());
    EXPECT_FALSE(Employees::read(*db.list, 1));
    Employee op = sample(QStringLiteral("x"));
    op.seq = 1;
    EXPECT_FALSE(Employees::save(*db.list, op));
    EXPECT_FALSE(Employees::remove(*db.list, 1));
    EXPECT_EQ(db.list->db().read(QStringLiteral("Select count(*) From Emp Where Seq < 5")).value(0, 0).toInt(), 4);
}

// The hyphen counts as one of the seven characters, so a number written without it shows one digit
// more: 9001011 and six stars. Text of seven characters or fewer comes back unchanged.
TEST(Employees, ResidentNumberMaskedAfterSevenCharacters) {
    const struct { const char* in; const char* out; } table[] = {
        {"900101-1234567", "900101-*******"}, {"9001011234567", "9001011******"}, {"900101-", "900101-"}, {"", ""}};
    for (const auto& c : table) EXPECT_EQ(Employees::maskedJumin(QString::fromUtf8(c.in)), QString::fromUtf8(c.out));
}

TEST(Employees, ARefusedWriteSaysSo) {
    AdminDatabase db;
    Employee e = sample(QString(30, QChar(u'가'))); // 60 bytes: longer than the name column
    // The failed write is reported as false, not thrown, and no row is left behind.
    EXPECT_FALSE(Employees::save(*db.list, e));
    EXPECT_TRUE(Employees::listRows(*db.list).isEmpty());
}
