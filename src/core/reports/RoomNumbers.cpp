/*
 * Fills a list in RIndex order from memory or the database; roomNumberAt then turns a stored
 * RIndex into a text.
 */
#include "core/reports/RoomNumbers.h"
#include "core/db/Database.h"
#include "core/rooms/Room.h"
#include "core/rooms/RoomList.h"

QStringList roomNumbersOf(const RoomList& list) {
    QStringList out;
    for (int i = 0; i < list.count(); ++i) out << list.roomAt(i)->roomNumber;
    return out;
}

QStringList loadRoomNumbers(Database& db) {
    QStringList out;
    // Position comes from the sort alone, so RIndex must run from 1 without gaps.
    const DbResult r = db.read(QStringLiteral("Select Num From RConfig Order By RIndex"));
    for (const DbRow& row : r.rows) out << row[0].toText();
    return out;
}

QString roomNumberAt(const QStringList& numbers, int rIndex) {
    return rIndex >= 1 && rIndex <= numbers.size() ? numbers[rIndex - 1] : QString();
}
