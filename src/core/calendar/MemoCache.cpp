/*
 * Reads and writes the day memos of the Schedule table and keeps one month of them in memory.
 * Lookups go through load, which reads the table only when the day's month is not the one held.
 * Saving and deleting write the table first and then adjust the copy, if the day belongs to the
 * held month.
 */
#include "core/calendar/MemoCache.h"
#include "core/base/SqlLiterals.h"
#include "core/base/TextHelpers.h"
#include "core/rooms/RoomList.h"

namespace {
QString dayLiteral(const QDate& day) { return sqlDate(DateTime::fromQDate(day)); }
QString monthKey(const QDate& day) { return day.toString(QStringLiteral("yyyy-MM")); }
}

QString MemoCache::monthStatement(const QDate& first, const QDate& last) {
    return QStringLiteral("SELECT Wdate, SMemo FROM Schedule Where wdate between ") + dayLiteral(first) +
           QStringLiteral(" and ") + dayLiteral(last) + QStringLiteral(" order by wdate ");
}

QString MemoCache::joinLines(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    return text;
}

void MemoCache::load(const QDate& day) {
    if (month_ == monthKey(day)) return;
    const QDate first(day.year(), day.month(), 1);
    const QString sql = monthStatement(first, first.addDays(first.daysInMonth() - 1));
    DbResult r;
    try {
        r = list_.db().read(sql);
    } catch (const DbError& e) {
        // The calendar still draws; the month is read again on the next ask.
        logSilentFailure(sql, e);
        // The key must go together with the memos; otherwise the old month would pass for one that
        // was read and has no memos.
        month_.clear();
        memos_.clear();
        return;
    }
    memos_.clear();
    for (const DbRow& row : r.rows) {
        const QString text = row[1].toText();
        // Empty texts are left out, so the presence of a key is enough for hasMemo and memoLines
        // to report a memo.
        if (!text.isEmpty()) memos_.insert(row[0].toDateTime().date(), text);
    }
    // Set only after the rows are in, as this key is what lets later calls skip the read.
    month_ = monthKey(day);
}

bool MemoCache::memoLines(const QDate& day, QStringList& lines) {
    load(day);
    const auto it = memos_.constFind(day);
    if (it == memos_.constEnd()) return false;
    splitLines(*it, lines);
    return true;
}

bool MemoCache::hasMemo(const QDate& day) {
    load(day);
    return memos_.contains(day);
}

bool MemoCache::save(const QStringList& lines, const QDate& day) {
    const QString text = joinLines(lines);
    const QString date = dayLiteral(day);
    int count = 0;
    try {
        // The count decides between update and insert. If it cannot be read, nothing is written,
        // since the right statement is unknown.
        count = list_.db().read(QStringLiteral("Select count(*) From Schedule Where wDate = ") + date).value(0, 0).toInt();
    } catch (const DbError& e) {
        logSilentFailure(date, e);
        return false;
    }
    const QString sql = count != 0
        ? QStringLiteral("Update SChedule Set SMemo = ") + sqlText(text) + QStringLiteral(", Net = 0 Where WDate = ") + date
        : QStringLiteral("Insert Into Schedule( WDate, SMemo, Net ) Values( ") + date + QStringLiteral(", ") +
              sqlText(text) + QStringLiteral(", 0) ");
    if (!list_.tryWrite(sql)) return false;
    // A day of another month needs no change in memory; its memo is read from the table when that
    // month is asked for.
    if (month_ == monthKey(day)) {
        // What the table now holds: the quotes are gone from the stored text.
        const QString stored = stripQuotes(text);
        // An empty text is removed rather than inserted, to keep the map free of empty memos.
        if (stored.isEmpty()) memos_.remove(day);
        else memos_.insert(day, stored);
    }
    return true;
}

bool MemoCache::deleteDay(const QDate& day) {
    if (!list_.tryWrite(QStringLiteral("Delete From Schedule Where Wdate = ") + dayLiteral(day))) return false;
    if (month_ == monthKey(day)) memos_.remove(day);
    return true;
}
