/*
 * Turns typed tiles, or the contents of another database file, into room configuration rows and
 * then brings the board in memory into line with them. saveLayout and saveNumbersOnly pass their
 * tiles through checkTiles first, so refused input reaches no table; copyConfigFrom requires an
 * empty RConfig instead and finishes reading the other file before it writes here. Each writer
 * keeps its SQL in one Transaction on list.db() and turns a DbError into the outcome's message.
 * The board is loaded again only after the commit, because the loading reads what was just stored.
 */
#include "core/config/RoomConfigWrites.h"
#include "core/config/RoomLayout.h"
#include "core/base/Cp949.h"
#include "core/base/SqlLiterals.h"
#include "core/rooms/RoomList.h"
#include <QFileInfo>
#include <QSet>
#include <QHash>

namespace {
bool hasNum(const ConfigTile& t) { return !t.num.trimmed().isEmpty(); }

// The text tells the installer that the settings are unchanged, so this belongs only in a handler
// for a transaction that did not commit.
QString failed(const QString& what, const DbError& e) {
    logSilentFailure(what, e);
    return what + QStringLiteral(" 저장하지 못했습니다. 설정은 바뀌지 않았습니다.\n") + e.text;
}
}

// A failed conversion counts as 0, so "" and "abc" both give 128 while "5" gives 133. The range is
// not looked at here; the writers rely on checkTiles for that.
int storedSignal(const QString& typed) {
    bool ok = false;
    const int v = typed.trimmed().toInt(&ok);
    return (ok ? v : 0) + 128;
}

// Stops at the first problem and returns its message. Tiles without a number are passed over, so
// whatever signal or order is typed in them can neither clash nor leave a gap.
QString checkTiles(const QVector<ConfigTile>& tiles, bool byOrder, bool checkOrder) {
    QHash<int, QString> bySignal;
    QVector<int> orders;
    for (const ConfigTile& t : tiles) {
        if (!hasNum(t)) continue;
        orders << t.order;
        // An empty signal (or 0) is code 128: a room without a controller of
        // its own. Several rooms may be without one.
        const QString typed = t.signal.trimmed();
        if (typed.isEmpty()) continue;
        bool ok = false;
        const int s = typed.toInt(&ok);
        if (!ok || s < 0 || s > 127)
            return QStringLiteral("%1호의 신호번호가 잘못되었습니다. 0부터 127까지 입력하거나 비워 두세요.").arg(t.num.trimmed());
        if (s == 0) continue;
        if (bySignal.contains(s))
            return QStringLiteral("%1호와 %2호의 신호번호(%3)가 같습니다.").arg(bySignal.value(s), t.num.trimmed()).arg(s);
        // The room number is kept as the value so that a later clash can name both rooms.
        bySignal.insert(s, t.num.trimmed());
    }
    if (byOrder && checkOrder) {
        // A room list must run 1 … n without gaps: position i holds RIndex i + 1.
        QVector<int> sorted = orders;
        std::sort(sorted.begin(), sorted.end());
        // After sorting, one comparison finds gaps, duplicates and a wrong start alike: 1, 2, 4
        // fails at i = 2 because 4 is not 3, and 1, 2, 2 fails at the same place.
        for (int i = 0; i < sorted.size(); ++i)
            if (sorted[i] != i + 1)
                return QStringLiteral("순서번호는 1부터 %1까지 빠짐없이 한 번씩만 입력하세요.").arg(sorted.size());
    }
    return {};
}

// The old rooms are given up before loadAll can throw, so a failure does not bring them back, and
// Room pointers taken before the call must not be used after it. `error` may be null.
bool reloadBoard(RoomList& list, QString* error) {
    list.freeRooms();
    try {
        list.loadAll(true);
        return true;
    } catch (const LoadError& e) {
        if (error) *error = e.message + u'\n' + e.detail;
        return false;
    }
}

// Only inserts room rows and deletes none, and it sets RCount to the rooms of this layout alone,
// so it has to start from a database without rooms.
ConfigOutcome saveLayout(RoomList& list, const QVector<ConfigTile>& tiles, const LayoutSettings& s) {
    ConfigOutcome out;
    out.message = checkTiles(tiles, s.byOrder);
    if (!out.message.isEmpty()) return out;
    // Taken once, so every room of the layout starts with the same STime.
    const QString now = sqlDateTime(Clock::now());
    int n = 0;
    try {
        Transaction t(list.db());
        for (const ConfigTile& tile : tiles) {
            if (!hasNum(tile)) continue;
            ++n;
            // Without typed orders the running count of numbered tiles becomes the RIndex: tiles
            // "101", "", "102" give 1 and 2. Typed orders can be used as they are because
            // checkTiles has proved them to be 1 … n. The three inserts below share this value,
            // which ties a room's rows together.
            const int rIndex = s.byOrder ? tile.order : n;
            const QVector<DbValue> row{DbValue::ofText(toCp949(stripQuotes(tile.num.trimmed()))), DbValue::ofInt(rIndex),
                                       DbValue::ofInt(storedSignal(tile.signal)), DbValue::ofInt(tile.left),
                                       DbValue::ofInt(tile.top), DbValue::ofInt(roomTypeOf(tile.num.trimmed()))};
            t.exec(QStringLiteral("Insert Into RConfig(Num, RIndex, Signal, RLeft, Top, RType, Net) Values(?, ?, ?, ?, ?, ?, 0)"), row);
            t.exec(QStringLiteral("Insert Into RStatus(RIndex, Status, Intype, DoorClose, STime, Comm) Values(") +
                   QString::number(rIndex) + QStringLiteral(", 1, 1, 1, ") + now + QStringLiteral(", 2)"));
            t.exec(QStringLiteral("Insert Into RMoney(RIndex, Rest, Sleep) Values(") + QString::number(rIndex) +
                   QStringLiteral(", 20000, 40000)"));
        }
        t.exec(QStringLiteral("Update RGlobal Set RCount=%1, RHeight=%2, X=%3, Y=%4, XD=%5, YD=%6, ROrder=%7")
                   .arg(n).arg(s.height).arg(s.x).arg(s.y).arg(s.xd).arg(s.yd).arg(s.byOrder ? 1 : 2));
        t.commit();
    } catch (const DbError& e) {
        out.message = failed(QStringLiteral("객실 배치를"), e);
        return out;
    }
    out.rooms = n;
    if (!reloadBoard(list, &out.message)) return out;
    out.ok = true;
    return out;
}

// Order numbers are not checked, since the tile's position alone decides which row is updated.
ConfigOutcome saveNumbersOnly(RoomList& list, const QVector<ConfigTile>& tiles) {
    ConfigOutcome out;
    out.message = checkTiles(tiles, false);
    if (!out.message.isEmpty()) return out;
    try {
        Transaction t(list.db());
        // Only rooms that exist: a tile beyond the room list is not a room.
        for (int k = 0; k < tiles.size() && k < list.count(); ++k) {
            // A blank tile leaves its room as it was but still takes up its position: with the
            // third tile blank, the fourth still updates RIndex 4. In saveLayout a blank tile
            // takes no index.
            if (!hasNum(tiles[k])) continue;
            const QString num = tiles[k].num.trimmed();
            t.exec(QStringLiteral("Update RConfig Set Num=?, Signal=?, RType=? Where RIndex=?"),
                   {DbValue::ofText(toCp949(stripQuotes(num))), DbValue::ofInt(storedSignal(tiles[k].signal)),
                    DbValue::ofInt(roomTypeOf(num)), DbValue::ofInt(k + 1)});
            ++out.rooms;
        }
        t.commit();
    } catch (const DbError& e) {
        out.message = failed(QStringLiteral("객실번호와 신호를"), e);
        return out;
    }
    try {
        // No freeRooms here, unlike reloadBoard: the existing room objects stay and take over the
        // new values.
        list.loadAll(false);
    } catch (const LoadError& e) {
        out.message = e.message + u'\n' + e.detail;
        return out;
    }
    out.ok = true;
    return out;
}

namespace {
// Why the engine could not open the other file, in words the installer can act on.
QString openFailure(const QString& file, const DbError& e) {
    // The cause is found by searching the engine's lowercased English text, after the checks on
    // the file itself. Wording that matches nothing gets the general sentence, and the engine's
    // own text is appended in every case.
    const QString t = e.text.toLower();
    QString why;
    if (!QFileInfo::exists(file)) why = QStringLiteral("파일이 없습니다.");
    else if (!QFileInfo(file).isReadable() || t.contains(QLatin1String("permission")))
        why = QStringLiteral("파일을 읽을 권한이 없습니다.");
    else if (t.contains(QLatin1String("on-disk structure")))
        why = QStringLiteral("다른 버전의 데이터베이스 파일입니다 (이 프로그램의 엔진이 읽을 수 없는 형식).");
    else if (t.contains(QLatin1String("not a valid database")) || t.contains(QLatin1String("file is not")))
        why = QStringLiteral("데이터베이스 파일이 아닙니다.");
    else if (t.contains(QLatin1String("in use")) || t.contains(QLatin1String("lock")))
        why = QStringLiteral("다른 프로그램이 사용 중인 파일입니다.");
    else why = QStringLiteral("데이터베이스를 열 수 없습니다.");
    return QStringLiteral("파일을 읽지 못했습니다: ") + file + u'\n' + why + u'\n' + e.text;
}
}

// Works in three steps: refuse if rooms exist, read everything from the other file and close it,
// then write here in one transaction. A failure in the first two steps leaves this database
// untouched.
ConfigOutcome copyConfigFrom(RoomList& list, const QString& file) {
    ConfigOutcome out;
    try {
        if (list.db().read(QStringLiteral("Select count(*) From RConfig")).value(0, 0).toInt() > 0) {
            out.message = QStringLiteral("이미 객실이 있습니다. 파일읽기는 객실이 없을 때만 할 수 있습니다.");
            return out;
        }
    } catch (const DbError& e) {
        out.message = e.text;
        return out;
    }
    std::unique_ptr<Database> other = list.db().sibling(QFileInfo(file).absoluteFilePath());
    // Declared outside the try because the results are used long after the other database is
    // closed.
    DbResult rooms, statuses, rates, settings;
    try {
        other->open();
    } catch (const DbError& e) {
        out.message = openFailure(file, e);
        return out;
    }
    try {
        Transaction r(*other);
        rooms = r.exec(QStringLiteral("Select * From RConfig Order By RIndex"));
        statuses = r.exec(QStringLiteral("Select RINDEX, STATUS From RStatus Where RIndex > 0"));
        // The columns are named in a fixed order because the copy below reads them by position,
        // m[1] to m[4]. RConfig and RGlobal are read with * and matched by column name instead.
        rates = r.exec(QStringLiteral("Select RINDEX, REST, SLEEP, WREST, WSLEEP From RMoney"));
        settings = r.exec(QStringLiteral("Select * From RGlobal"));
        r.commit();
    } catch (const DbError& e) {
        other->close();
        out.message = QStringLiteral("파일의 객실 설정을 읽지 못했습니다: ") + file + u'\n' + e.text;
        return out;
    }
    other->close();
    if (rooms.isEmpty()) {
        out.message = QStringLiteral("파일에 객실 설정이 없습니다: ") + file;
        return out;
    }

    // The board takes room k from position k - 1 of the list ordered by
    // RIndex, so the copied rooms are numbered 1 … n in the source's order;
    // a source with gaps (1, 2, 3, 5) is renumbered, and each room's status
    // and rates follow it under its new number.
    const int rIndexColumn = int(rooms.columns.indexOf(QStringLiteral("RINDEX")));
    if (rIndexColumn < 0) {
        out.message = QStringLiteral("파일의 객실 설정에 순서번호(RIndex)가 없습니다: ") + file;
        return out;
    }
    // Maps the source's RIndex to the new one. For 1, 2, 3, 5 it holds 1→1, 2→2, 3→3 and 5→4.
    QHash<int, int> newIndexOf;
    QStringList oldOrder;
    for (int k = 0; k < rooms.rows.size(); ++k) {
        const int old = rooms.rows[k][rIndexColumn].toInt();
        newIndexOf.insert(old, k + 1);
        oldOrder << QString::number(old);
    }
    bool renumbered = false;
    // One differing pair is enough: 5→4 sets the flag, while a source already running 1 … n leaves
    // it false and gives no notice.
    for (auto it = newIndexOf.cbegin(); it != newIndexOf.cend(); ++it) renumbered |= it.key() != it.value();
    QHash<int, DbValue> statusOf;
    for (const DbRow& s : statuses.rows) statusOf.insert(s[0].toInt(), s[1]);
    QHash<int, DbRow> rateOf;
    for (const DbRow& m : rates.rows) rateOf.insert(m[0].toInt(), m);
    try {
        Transaction t(list.db());
        const QString now = sqlDateTime(Clock::now());
        // Every configuration column both files know travels (caption and
        // memo included), except the number, which is given anew.
        const QStringList ours = t.exec(QStringLiteral("Select * From RConfig")).columns;
        // `names` starts with the two columns whose values are set here, and `values` below starts
        // with the same two. After them names[i + 2] belongs to from[i], so both lists must grow
        // together.
        QStringList names{QStringLiteral("RINDEX"), QStringLiteral("NET")};
        QVector<int> from;
        for (int c = 0; c < rooms.columns.size(); ++c) {
            const QString name = rooms.columns[c].toUpper();
            if (name == QLatin1String("RINDEX") || name == QLatin1String("NET") || !ours.contains(name, Qt::CaseInsensitive))
                continue;
            names << name;
            from << c;
        }
        // One placeholder per name: five names give "?" followed by four times ", ?".
        const QString insertRoom = QStringLiteral("Insert Into RConfig(") + names.join(u',') + QStringLiteral(") Values(?") +
                                   QStringLiteral(", ?").repeated(names.size() - 1) + u')';
        for (const DbRow& row : rooms.rows) {
            const int oldIndex = row[rIndexColumn].toInt();
            const int rIndex = newIndexOf.value(oldIndex);
            QVector<DbValue> values{DbValue::ofInt(rIndex), DbValue::ofInt(0)};
            for (int c : from) values << row[c];
            t.exec(insertRoom, values);
            // Statuses and rates are still keyed by the source's old number, so they are looked up
            // with oldIndex and written under rIndex. A room without a status row gets 1, as in a
            // new layout.
            const DbValue status = statusOf.value(oldIndex, DbValue::ofInt(1));
            t.exec(QStringLiteral("Insert Into RStatus(RIndex, Status, InType, DoorClose, STime, Comm) Values(?, ?, 1, 1, ") + now +
                       QStringLiteral(", 2)"),
                   {DbValue::ofInt(rIndex), status});
            if (rateOf.contains(oldIndex)) {
                const DbRow& m = rateOf[oldIndex];
                t.exec(QStringLiteral("Insert Into RMoney(RIndex, Rest, Sleep, WRest, WSleep) Values(?, ?, ?, ?, ?)"),
                       {DbValue::ofInt(rIndex), m[1], m[2], m[3], m[4]});
            } else {
                // A room without rates in the source gets the same default amounts that saveLayout
                // writes.
                t.exec(QStringLiteral("Insert Into RMoney(RIndex, Rest, Sleep) Values(?, 20000, 40000)"), {DbValue::ofInt(rIndex)});
            }
        }
        if (!settings.isEmpty()) {
            // Only columns this database knows by name go into the statement;
            // their values are bound, so nothing of the other file becomes SQL.
            const QStringList ours = t.exec(QStringLiteral("Select * From RGlobal")).columns;
            QStringList set;
            QVector<DbValue> values;
            for (int c = 0; c < settings.columns.size(); ++c) {
                const QString name = settings.columns[c].toUpper();
                if (!ours.contains(name, Qt::CaseInsensitive)) continue;
                set << name + QStringLiteral("=?");
                // Only the first settings row is used. Each value is added together with its "=?"
                // so that the placeholders and values stay in step.
                values << settings.rows.first().at(c);
            }
            // With no shared column the statement would have an empty Set list, so it is left out.
            // It has to run before the RCount update, because the source's own RCount may be among
            // these columns.
            if (!set.isEmpty()) t.exec(QStringLiteral("Update RGlobal Set ") + set.join(u','), values);
        }
        // The room count is what was copied, whatever the source's settings said.
        t.exec(QStringLiteral("Update RGlobal Set RCount=") + QString::number(rooms.rows.size()));
        t.commit();
    } catch (const DbError& e) {
        out.message = failed(QStringLiteral("다른 파일의 객실 설정을"), e);
        return out;
    }
    out.rooms = int(rooms.rows.size());
    // The notice lists at most the first twelve old numbers, then "…", to keep the message short
    // for a large source.
    if (renumbered)
        out.notice = QStringLiteral("파일의 순서번호(%1)가 1부터 %2까지 이어지지 않아 그 순서대로 1부터 %2까지 다시 매겼습니다.\n"
                                    "요금, 객실문자, 메모와 상태는 각 객실을 따라왔습니다.")
                         .arg(oldOrder.size() > 12 ? oldOrder.mid(0, 12).join(QStringLiteral(", ")) + QStringLiteral(" …")
                                                   : oldOrder.join(QStringLiteral(", ")))
                         .arg(out.rooms);
    if (!reloadBoard(list, &out.message)) return out;
    out.ok = true;
    return out;
}
