// Lookup lists that the screens pick names from.
#include "core/settings/RunState.h"
#include "core/rooms/RoomList.h"

// Builds entries of the form "Seq=Name", such as "7=Name", leaving out the four operator rows. The
// list is cleared after the read, so an exception from the read keeps the old one.
void RoomList::loadEmployees() {
    const DbResult r = db().read(QStringLiteral("Select Seq, Name From Emp Where Seq > 4 Order by Seq"));
    employeeNames.clear();
    for (const DbRow& row : r.rows) employeeNames << row[0].toText() + u'=' + row[1].toText();
}

void RoomList::loadOperators() {
    const DbResult r = db().read(QStringLiteral("Select ID, PASS From Emp Where Seq < 5 Order by Seq"));
    operatorAccounts.clear();
    for (const DbRow& row : r.rows) operatorAccounts << row[0].toText() + u'=' + row[1].toText();
}

// Fills both lists in the same pass, so position i is the same customer in each, and both entries
// start with that customer's Seq. Sorting the query by name orders the phone list by name as well.
void RoomList::loadCustomers() {
    // Rows 1 to 8 are placeholders the database keeps, never offered.
    const DbResult r = db().read(QStringLiteral("Select Seq, Name, Tel From Member Where Seq > 8 Order by Name "));
    customerNames.clear();
    customerPhones.clear();
    for (const DbRow& row : r.rows) {
        customerNames << row[0].toText() + u'=' + row[1].toText();
        customerPhones << row[0].toText() + u'=' + row[2].toText();
    }
}
