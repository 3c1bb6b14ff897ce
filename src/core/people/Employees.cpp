/*
 * Reads and writes the Emp table through a RoomList, which supplies both the connection and the
 * lookup list of names. Reads go straight to the database and let a DbError pass to the caller;
 * changes are put together as SQL text and handed to tryWrite(). After a change that went through,
 * the lookup is read again so that it matches the table. Rows 1 to 4 are held back by the Where
 * clause in the lists and by a check of seq in the functions for a single row.
 */
#include "core/people/Employees.h"
#include "core/base/SqlLiterals.h"
#include "core/rooms/RoomList.h"

namespace Employees {
namespace {
// The change is stored; a lookup list that could not be read again stays as
// it was and is read at the next change or start.
void reloadNames(RoomList& list) {
    try {
        // names() builds its whole list before the assignment happens, so a DbError thrown on the
        // way leaves the old lookup untouched.
        list.lookups().employees = names(list.db());
    } catch (const DbError& e) {
        logSilentFailure(QStringLiteral("Select Seq, Name From Emp"), e);
    }
}
}

QString maskedJumin(const QString& jumin) {
    QString masked = jumin;
    // Indexes 0 to 6 stay readable: "123456-1234567" becomes "123456-*******". A text of seven
    // characters or fewer comes back unchanged.
    for (qsizetype i = 7; i < masked.size(); ++i) masked[i] = u'*';
    return masked;
}

QList<EmployeeRecord> names(Database& db) {
    QList<EmployeeRecord> names;
    for (const DbRow& row : db.read(QStringLiteral("Select Seq, Name From Emp Where Seq > 4 Order by Seq")).rows)
        names.append({row[0].toInt(), row[1].toText()});
    return names;
}

QVector<QStringList> listRows(RoomList& list) {
    const DbResult r = list.db().read(
        QStringLiteral("Select Name, Hand, Jumin, InDate, Addr, Seq From Emp  Where Seq > 4 Order by Seq"));
    QVector<QStringList> rows;
    for (const DbRow& row : r.rows) {
        const DateTime inDate = row[3].toDateTime();
        // The size is taken before the row is appended, so the first row is numbered 1. This
        // running number is not the key; Seq travels in the last cell.
        rows << QStringList{QString::number(rows.size() + 1), row[0].toText(), row[1].toText(),
                            maskedJumin(row[2].toText()),
                            inDate.isSet() ? inDate.format(QStringLiteral("yyyy-mm-dd")) : QString(),
                            row[4].toText(), row[5].toText()};
    }
    return rows;
}

std::optional<Employee> read(RoomList& list, int seq) {
    const DbResult r = list.db().read(
        QStringLiteral("Select Name, InDate, Jumin, Tel, Hand, Addr, EMail, Etc  From Emp Where Seq = ") +
        QString::number(seq));
    // A number without a row and an operator account look the same to the caller. The check
    // follows the query, so even a seq of 4 or less can end in a DbError.
    if (r.isEmpty() || seq <= 4) return std::nullopt;
    const DbRow& row = r.rows.first();
    Employee e;
    e.seq = seq;
    e.name = row[0].toText();
    const DateTime inDate = row[1].toDateTime();
    // Without a date the field stays an invalid QDate, which save() writes back as NULL.
    if (inDate.isSet()) e.inDate = inDate.date();
    e.jumin = row[2].toText();
    e.tel = row[3].toText();
    e.hand = row[4].toText();
    e.addr = row[5].toText();
    e.email = row[6].toText();
    e.etc = row[7].toText();
    return e;
}

bool save(RoomList& list, const Employee& e) {
    // Zero passes because it asks for a new row; 1 to 4 and negative numbers stop here.
    if (e.seq != 0 && e.seq <= 4) return false; // never an operator account
    // The statements below add no quotes of their own, so every value has to be a complete SQL
    // literal by this point.
    const QString name = sqlText(e.name.trimmed()), jumin = sqlText(e.jumin.trimmed()),
                  tel = sqlText(e.tel.trimmed()), hand = sqlText(e.hand.trimmed()),
                  addr = sqlText(e.addr.trimmed()), email = sqlText(e.email.trimmed()),
                  etc = sqlText(e.etc.trimmed());
    // The column holds a date: the day of joining without its time.
    const QString inDate = e.inDate.isValid() ? sqlDate(DateTime::fromQDate(e.inDate)) : QStringLiteral("NULL");
    // The values must stand in the same order as the column names. The insert names no Seq, and e
    // is const, so the caller's record still says 0 afterwards.
    const QString sql = e.seq == 0
        ? QStringLiteral("Insert Into Emp(NAME, INDATE, JUMIN, TEL, HAND, ADDR, EMAIL, ETC)  Values(") +
              QStringList{name, inDate, jumin, tel, hand, addr, email, etc}.join(u',') + QStringLiteral(") ")
        : QStringLiteral("Update Emp Set NAME=") + name + QStringLiteral(", INDATE=") + inDate +
              QStringLiteral(", JUMIN=") + jumin + QStringLiteral(", TEL=") + tel + QStringLiteral(", HAND=") + hand +
              QStringLiteral(", ADDR=") + addr + QStringLiteral(", EMAIL=") + email + QStringLiteral(", ETC=") + etc +
              QStringLiteral(" Where Seq = ") + QString::number(e.seq);
    if (!list.tryWrite(sql)) return false;
    reloadNames(list);
    return true;
}

bool remove(RoomList& list, int seq) {
    // Unlike in save(), zero is refused here too, as there is no stored row to delete.
    if (seq <= 4) return false; // never an operator account
    if (!list.tryWrite(QStringLiteral("Delete From Emp Where Seq = ") + QString::number(seq))) return false;
    reloadNames(list);
    return true;
}
}
