#pragma once
// Writing the installer's room configuration: a new layout, the numbers and
// signals of the existing one, and a copy from another database file. Each
// runs in one transaction: all of it is written or none, and the caller gets
// a message in Korean when nothing was written.
#include <QString>
#include <QVector>

class RoomList;

constexpr int RoomNumberBytes = 20; // RConfig.Num in CP949 bytes

// One tile of the installer's screen, as typed.
struct ConfigTile {
    QString num;     // room number; tiles with an empty number are not rooms
    QString signal;  // signal number as typed (1 to 127)
    int order = 0;   // order number (RIndex) when typed by hand
    int left = 0, top = 0;
};

struct LayoutSettings {
    int height = 160, x = 1, y = 1, xd = 1, yd = 1;
    bool byOrder = false; // order numbers typed by hand
};

struct ConfigOutcome {
    bool ok = false;
    QString message; // why nothing was written; empty when ok
    int rooms = 0;   // rooms written
    QString notice;  // what the installer should know about a successful write
};

// The signal as stored (typed + 128); 128 for an empty or non-numeric text.
int storedSignal(const QString& typed);

// Checks before any write: signals 0 to 127 or empty (both stored as 128, a
// room without a controller), other signals not shared by two rooms, and
// with `byOrder` order numbers 1 … n exactly once. Empty when all is well.
QString checkTiles(const QVector<ConfigTile>& tiles, bool byOrder, bool checkOrder = true);

// A new layout: RConfig, RStatus (vacant) and RMoney (default rates) rows for
// every tile with a number, and the layout settings; then the board's rooms
// are made anew.
ConfigOutcome saveLayout(RoomList& list, const QVector<ConfigTile>& tiles, const LayoutSettings& s);

// Numbers, signals and room types of the existing rooms: tile k is RIndex
// k + 1; positions and order numbers stay. The rooms are refreshed in place.
ConfigOutcome saveNumbersOnly(RoomList& list, const QVector<ConfigTile>& tiles);

// Copies rooms, statuses, rates and settings from the database file `file`
// (opened with this database's account) into this database, which must have
// no rooms yet. Values travel as bound parameters. Rooms are numbered 1 … n
// in the source's order; when the source's numbers had gaps, `notice` says so.
ConfigOutcome copyConfigFrom(RoomList& list, const QString& file);

// Frees the rooms and reads the settings and the rooms again (new room
// objects). False with `error` set when the loading failed.
bool reloadBoard(RoomList& list, QString* error = nullptr);
