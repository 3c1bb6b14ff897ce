#pragma once
// The settings row of the business (RGlobal) and the record that mirrors it:
// reading it, writing some of its columns, putting back the factory values,
// and reading the day counters again. Until the row has been read (or reset)
// the room list's minute tick does no housekeeping: a start-up whose first
// loading step failed must not reset counters or purge with zeros.
#include <QString>
#include <QStringList>

class RoomList;
class StoredRooms;

class SettingsStore {
public:
    SettingsStore(RoomList& list, StoredRooms& stored) : list_(list), stored_(stored) {}

    void load(); // throws DbError when the row cannot be read
    bool loaded() const { return loaded_; }
    bool reset(); // false when the row could not be written; the record then stays as it was
    static QString resetStatement(const QString& nowLiteral);
    // Writes that fail are rolled back and logged; the caller is not told.
    void set(const QString& column, const QString& value);
    void setAll(const QStringList& columnValuePairs); // "Column=value", one statement
    void reloadCounters();
    // The record holds the factory values: after a reset written with other statements.
    void factoryValuesWritten();

private:
    RoomList& list_;
    StoredRooms& stored_;
    bool loaded_ = false;
};
