/*
 * Lists, reads, checks, stores and deletes the guests in the Member table, keeping the reserved
 * low rows out of reach. Saving tests the name and writes in one transaction, then refreshes the
 * lookup list the room list holds. Names pass through the same trimming and quoting when stored
 * and when compared, so both sides of the duplicate test have one form.
 */
#include "core/people/Customers.h"
#include "core/base/DisplayTexts.h"
#include "core/base/SqlLiterals.h"
#include "core/db/Database.h"
#include "core/rooms/RoomList.h"

namespace Customers {
const char* const duplicateNameMessage =
    "이름이 중복 되었습니다. '홍길동A' 형식으로 수정해서 등록 하십시오.";

namespace {
// Each entry is the lowest name of its group and also the upper limit of the group before it. The
// last entry is only a label, not a limit.
const char* const GroupBounds[GroupCount] = {"가", "나", "다", "라", "마", "바", "사", "아",
                                             "자", "차", "카", "타", "파", "하", "기타"};
const char* const GroupButtons[GroupCount] = {"ㄱ", "ㄴ", "ㄷ", "ㄹ", "ㅁ", "ㅂ", "ㅅ", "ㅇ",
                                              "ㅈ", "ㅊ", "ㅋ", "ㅌ", "ㅍ", "ㅎ", "기타"};

QString trimmedText(const QString& text) { return sqlText(text.trimmed()); }
// Starts with "and", so it must follow a Where condition.
QString customersOnly() { return QStringLiteral(" and (Seq > ") + QString::number(LastReservedSeq) + u')'; }
}

QString groupButtonText(int tag) {
    return tag >= 1 && tag <= GroupCount ? QString::fromUtf8(GroupButtons[tag - 1]) : QString();
}

// Always returns a complete Where clause, to which groupRows appends further conditions. Tag 3
// gives names from '다' up to but not including '라'.
QString groupCondition(int tag) {
    if (tag == GroupCount) return QStringLiteral(" Where (Name < '가')");
    // An unknown tag selects no rows instead of all of them.
    if (tag < 1 || tag > GroupCount) return QStringLiteral(" Where (1 = 0)");
    QString sql = QStringLiteral(" Where (Name >= ") + sqlText(QString::fromUtf8(GroupBounds[tag - 1])) +
                  QStringLiteral(")  ");
    // Group 14 has no upper limit, because the entry after it is the label of group 15.
    if (tag < 14)
        sql += QStringLiteral(" and ( name < ") + sqlText(QString::fromUtf8(GroupBounds[tag])) +
               QStringLiteral(" ) ");
    return sql;
}

QVector<QStringList> groupRows(Database& db, int tag) {
    const DbResult r = db.read(QStringLiteral("Select Seq, Name, Tel, Carnum, Lastcheck, Point, ATime, Etc") +
                               QStringLiteral(" From Member ") + groupCondition(tag) + customersOnly() +
                               QStringLiteral(" Order by Name, Seq "));
    QVector<QStringList> rows;
    rows.reserve(r.rows.size());
    for (const DbRow& row : r.rows)
        rows << QStringList{row[0].toText(), row[1].toText(), row[2].toText(), row[3].toText(),
                            longDateTimeText(row[4].toDateTime()), row[5].toText(),
                            longDateTimeText(row[6].toDateTime()), row[7].toText()};
    return rows;
}

std::optional<Customer> read(Database& db, int seq) {
    if (seq <= LastReservedSeq) return std::nullopt;
    const DbResult r = db.read(QStringLiteral("Select Name, Tel, Carnum, Etc  From Member Where Seq = ") +
                               QString::number(seq));
    if (r.isEmpty()) return std::nullopt;
    const DbRow& row = r.rows.first();
    return Customer{seq, row[0].toText(), row[1].toText(), row[2].toText(), row[3].toText()};
}

// Passing the customer's own number as exceptSeq lets an update keep its name; 0 excludes nobody,
// since customer numbers start above 8.
bool nameTaken(Transaction& tx, const QString& name, int exceptSeq) {
    const DbResult r = tx.exec(QStringLiteral("Select Count(*) From Member Where Name = ") + trimmedText(name) +
                               QStringLiteral(" and Seq <> ") + QString::number(exceptSeq) + customersOnly());
    return !r.isEmpty() && r.value(0, 0).toInt() > 0;
}

int insert(Transaction& tx, const Customer& c) {
    const DbResult r = tx.exec(
        QStringLiteral("Insert Into Member(Name, Tel, Carnum, ATime, Point, Etc, Net)  Values( ") +
        trimmedText(c.name) + QStringLiteral(", ") + trimmedText(c.tel) + QStringLiteral(", ") +
        trimmedText(c.carNum) + QStringLiteral(", ") + sqlDateTime(Clock::now()) + QStringLiteral(", 0, ") +
        trimmedText(c.etc) + QStringLiteral(", 0 ) Returning Seq"));
    // Throwing here keeps the caller from committing a customer whose number it does not know.
    if (r.isEmpty()) throw DbError(QStringLiteral("Insert Into Member returned no number"));
    return r.value(0, 0).toInt();
}

QList<CustomerRecord> pickList(Database& db) {
    // Rows 1 to 8 are placeholders the database keeps, never offered.
    const DbResult r = db.read(QStringLiteral("Select Seq, Name, Tel From Member Where Seq > 8 Order by Name "));
    QList<CustomerRecord> customers;
    for (const DbRow& row : r.rows) customers.append({row[0].toInt(), row[1].toText(), row[2].toText()});
    return customers;
}

void reloadLookups(RoomList& list) {
    try {
        // The list is assigned only after the read succeeded, so a failure leaves the old one in
        // place.
        list.lookups().customers = pickList(list.db());
    } catch (const DbError& e) {
        logSilentFailure(QStringLiteral("Select Seq, Name, Tel From Member Where Seq > 8 Order by Name "), e);
    }
}

SaveResult save(RoomList& list, const Customer& c, int* savedSeq) {
    int seq = c.seq;
    // 0 passes as a new customer; negative numbers and 1 to 8 are refused before a transaction is
    // opened.
    if (seq != 0 && seq <= LastReservedSeq)
        throw DbError(QStringLiteral("customer row ") + QString::number(seq) + QStringLiteral(" belongs to the system"));
    {
        // The inner block ends the transaction before the lookups are read again. Leaving it early
        // with DuplicateName commits nothing.
        Transaction tx(list.db(), Transaction::Isolation::ReadCommitted);
        if (nameTaken(tx, c.name, c.seq)) return SaveResult::DuplicateName;
        if (seq == 0) {
            seq = insert(tx, c);
        } else {
            tx.exec(QStringLiteral("Update Member Set Name = ") + trimmedText(c.name) + QStringLiteral(", Tel = ") +
                    trimmedText(c.tel) + QStringLiteral(", Carnum = ") + trimmedText(c.carNum) +
                    QStringLiteral(", Etc = ") + trimmedText(c.etc) + QStringLiteral(" Where seq = ") +
                    QString::number(seq));
        }
        tx.commit();
    }
    // Set only after the commit, so the caller's variable is untouched on a duplicate name or an
    // error.
    if (savedSeq) *savedSeq = seq;
    reloadLookups(list);
    return SaveResult::Saved;
}

void remove(RoomList& list, int seq) {
    // A reserved number is ignored silently here, whereas save throws for it.
    if (seq <= LastReservedSeq) return;
    // If this throws, the lookups are not reloaded and still show the customer.
    list.db().write(QStringLiteral("Delete From Member Where Seq = ") + QString::number(seq));
    reloadLookups(list);
}
}
