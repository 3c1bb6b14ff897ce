/*
 * Answers for one room and one day from the KReserve rows: how many bookings cover the day, the
 * nights of one that does, and their removal. The three share a single condition, so the rows
 * counted for a day are the same ones a delete would take.
 */
#include "core/rooms/ReservedNights.h"
#include "core/base/SqlLiterals.h"
#include "core/rooms/RoomList.h"

namespace ReservedNights {
namespace {
// The booking rows of the room whose nights include the day.
QString covers(int rIndex, DateTime day) {
    // Both ends are included: a booking with SDate the 3rd and EDate the 5th covers the 3rd, 4th
    // and 5th, but not the 6th.
    const QString d = sqlDate(day);
    return QStringLiteral("From KReserve Where (RIndex = ") + QString::number(rIndex) + QStringLiteral(") and (SDate <= ") +
           d + QStringLiteral(") and (EDate >= ") + d + QStringLiteral(")");
}
}

int countOn(RoomList& list, int rIndex, DateTime day) {
    const DbResult res = list.db().read(QStringLiteral("Select Count(*) ") + covers(rIndex, day));
    return res.isEmpty() ? 0 : res.value(0, 0).toInt();
}

std::pair<DateTime, DateTime> covering(RoomList& list, int rIndex, DateTime day) {
    const DbResult res = list.db().read(QStringLiteral("Select SDate, EDate ") + covers(rIndex, day));
    if (res.isEmpty()) return {};
    return {res.value(0, 0).toDateTime(), res.value(0, 1).toDateTime()};
}

// A matching row goes whole, along with its nights before and after the day.
void removeOn(RoomList& list, int rIndex, DateTime day) { list.tryWrite(QStringLiteral("Delete ") + covers(rIndex, day)); }
}
