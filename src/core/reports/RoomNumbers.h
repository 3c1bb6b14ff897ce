#pragma once
// Room numbers by room position, as the room list holds them (position i is
// RIndex i + 1). Reports look numbers up here with a bounds check: a stored
// RIndex outside the list shows no number.
#include <QString>
#include <QStringList>

class Database;
class TRoomList;

QStringList RoomNumbersOf(const TRoomList& list);
// The same list read from the room configuration, for programs without a board.
QStringList LoadRoomNumbers(Database& db);
QString RoomNumberAt(const QStringList& numbers, int rIndex);
