// Loading the rooms, their configuration and rates, and the operations on
// all rooms at once.
#include "core/rooms/Room.h"
#include "core/base/SqlLiterals.h"
#include "core/rooms/RoomList.h"
#include "core/rooms/SettingsStore.h"
#include "core/rooms/StoredRooms.h"
#include "core/rooms/RoomGuard.h"
#include <QFile>
#include <cstdio>

// The index counts from 1 while rooms_ counts from 0, so 1 gives the first element. Zero, negative
// values and anything above count() give null, which callers must expect.
Room* RoomList::roomByIndex(int rIndex) const {
    return rIndex >= 1 && rIndex <= count() ? rooms_[size_t(rIndex - 1)].get() : nullptr;
}

// Maps the tile height to a picture size: 65 to "65", 90 to "80", and the full tens from 100 to
// 160 to "160". A height of 120 therefore takes DoorOpen160.bmp, while 125 returns without
// touching the current pictures.
void RoomList::loadDoorImages(int tileHeight) {
    QString size;
    if (tileHeight == 65) size = QStringLiteral("65");
    else if (tileHeight == 90) size = QStringLiteral("80");
    else if (tileHeight >= 100 && tileHeight <= 160 && tileHeight % 10 == 0) size = QStringLiteral("160");
    else return; // other heights keep the pictures as they are
    const QString open = programDir_ + QStringLiteral("images/DoorOpen") + size + QStringLiteral(".bmp");
    const QString close = programDir_ + QStringLiteral("images/DoorClose") + size + QStringLiteral(".bmp");
    // Both files must open and start with the BMP signature before either path is taken over, so a
    // throw here leaves the earlier pair in place.
    for (const QString& file : {open, close}) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly) || f.read(2) != "BM")
            throw std::runtime_error(("door picture missing or unreadable: " + file).toStdString());
    }
    doorOpenImage = open;
    doorCloseImage = close;
}

namespace {
// Depends on the order of the RoomStatus values: everything from DayUse through Cleaning counts,
// and CleaningOut is tested separately. A status inserted into that range would count as an open
// stay too.
bool stayIsOpenIn(RoomStatus status) { return (status >= RoomStatus::DayUse && status <= RoomStatus::Cleaning) || status == RoomStatus::CleaningOut; }
}

namespace {
// The room's configuration, status, rates and its open stay, as one query.
QString roomQuery(bool withCaption, const QString& where) {
    // The rows are read by position, so this column order is a contract with copyRoomRow and
    // storedRoomInto: RINDEX is 0, ESEQ 14, Man 19, RAction 30. A column added in the middle
    // shifts every index after it.
    QString sql = QStringLiteral(
        "Select C.RINDEX, C.NUM, C.SIGNAL, C.RLEFT, C.TOP, C.MEMO,  C.RTYPE, S.STATUS, S.INTYPE, S.DOORCLOSE, S.INTIME, "
        "S.STIME, S.ATIME,  S.COMM, S.ESEQ, M.Sleep, M.Rest, M.WSleep, M.WRest,  e.Man, e.Woman,  e.CarNum, "
        "S.TotalMoney, S.OutMoney, S.InMoney, e.CashType, e.Member, e.Memo, e.FinishTime, e.InType, S.RAction ");
    // The optional column has to come last, at position 31, so that its absence moves no other
    // index.
    if (withCaption) sql += QStringLiteral(", C.CAPTION ");
    // Outer joins keep a configured room in the result even without a status, rate or stay row;
    // the columns of the absent row then arrive as null.
    sql += QStringLiteral(" From rconfig C left outer join rstatus s on(C.rindex=S.rindex) ");
    sql += QStringLiteral(" left outer join rmoney m on(c.rindex=m.rindex) left outer join Enter e on(e.seq=s.eseq) ");
    sql += where + QStringLiteral(" Order By C.RINDEX");
    return sql;
}
}

// Sets the stay sequence to 0 when no stay is open but leaves guests, car and money as they were.
// A caller that reuses a room must preset those fields first, as storedRoomInto does.
void RoomList::copyRoomRow(Room& r, const DbRow& v) {
    r.roomNumber = v[1].toText();
    r.signalCode = v[2].toInt();
    r.tileLeft = v[3].toInt();
    r.tileTop = v[4].toInt();
    r.memoText = v[5].toText();
    r.roomType = v[6].toInt();
    copyStatusColumns(r, v, 7);
    r.overnightWeekdayRate = v[15].toInt();
    r.dayUseWeekdayRate = v[16].toInt();
    r.overnightWeekendRate = v[17].toInt();
    r.dayUseWeekendRate = v[18].toInt();
    // Beyond the room's configuration and status, the open stay's own values
    // come back, so that a restart in the middle of a stay loses nothing; a
    // finished stay (finish time, or a closing code) is never taken as open.
    const StayType stayType = StayType(v[29].toInt());
    // All conditions must hold together. With ESEQ 812, status DayUse, no finish time and an open
    // type the stay is resumed as 812; once a finish time is set, the same row gives 0.
    const bool stayOpen = stayIsOpenIn(r.statusCode) && v[14].toInt() > 0 && !v[14].isNull() &&
                          !v[28].toDateTime().isSet() && isOpenType(stayType);
    r.staySeq = stayOpen ? v[14].toInt() : 0;
    if (stayOpen) {
        r.maleGuests = v[19].toInt();
        r.femaleGuests = v[20].toInt();
        r.carNumber = v[21].toText();
        r.totalAmount = v[22].toInt();
        r.deferred = v[23].toInt();
        r.prepaid = v[24].toInt();
        r.paymentType = v[25].isNull() ? PaymentType::Prepaid : PaymentType(v[25].toInt());
        r.customerSeq = v[26].toInt();
        // The stay's own memo replaces the configuration memo copied above, so this has to come
        // after it.
        r.memoText = v[27].toText();
    }
    if (hasCaptionColumn_) r.tileCaption = v[31].toText();
}

// With create set, a room is made for each row; otherwise the rows refresh the existing rooms by
// position, which relies on the query's order by RINDEX matching the order of rooms_.
void RoomList::loadRooms(bool create) {
    const DbResult probe = db().read(QStringLiteral("Select * From RConfig"));
    // An empty table counts as zero columns, so the caption is then left out of the room queries.
    // The flag is kept because later reloads of single rooms build the same query.
    const int columnCount = probe.isEmpty() ? 0 : int(probe.columns.size());
    hasCaptionColumn_ = columnCount > 9;
    const DbResult res = db().read(roomQuery(hasCaptionColumn_, QString()));

    for (int i = 0; i < res.rows.size(); ++i) {
        const DbRow& v = res.rows[i];
        Room* r = nullptr;
        if (create) {
            rooms_.push_back(std::make_unique<Room>(v[0].toInt(), this));
            r = rooms_.back().get();
        } else {
            if (i >= count()) break; // never past the rooms that exist
            r = roomAt(i);
        }
        copyRoomRow(*r, v);
        // The copy is kept before the observer hears of the room, so restoreRoom has something to
        // fall back on from then on.
        stored_->keep(*r);
        if (create) observer().roomCreated(*r);
        r->view().layOut(settingsRecord->tileHeightSetting);
    }
}

// Presets the stay fields because copyRoomRow fills them only for an open stay; without this, a
// room whose stay has ended would keep the old guests and amounts.
void RoomList::storedRoomInto(Room& r, const DbRow& row) {
    // What a room holds when no stay is open; an open stay then fills it in.
    r.staySeq = 0;
    r.carNumber.clear();
    r.maleGuests = 1;
    r.femaleGuests = 1;
    r.totalAmount = r.deferred = r.prepaid = 0;
    r.paymentType = PaymentType::Prepaid;
    r.customerSeq = 0;
    copyRoomRow(r, row);
    r.actionCode = RoomAction(row[30].toInt());
}

// When the query finds no row, the room and its kept copy stay unchanged and the action code it
// already had is returned.
RoomAction RoomList::reloadRoom(Room& r) {
    const DbResult res =
        db().read(roomQuery(hasCaptionColumn_, QStringLiteral(" Where C.RIndex = ") + QString::number(r.roomIndex)));
    if (!res.isEmpty()) {
        storedRoomInto(r, res.rows.first());
        stored_->keep(r);
    }
    return r.actionCode;
}

// Brings a room back to its stored state, first from the database and, if that read throws, from
// the copy in stored_. The tile is repainted either way.
void RoomList::restoreRoom(Room& r) {
    try {
        reloadRoom(r);
        settingsStore_->reloadCounters();
    } catch (const std::exception& e) {
        fprintf(stderr, "room %d could not be read back after a failed event: %s\n", r.roomIndex, e.what());
        // Only the fallback reports changed counters here, because reloadCounters notifies the
        // observer itself.
        if (stored_->putBack(r, *settingsRecord)) observer().countersChanged();
    }
    r.view().repaintTile();
    r.view().setInformationBlinking(r.deferred > 0);
}

void RoomList::reloadAllRooms() {
    for (const auto& room : rooms_) {
        restoreRoom(*room);
        room->view().repaintDoor();
    }
}

void RoomList::checkRoomAsSeen(Room& r) {
    // A controller's frame is applied to the room as it is: only the
    // operator decides on what was seen.
    if (!eventTimes_.empty()) return;
    RoomGuard* guard = RoomGuard::of(r);
    // The check applies only inside the innermost running event, and only when that event belongs
    // to this room, since its transaction is the one that takes the lock.
    if (!guard || events_.empty() || events_.back()->room != &r) return;
    Transaction& tx = *events_.back()->tx;
    const QString rIndex = QString::number(r.roomIndex);
    RoomState now;
    try {
        // The lock first: another desk's change of this room either is
        // committed already (and read below) or waits until this event ends.
        tx.exec(QStringLiteral("Select RIndex From RStatus Where RIndex = ") + rIndex + QStringLiteral(" With Lock"));
        const DbResult res = tx.exec(roomQuery(hasCaptionColumn_, QStringLiteral(" Where C.RIndex = ") + rIndex));
        // The row is read into a scratch room, so the comparison leaves the live room untouched
        // even when it is refused.
        Room stored(r.roomIndex, this);
        if (!res.isEmpty()) storedRoomInto(stored, res.rows.first());
        now = RoomState::of(stored);
    } catch (const DbError& e) {
        // Only a lock conflict means that another desk is busy with the room; other database
        // errors go on to the caller unchanged.
        if (!isLockConflict(e)) throw;
        logSilentFailure(QStringLiteral("lock of room ") + rIndex, e);
        guard->refused_ = true;
        throw RoomChanged(roomBusyElsewhereText(r.roomNumber));
    }
    if (statesMatch(guard->seen_, now, guard->match_)) return;
    guard->refused_ = true;
    throw RoomChanged(roomChangedText(r.roomNumber, guard->seen_, now));
}

// Moves the guard's reference state forward after the window's own write, so the next
// checkRoomAsSeen does not take that write for a foreign change.
void RoomList::seenAsWritten(Room& r) {
    if (!eventTimes_.empty()) return; // a frame's change is news to the open window, not its own
    if (RoomGuard* guard = RoomGuard::of(r)) guard->seen_ = RoomState::of(r);
}

bool RoomList::inRoomEvent(const Room& r) const {
    for (const auto& e : events_)
        if (e->room == &r) return true;
    return false;
}

void RoomList::freeRooms() {
    // The observer is told while the rooms still exist, so it can let go of them before they are
    // destroyed.
    if (!rooms_.empty()) observer().roomsFreeing();
    while (!rooms_.empty()) rooms_.pop_back(); // last to first
    stored_->forget();
}

// Only the values are used, so the pairs must follow the column list: Num, RIndex, Signal, RLeft,
// Top, RType. The first is quoted as text; the others go into the statement as they stand.
void RoomList::insertRoomConfig(const QStringList& pairs) {
    if (pairs.isEmpty()) return;
    auto valueOf = [](const QString& p) { return p.mid(p.indexOf(u'=') + 1); };
    QString sql = QStringLiteral("Insert Into RConfig(Num, RIndex, Signal, RLeft, Top, RType)  Values( ") +
                  sqlText(valueOf(pairs.first()));
    for (int i = 1; i < pairs.size(); ++i) sql += QStringLiteral("\n,") + valueOf(pairs[i]);
    sql += QStringLiteral("\n)");
    tryWrite(sql);
}

void RoomList::updateRoomConfig(const QStringList& pairs) {
    // Starting with Net=0 lets each pair be appended with a leading comma. "RIndex=5" and "Top=20"
    // become Net=0, RIndex=5, Top=20 Where RIndex = 5.
    QString sql = QStringLiteral("Update RConfig Set Net=0 ");
    QString rIndex;
    for (const QString& p : pairs) {
        const qsizetype eq = p.indexOf(u'=');
        const QString name = p.left(eq), value = p.mid(eq + 1);
        sql += QStringLiteral("\n,") + name + u'=' + value;
        // The RIndex pair also selects the row, so it must be among the pairs, and a room cannot
        // be renumbered this way.
        if (name.compare(QLatin1String("RIndex"), Qt::CaseInsensitive) == 0) rIndex = value;
    }
    sql += QStringLiteral("\n Where RIndex = ") + rIndex;
    tryWrite(sql);
}

void RoomList::setRoomConfigField(const QString& column, const QString& value, int rIndex) {
    tryWrite(QStringLiteral("Update RConfig Set ") + column + u'=' + value + QStringLiteral(" Where RIndex = ") +
             QString::number(rIndex));
}

// Starts a room at 20000 for Rest and 40000 for Sleep; WRest and WSleep are not named and take the
// table's defaults.
void RoomList::insertRoomRates(int rIndex) {
    tryWrite(QStringLiteral("Insert Into RMoney(RIndex, Rest, Sleep) Values( ") + QString::number(rIndex) +
             QStringLiteral(", 20000, 40000 )"));
}

void RoomList::updateRoomRates(int rIndex, int rest, int wRest, int sleep, int wSleep) {
    tryWrite(QStringLiteral("Update RMoney Set Rest=") + QString::number(rest) + QStringLiteral(", WRest=") +
             QString::number(wRest) + QStringLiteral(", Sleep=") + QString::number(sleep) + QStringLiteral(", WSleep=") +
             QString::number(wSleep) + QStringLiteral(" Where RIndex =") + QString::number(rIndex));
}

void RoomList::setViewOption(int n) {
    settingsRecord->viewOption = n;
    settingsStore_->set(QStringLiteral("ViewOpt"), QString::number(n));
    for (auto& r : rooms_) r->view().repaintInformation();
}

void RoomList::filterRooms(int kind) {
    for (auto& r : rooms_) {
        const RoomStatus s = r->statusCode;
        bool shown;
        switch (kind) {
        case 0: shown = true; break;
        case 1: shown = s < RoomStatus::DayUse; break;
        case 4: shown = s == RoomStatus::DayUse; break;
        case 5: shown = s == RoomStatus::Overnight || s == RoomStatus::LongStay; break;
        case 6: shown = s == RoomStatus::Left || s == RoomStatus::Out; break;
        case 8: shown = s == RoomStatus::Cleaning; break;
        // An unknown kind returns at the first room, before any tile has been shown or hidden.
        default: return;
        }
        r->view().setShown(shown);
    }
}

void RoomList::setVacantRoomsOvernight() {
    for (auto& r : rooms_)
        if (r->statusCode == RoomStatus::Vacant) { r->inTypeCode = StayType::Overnight; r->view().repaintMode(); }
}

void RoomList::setVacantRoomsDayUse() {
    for (auto& r : rooms_)
        if (r->statusCode == RoomStatus::Vacant) { r->inTypeCode = StayType::DayUse; r->view().repaintMode(); }
}

// Undoes the two bulk settings above by giving each vacant room the type autoInType() works out;
// occupied rooms are not touched.
void RoomList::restoreVacantRooms() {
    for (auto& r : rooms_)
        if (r->statusCode == RoomStatus::Vacant) { r->inTypeCode = r->autoInType(); r->view().repaintMode(); }
}
