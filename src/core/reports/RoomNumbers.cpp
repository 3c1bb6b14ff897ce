#include "core/reports/RoomNumbers.h"
#include "core/db/Database.h"
#include "core/rooms/Room.h"
#include "core/rooms/RoomList.h"

QStringList RoomNumbersOf(const TRoomList& list) {
    QStringList out;
    for (int i = 0; i < list.count(); ++i) out << list.Rooms(i)->Num;
    return out;
}

QStringList LoadRoomNumbers(Database& db) {
    QStringList out;
    const DbResult r = db.read(QStringLiteral("Select Num From RConfig Order By RIndex"));
    for (const DbRow& row : r.rows) out << row[0].toText();
    return out;
}

QString RoomNumberAt(const QStringList& numbers, int rIndex) {
    return rIndex >= 1 && rIndex <= numbers.size() ? numbers[rIndex - 1] : QString();
}
