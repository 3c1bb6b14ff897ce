#pragma once
// The register of employees: the Emp rows above 4 (rows 1 to 4 are the
// operator accounts and never appear here).
#include "core/settings/Lookups.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

class Database;
class RoomList;

struct Employee {
    int seq = 0; // 0: not stored yet
    QString name, hand, jumin;
    QDate inDate;
    QString tel, addr, email, etc;
};

namespace Employees {
// Column sizes in CP949 bytes.
constexpr int NameBytes = 40, juminBytes = 20, telBytes = 30, handBytes = 30, addrBytes = 200, eMailBytes = 60,
              EtcBytes = 200;

// The list grid, in number order: running number, name, mobile, resident
// registration number masked after its first seven characters, date of
// joining "yyyy-mm-dd", address, and the employee number as a seventh cell.
QVector<QStringList> listRows(RoomList& list);
QString maskedJumin(const QString& jumin);
// The employees in number order, as the room list's lookup holds them (read
// here also for a run without one, such as a report written from the command
// line). Throws DbError when the database refused.
QList<EmployeeRecord> names(Database& db);

std::optional<Employee> read(RoomList& list, int seq);
// Insert (seq 0) or update; the texts are stored trimmed. False when the
// table refused the write (rolled back). The lookup list is reloaded after
// a stored change.
bool save(RoomList& list, const Employee& e);
bool remove(RoomList& list, int seq);
}
