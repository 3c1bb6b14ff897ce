// Lookup lists that the screens pick names from.
#include "core/settings/RunState.h"
#include "core/rooms/RoomList.h"

void TRoomList::LoadEmployees() {
    const DbResult r = db().read(QStringLiteral("Select Seq, Name From Emp Where Seq > 4 Order by Seq"));
    EmployeeNames.clear();
    for (const DbRow& row : r.rows) EmployeeNames << row[0].toText() + u'=' + row[1].toText();
}

void TRoomList::LoadOperators() {
    const DbResult r = db().read(QStringLiteral("Select ID, PASS From Emp Where Seq < 5 Order by Seq"));
    OperatorAccounts.clear();
    for (const DbRow& row : r.rows) OperatorAccounts << row[0].toText() + u'=' + row[1].toText();
}

void TRoomList::LoadCustomers() {
    // Rows 1 to 8 are placeholders the database keeps, never offered.
    const DbResult r = db().read(QStringLiteral("Select Seq, Name, Tel From Member Where Seq > 8 Order by Name "));
    CustomerNames.clear();
    CustomerPhones.clear();
    for (const DbRow& row : r.rows) {
        CustomerNames << row[0].toText() + u'=' + row[1].toText();
        CustomerPhones << row[0].toText() + u'=' + row[2].toText();
    }
}
