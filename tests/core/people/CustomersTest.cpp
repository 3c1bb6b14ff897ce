// The customer register against a real database file: groups by initial
// consonant in stored (CP949) byte order, the duplicate-name rule, numbers
// from the database.
#include "core/people/Customers.h"
#include "support/LookupTexts.h"
#include "core/db/Database.h"
#include "support/AdminTestSupport.h"
#include <gtest/gtest.h>

namespace {
struct Register : AdminDatabase {
    int add(const char* name, const char* tel = "") {
        int seq = 0;
        EXPECT_EQ(Customers::save(*list, Customer{0, QString::fromUtf8(name), QString::fromUtf8(tel), {}, {}}, &seq),
                  Customers::SaveResult::Saved);
        return seq;
    }
    QStringList names(int tag) {
        QStringList out;
        for (const QStringList& row : Customers::groupRows(list->db(), tag)) out << row[1];
        return out;
    }
};
QString u(const char* s) { return QString::fromUtf8(s); }
}

TEST(Customers, GroupsFollowTheStoredByteOrder) {
    Register r;
    // The syllables outside the 2,350 common ones have CP949's extended codes,
    // which sort by their code, not their reading: 똠 (0x8C..) lands below 가
    // (기타), 힣 (0xC652) between 타 and 파 (ㅌ). Hanja sort after every
    // Hangul syllable (ㅎ).
    for (const char* name : {"까치", "가나", "나비", "하나", "힣", "金씨", "Smith", "123", "똠방", "홍길동"}) r.add(name);
    const struct { int tag; QStringList names; } cases[] = {
        {1, {u("가나"), u("까치")}},
        {2, {u("나비")}},
        {3, {}},
        {14, {u("하나"), u("홍길동"), u("金씨")}},
        {12, {u("힣")}},
        {15, {u("123"), u("Smith"), u("똠방")}},
    };
    for (const auto& c : cases) EXPECT_EQ(r.names(c.tag), c.names) << Customers::groupButtonText(c.tag).toStdString();
}

TEST(Customers, DuplicateNamesAreRefusedOnInsertAndOnEditButOwnNameIsKept) {
    Register r;
    const int hong = r.add("홍길동", "010-1");
    const int kim = r.add("김철수");
    ASSERT_GT(kim, hong);
    EXPECT_EQ(Customers::save(*r.list, Customer{0, u(" 홍길동 "), {}, {}, {}}), Customers::SaveResult::DuplicateName);
    EXPECT_EQ(Customers::save(*r.list, Customer{kim, u("홍길동"), {}, {}, {}}), Customers::SaveResult::DuplicateName);
    EXPECT_EQ(Customers::save(*r.list, Customer{hong, u("홍길동"), u("010-2"), {}, {}}), Customers::SaveResult::Saved);
    EXPECT_EQ(Customers::read(r.list->db(), hong)->tel, u("010-2"));
    EXPECT_EQ(Customers::read(r.list->db(), kim)->name, u("김철수"));
    // Quotes are dropped as every text is stored, and the test compares that form.
    const int oneil = r.add("O'Neil");
    EXPECT_EQ(Customers::read(r.list->db(), oneil)->name, u("ONeil"));
    EXPECT_EQ(Customers::save(*r.list, Customer{0, u("ONeil"), {}, {}, {}}), Customers::SaveResult::DuplicateName);
}

TEST(Customers, TheNewNumberIsTheInsertedRowsAndTheLookupsFollowEveryChange) {
    Register r;
    // Another desk's customer with a higher number already exists.
    r.list->db().write(QStringLiteral("Insert Into Member(Seq, Name, Net) Values(500, '다른손님', 0)"));
    const int seq = r.add("새손님", "010-9");
    EXPECT_NE(seq, 500);
    EXPECT_EQ(Customers::read(r.list->db(), seq)->name, u("새손님"));
    EXPECT_TRUE(seqNames(r.list->lookups().customers).contains(QString::number(seq) + u("=새손님")));
    EXPECT_TRUE(seqPhones(r.list->lookups().customers).contains(QString::number(seq) + u("=010-9")));
    Customers::remove(*r.list, seq);
    EXPECT_FALSE(Customers::read(r.list->db(), seq));
    EXPECT_FALSE(seqNames(r.list->lookups().customers).contains(QString::number(seq) + u("=새손님")));
}

TEST(Customers, ARefusedWriteThrowsAndChangesNothing) {
    Register r;
    const int seq = r.add("홍길동");
    r.list->db().write(QStringLiteral(
        "Create Exception No_Member 'refused'"));
    r.list->db().write(QStringLiteral(
        "Create Trigger Member_Refuse For Member Before Insert Or Update As Begin Exception No_Member; End"));
    const QStringList before = seqNames(r.list->lookups().customers);
    EXPECT_THROW(Customers::save(*r.list, Customer{0, u("김철수"), {}, {}, {}}), DbError);
    EXPECT_THROW(Customers::save(*r.list, Customer{seq, u("홍길순"), {}, {}, {}}), DbError);
    EXPECT_EQ(Customers::read(r.list->db(), seq)->name, u("홍길동"));
    EXPECT_EQ(seqNames(r.list->lookups().customers), before);
}
