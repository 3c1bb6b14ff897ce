#pragma once
// Room numbers by room position, as the room list holds them (position i is
// RIndex i + 1). Reports look numbers up here with a bounds check: a stored
// RIndex outside the list shows no number.
#include <QString>
#include <QStringList>

class Database;
class RoomList;

QStringList roomNumbersOf(const RoomList& list);
// The same list read from the room configuration, for programs without a board.
QStringList loadRoomNumbers(Database& db);
QString roomNumberAt(const QStringList& numbers, int rIndex);
