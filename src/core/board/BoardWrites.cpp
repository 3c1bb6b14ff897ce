/*
 * Stores the values typed on the board and reads back the latest room events. The stay functions
 * change the room in memory first, then write the matching column through the room's list, using
 * staySeq to name the stay. The colour is a direct update, and the events come from a query.
 */
#include "core/board/BoardWrites.h"
#include "core/base/SqlLiterals.h"
#include "core/rooms/Room.h"
#include "core/rooms/RoomList.h"

void saveStayCarNumber(Room& room, const QString& carNum) {
    room.carNumber = carNum;
    room.roomList->setStayColumn(QStringLiteral("CarNum"), sqlText(carNum), room.staySeq);
}

void saveStayGuests(Room& room, int men, int women) {
    room.maleGuests = men;
    room.femaleGuests = women;
    // Each count is a separate column write, sent as a quoted number.
    room.roomList->setStayColumn(QStringLiteral("Man"), sqlText(QString::number(men)), room.staySeq);
    room.roomList->setStayColumn(QStringLiteral("Woman"), sqlText(QString::number(women)), room.staySeq);
}

void saveBoardColour(RoomList& list, int value) {
    list.tryWrite(QStringLiteral("Update Emp Set Etc=") + sqlText(QString::number(value)) + QStringLiteral(" Where Seq = 2"));
}

QVector<RoomEventLine> latestRoomEvents(RoomList& list, int count) {
    const DbResult rows = list.db().read(QStringLiteral("Select First ") + QString::number(count) +
                                         QStringLiteral(" RIndex, RAction, ATime  FRom Room Order by Seq desc "));
    QVector<RoomEventLine> out;
    // The columns are read by position, so their order here must match the Select list: room
    // index, action, time.
    for (const DbRow& row : rows.rows) out.append({row[0].toInt(), RoomAction(row[1].toInt()), row[2].toDateTime()});
    return out;
}
