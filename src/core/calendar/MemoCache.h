#pragma once
// Calendar memos: one free text per day in Schedule, read a month at a time.
// The calendar asks for the memo of every cell it draws, so the month's memos
// are kept in memory; saving and deleting keep that copy in step with the
// table, and only after the table took the change.
#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

class RoomList;

// Schedule.SMemo in CP949 bytes.
constexpr int DayMemoBytes = 4000;

class MemoCache {
public:
    explicit MemoCache(RoomList& list) : list_(list) {}

    // The memo of a day split into its lines; false (and no lines added) when
    // the day has none. Reads the day's month when it is not the one held.
    bool memoLines(const QDate& day, QStringList& lines);
    bool hasMemo(const QDate& day);

    // Stores the lines, each ended by CR LF; no lines store an empty memo,
    // which shows as none. False when the table refused the write: the copy
    // in memory then stays as it was.
    bool save(const QStringList& lines, const QDate& day);
    // Removes the day's memo; false (copy unchanged) when the table refused.
    bool deleteDay(const QDate& day);

    // The month held, "yyyy-mm"; empty before the first read.
    const QString& month() const { return month_; }

    // The statements, as texts.
    static QString monthStatement(const QDate& first, const QDate& last);
    static QString joinLines(const QStringList& lines);

private:
    void load(const QDate& day);
    RoomList& list_;
    QString month_;
    QMap<QDate, QString> memos_; // the held month's non-empty memos
};
