/*
 * Keeps small board edits in step with the database. The two stay setters change the room in
 * memory first and then write the matching column of the stay that ESeq names, while the colour
 * goes straight to one fixed Emp row. The event reader runs the other way and turns Room rows into
 * lines for display.
 */
#include "core/rooms/BoardWrites.h"
#include "core/base/SqlLiterals.h"
#include "core/rooms/Room.h"
#include "core/rooms/RoomList.h"

void SaveStayCarNumber(TRoom& room, const QString& carNum) {
    room.CarNum = carNum;
    room.List->SetStayColumn(QStringLiteral("CarNum"), SqlText(carNum), room.ESeq);
}

void SaveStayGuests(TRoom& room, int men, int women) {
    room.Man = men;
    room.Woman = women;
    room.List->SetStayColumn(QStringLiteral("Man"), SqlText(QString::number(men)), room.ESeq);
    room.List->SetStayColumn(QStringLiteral("Woman"), SqlText(QString::number(women)), room.ESeq);
}

void SaveBoardColour(TRoomList& list, int value) {
    list.tryWrite(QStringLiteral("Update Emp Set Etc=") + SqlText(QString::number(value)) + QStringLiteral(" Where Seq = 2"));
}

QVector<RoomEventLine> LatestRoomEvents(TRoomList& list, int count) {
    // Descending Seq puts the newest event first; a table with fewer than count rows simply gives
    // a shorter list.
    const DbResult rows = list.db().read(QStringLiteral("Select First ") + QString::number(count) +
                                         QStringLiteral(" RIndex, RAction, ATime  FRom Room Order by Seq desc "));
    QVector<RoomEventLine> out;
    for (const DbRow& row : rows.rows) out.append({row[0].toInt(), row[1].toInt(), row[2].toDateTime()});
    return out;
}
