// Loading the rooms, their configuration and rates, and the operations on
// all rooms at once.
#include "core/rooms/Room.h"
#include "core/base/SqlLiterals.h"
#include "core/rooms/RoomList.h"
#include "core/rooms/StoredRooms.h"
#include "core/rooms/RoomGuard.h"
#include <QFile>
#include <cstdio>

TRoom* TRoomList::roomByIndex(int rIndex) const {
    return rIndex >= 1 && rIndex <= count() ? rooms_[size_t(rIndex - 1)].get() : nullptr;
}

void TRoomList::LoadDoorImages(int tileHeight) {
    QString size;
    if (tileHeight == 65) size = QStringLiteral("65");
    else if (tileHeight == 90) size = QStringLiteral("80");
    else if (tileHeight >= 100 && tileHeight <= 160 && tileHeight % 10 == 0) size = QStringLiteral("160");
    else return; // other heights keep the pictures as they are
    const QString open = programDir_ + QStringLiteral("images/DoorOpen") + size + QStringLiteral(".bmp");
    const QString close = programDir_ + QStringLiteral("images/DoorClose") + size + QStringLiteral(".bmp");
    for (const QString& file : {open, close}) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly) || f.read(2) != "BM")
            throw std::runtime_error(("door picture missing or unreadable: " + file).toStdString());
    }
    doorOpenImage = open;
    doorCloseImage = close;
}

namespace {
bool stayIsOpenIn(int status) { return (status >= stDayUse && status <= stCleaning) || status == stCleaningOut; }
}

namespace {
// The room's configuration, status, rates and its open stay, as one query.
QString roomQuery(bool withCaption, const QString& where) {
    QString sql = QStringLiteral(
        "Select C.RINDEX, C.NUM, C.SIGNAL, C.RLEFT, C.TOP, C.MEMO,  C.RTYPE, S.STATUS, S.INTYPE, S.DOORCLOSE, S.INTIME, "
        "S.STIME, S.ATIME,  S.COMM, S.ESEQ, M.Sleep, M.Rest, M.WSleep, M.WRest,  e.Man, e.Woman,  e.CarNum, "
        "S.TotalMoney, S.OutMoney, S.InMoney, e.CashType, e.Member, e.Memo, e.FinishTime, e.InType, S.RAction ");
    if (withCaption) sql += QStringLiteral(", C.CAPTION ");
    sql += QStringLiteral(" From rconfig C left outer join rstatus s on(C.rindex=S.rindex) ");
    sql += QStringLiteral(" left outer join rmoney m on(c.rindex=m.rindex) left outer join Enter e on(e.seq=s.eseq) ");
    sql += where + QStringLiteral(" Order By C.RINDEX");
    return sql;
}
}

void TRoomList::copyRoomRow(TRoom& r, const DbRow& v) {
    r.Num = v[1].toText();
    r.Signal = v[2].toInt();
    r.RLeft = v[3].toInt();
    r.Top = v[4].toInt();
    r.Memo = v[5].toText();
    r.RType = v[6].toInt();
    CopyStatusColumns(r, v, 7);
    r.Sleep = v[15].toInt();
    r.Rest = v[16].toInt();
    r.WSleep = v[17].toInt();
    r.WRest = v[18].toInt();
    // Beyond the room's configuration and status, the open stay's own values
    // come back, so that a restart in the middle of a stay loses nothing; a
    // finished stay (finish time, or a closing code) is never taken as open.
    const int stayType = v[29].toInt();
    const bool stayOpen = stayIsOpenIn(r.Status) && v[14].toInt() > 0 && !v[14].isNull() &&
                          !v[28].toDateTime().isSet() && stayType >= itDayUse && stayType <= itLongStay;
    r.ESeq = stayOpen ? v[14].toInt() : 0;
    if (stayOpen) {
        r.Man = v[19].toInt();
        r.Woman = v[20].toInt();
        r.CarNum = v[21].toText();
        r.TotalMoney = v[22].toInt();
        r.OutMoney = v[23].toInt();
        r.InMoney = v[24].toInt();
        r.CashType = uint8_t(v[25].isNull() ? cashPrepaid : v[25].toInt());
        r.Member = v[26].toInt();
        r.Memo = v[27].toText();
    }
    if (hasCaptionColumn_) r.Caption = v[31].toText();
}

void TRoomList::LoadRooms(bool create) {
    const DbResult probe = db().read(QStringLiteral("Select * From RConfig"));
    const int columnCount = probe.isEmpty() ? 0 : int(probe.columns.size());
    hasCaptionColumn_ = columnCount > 9;
    const DbResult res = db().read(roomQuery(hasCaptionColumn_, QString()));

    for (int i = 0; i < res.rows.size(); ++i) {
        const DbRow& v = res.rows[i];
        TRoom* r = nullptr;
        if (create) {
            rooms_.push_back(std::make_unique<TRoom>(v[0].toInt(), this));
            r = rooms_.back().get();
        } else {
            if (i >= count()) break; // never past the rooms that exist
            r = Rooms(i);
        }
        copyRoomRow(*r, v);
        stored_->keep(*r);
        if (create) observer().roomCreated(*r);
        r->view().layOut(Global->RHeight);
    }
}

void TRoomList::storedRoomInto(TRoom& r, const DbRow& row) {
    // What a room holds when no stay is open; an open stay then fills it in.
    r.ESeq = 0;
    r.CarNum.clear();
    r.Man = 1;
    r.Woman = 1;
    r.TotalMoney = r.OutMoney = r.InMoney = 0;
    r.CashType = cashPrepaid;
    r.Member = 0;
    copyRoomRow(r, row);
    r.RAction = uint8_t(row[30].toInt());
}

int TRoomList::ReloadRoom(TRoom& r) {
    const DbResult res =
        db().read(roomQuery(hasCaptionColumn_, QStringLiteral(" Where C.RIndex = ") + QString::number(r.RIndex)));
    if (!res.isEmpty()) {
        storedRoomInto(r, res.rows.first());
        stored_->keep(r);
    }
    return r.RAction;
}

void TRoomList::RestoreRoom(TRoom& r) {
    try {
        ReloadRoom(r);
        ReloadCounters();
    } catch (const std::exception& e) {
        fprintf(stderr, "room %d could not be read back after a failed event: %s\n", r.RIndex, e.what());
        if (stored_->putBack(r, *Global)) observer().countersChanged();
    }
    r.view().repaintTile();
    r.view().setInformationBlinking(r.OutMoney > 0);
}

void TRoomList::ReloadAllRooms() {
    for (const auto& room : rooms_) {
        RestoreRoom(*room);
        room->view().repaintDoor();
    }
}

void TRoomList::CheckRoomAsSeen(TRoom& r) {
    // A controller's frame is applied to the room as it is: only the
    // operator decides on what was seen.
    if (!eventTimes_.empty()) return;
    RoomGuard* guard = RoomGuard::of(r);
    if (!guard || events_.empty() || events_.back()->room != &r) return;
    Transaction& tx = *events_.back()->tx;
    const QString rIndex = QString::number(r.RIndex);
    RoomState now;
    try {
        // The lock first: another desk's change of this room either is
        // committed already (and read below) or waits until this event ends.
        tx.exec(QStringLiteral("Select RIndex From RStatus Where RIndex = ") + rIndex + QStringLiteral(" With Lock"));
        const DbResult res = tx.exec(roomQuery(hasCaptionColumn_, QStringLiteral(" Where C.RIndex = ") + rIndex));
        TRoom stored(r.RIndex, this);
        if (!res.isEmpty()) storedRoomInto(stored, res.rows.first());
        now = RoomState::of(stored);
    } catch (const DbError& e) {
        if (!IsLockConflict(e)) throw;
        LogSilentFailure(QStringLiteral("lock of room ") + rIndex, e);
        guard->refused_ = true;
        throw RoomChanged(RoomBusyElsewhereText(r.Num));
    }
    if (Matches(guard->seen_, now, guard->match_)) return;
    guard->refused_ = true;
    throw RoomChanged(RoomChangedText(r.Num, guard->seen_, now));
}

void TRoomList::SeenAsWritten(TRoom& r) {
    if (!eventTimes_.empty()) return; // a frame's change is news to the open window, not its own
    if (RoomGuard* guard = RoomGuard::of(r)) guard->seen_ = RoomState::of(r);
}

bool TRoomList::inRoomEvent(const TRoom& r) const {
    for (const auto& e : events_)
        if (e->room == &r) return true;
    return false;
}

void TRoomList::FreeRooms() {
    if (!rooms_.empty()) observer().roomsFreeing();
    while (!rooms_.empty()) rooms_.pop_back(); // last to first
    stored_->forget();
}

void TRoomList::InsertRoomConfig(const QStringList& pairs) {
    if (pairs.isEmpty()) return;
    auto valueOf = [](const QString& p) { return p.mid(p.indexOf(u'=') + 1); };
    QString sql = QStringLiteral("Insert Into RConfig(Num, RIndex, Signal, RLeft, Top, RType)  Values( ") +
                  SqlText(valueOf(pairs.first()));
    for (int i = 1; i < pairs.size(); ++i) sql += QStringLiteral("\n,") + valueOf(pairs[i]);
    sql += QStringLiteral("\n)");
    tryWrite(sql);
}

void TRoomList::UpdateRoomConfig(const QStringList& pairs) {
    QString sql = QStringLiteral("Update RConfig Set Net=0 ");
    QString rIndex;
    for (const QString& p : pairs) {
        const qsizetype eq = p.indexOf(u'=');
        const QString name = p.left(eq), value = p.mid(eq + 1);
        sql += QStringLiteral("\n,") + name + u'=' + value;
        if (name.compare(QLatin1String("RIndex"), Qt::CaseInsensitive) == 0) rIndex = value;
    }
    sql += QStringLiteral("\n Where RIndex = ") + rIndex;
    tryWrite(sql);
}

void TRoomList::SetRoomConfigField(const QString& column, const QString& value, int rIndex) {
    tryWrite(QStringLiteral("Update RConfig Set ") + column + u'=' + value + QStringLiteral(" Where RIndex = ") +
             QString::number(rIndex));
}

void TRoomList::InsertRoomRates(int rIndex) {
    tryWrite(QStringLiteral("Insert Into RMoney(RIndex, Rest, Sleep) Values( ") + QString::number(rIndex) +
             QStringLiteral(", 20000, 40000 )"));
}

void TRoomList::UpdateRoomRates(int rIndex, int rest, int wRest, int sleep, int wSleep) {
    tryWrite(QStringLiteral("Update RMoney Set Rest=") + QString::number(rest) + QStringLiteral(", WRest=") +
             QString::number(wRest) + QStringLiteral(", Sleep=") + QString::number(sleep) + QStringLiteral(", WSleep=") +
             QString::number(wSleep) + QStringLiteral(" Where RIndex =") + QString::number(rIndex));
}

void TRoomList::SetViewOption(int n) {
    Global->ViewOpt = n;
    SetSetting(QStringLiteral("ViewOpt"), QString::number(n));
    for (auto& r : rooms_) r->view().repaintInformation();
}

void TRoomList::FilterRooms(int kind) {
    for (auto& r : rooms_) {
        const int s = r->Status;
        bool shown;
        switch (kind) {
        case 0: shown = true; break;
        case 1: shown = s < stDayUse; break;
        case 4: shown = s == stDayUse; break;
        case 5: shown = s == stOvernight || s == stLongStay; break;
        case 6: shown = s == stLeft || s == stOut; break;
        case 8: shown = s == stCleaning; break;
        default: return;
        }
        r->view().setShown(shown);
    }
}

void TRoomList::SetVacantRoomsOvernight() {
    for (auto& r : rooms_)
        if (r->Status == stVacant) { r->InType = itOvernight; r->view().repaintMode(); }
}

void TRoomList::SetVacantRoomsDayUse() {
    for (auto& r : rooms_)
        if (r->Status == stVacant) { r->InType = itDayUse; r->view().repaintMode(); }
}

void TRoomList::RestoreVacantRooms() {
    for (auto& r : rooms_)
        if (r->Status == stVacant) { r->InType = uint8_t(r->AutoInType()); r->view().repaintMode(); }
}
