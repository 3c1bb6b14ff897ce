// Stay, status and event records: every change of a room is written at once,
// each write in its own transaction; status writes then tell the relay.
#include "core/rooms/Room.h"
#include "core/base/SqlLiterals.h"
#include "core/rooms/RoomList.h"
#include "core/rooms/RoomChangeNotice.h"
#include "core/rooms/RoomEvent.h"

namespace {
// The leading number tells which write failed: 001 the insert of a stay, 002 the door status, 003
// the change of a stay.
const QString Error001 = QStringLiteral("001: [인서트 엔터] 함수 에러,  000-000-0000 로 문의 바랍니다.");
const QString Error002 = QStringLiteral("002:[도어스테이트] 함수 에러,  000-000-0000 로 문의 바랍니다.");
const QString Error003 = QStringLiteral("003: [체인지 엔터] 함수 에러,  000-000-0000 로 문의 바랍니다.");
QString n(int64_t v) { return QString::number(v); }
}

// Inside an event the notice waits with the innermost event, so the relay does not hear of a
// change that may still be rolled back.
void RoomList::notifyRelay(int rIndex) {
    if (!events_.empty()) events_.back()->notices.push_back(rIndex); // told once committed
    else RoomChangeNotice::send(rIndex);
}

int RoomList::insertStay(const Room& r) {
    // The new number comes back from the insert itself: a Max(Seq) read could
    // pick up another workstation's stay.
    const QString sql =
        QStringLiteral("Insert Into Enter(RINDEX, INTYPE, INTIME, INMONEY, CASHTYPE,  MEMBER, EMPSEQ, MAN, WOMAN, CARNUM, MEMO) Values(") +
        n(r.roomIndex) + u',' + n(storedCode(r.inTypeCode)) + u',' + sqlDateTime(r.checkInTime) + u',' + n(r.prepaid) + u',' + n(storedCode(r.paymentType)) +
        u',' + n(r.customerSeq) + u',' + n(0) + u',' + n(r.maleGuests) + u',' + n(r.femaleGuests) + u',' + sqlText(r.carNumber) + u',' +
        sqlText(r.memoText) + QStringLiteral(") Returning Seq");
    try {
        // Thrown as DbError so that an event that has failed before ends in the same handler as a
        // failed insert. The insert must not run in such an event.
        if (!events_.empty() && events_.back()->failed) throw DbError(QStringLiteral("room event failed before"));
        // Within an event the insert uses the event's transaction, so the stay is undone together
        // with the rest if the event is rolled back.
        const DbResult res = events_.empty() ? db().writeReturning(sql) : events_.back()->tx->exec(sql);
        // Stay numbers start above 0; an empty result or a lower number counts as a failed insert.
        if (res.isEmpty() || res.value(0, 0).toInt() <= 0) throw DbError(QStringLiteral("no stay number returned"));
        return res.value(0, 0).toInt();
    } catch (const DbError& e) {
        logSilentFailure(sql, e);
        // The caller gets RecordError instead of EventAborted, so the event has to be marked here;
        // otherwise its later writes would still go ahead.
        if (!events_.empty()) events_.back()->failed = true;
        throw RecordError(Error001);
    }
}

// Writes the details that can change during a stay and leaves RINDEX and INTIME alone. The row is
// found by staySeq, which must therefore be set already.
void RoomList::updateStay(const Room& r) {
    const QString sql = QStringLiteral("Update Enter Set InType=") + n(storedCode(r.inTypeCode)) + QStringLiteral(", InMoney=") +
                        n(r.prepaid) + QStringLiteral(", CashType=") + n(storedCode(r.paymentType)) + QStringLiteral(", Member=") +
                        n(r.customerSeq) + QStringLiteral(", CarNum=") + sqlText(r.carNumber) + QStringLiteral(", Man=") +
                        n(r.maleGuests) + QStringLiteral(", Woman=") + n(r.femaleGuests) + QStringLiteral(", Memo=") +
                        sqlText(r.memoText) + QStringLiteral(" Where Seq=") + n(r.staySeq);
    // writeOrFail returns false inside an event too, where tryWrite would throw EventAborted, so
    // the operator sees message 003 in both cases.
    if (!writeOrFail(sql)) throw RecordError(Error003);
}

// InType takes the action code here, replacing the stay type that insertStay wrote. FinishTime
// comes from statusTime, so the room must already carry its new action and status time, and still
// the old staySeq.
void RoomList::closeStay(const Room& r) {
    tryWrite(QStringLiteral("Update Enter Set InType=") + n(storedCode(r.actionCode)) + QStringLiteral(", FinishTime=") +
             sqlDateTime(r.statusTime) + QStringLiteral(" Where Seq = ") + n(r.staySeq));
}

// Column and value go into the statement as they are: a text value must come as a finished SQL
// literal, quotes included.
void RoomList::setStayColumn(const QString& column, const QString& value, int eSeq) {
    tryWrite(QStringLiteral("Update Enter Set ") + column + u'=' + value + QStringLiteral(" Where Seq = ") + n(eSeq));
}

// Gives a new room its starting row. The time is the clock's, not that of a controller frame being
// applied, and no relay notice follows.
void RoomList::insertRoomStatus(int rIndex) {
    tryWrite(QStringLiteral("Insert Into RStatus(RIndex, Status, Intype, DoorClose, STime, Comm ) Values( ") + n(rIndex) +
             QStringLiteral(", 1, 1, 1, ") + sqlDateTime(Clock::now()) + QStringLiteral(", 2)"));
}

// Each bit adds its column, and Money adds three. With StatusColumns::Door, a room with index 7
// and doorClosed 1 gets "Update RStatus Set DoorClose=1, Comm=.., RAction=.. Where RIndex=7". The
// fields of the room must be set before the call. Inside an event a failure throws EventAborted
// instead of returning false.
bool RoomList::writeStatus(const Room& r, unsigned columns) {
    QStringList set;
    if (columns & StatusColumn::Status) set << QStringLiteral("Status=") + n(storedCode(r.statusCode));
    if (columns & StatusColumn::InType) set << QStringLiteral("InType=") + n(storedCode(r.inTypeCode));
    if (columns & StatusColumn::DoorClose) set << QStringLiteral("DoorClose=") + n(r.doorClosed);
    if (columns & StatusColumn::InTime) set << QStringLiteral("InTime=") + sqlDateTime(r.checkInTime);
    if (columns & StatusColumn::STime) set << QStringLiteral("STime=") + sqlDateTime(r.statusTime);
    if (columns & StatusColumn::ATime) set << QStringLiteral("ATime=") + sqlDateTime(r.actionTime);
    if (columns & StatusColumn::Comm) set << QStringLiteral("Comm=") + n(storedCode(r.origin));
    if (columns & StatusColumn::ESeq) set << QStringLiteral("ESeq=") + n(r.staySeq);
    if (columns & StatusColumn::RAction) set << QStringLiteral("RAction=") + n(storedCode(r.actionCode));
    if (columns & StatusColumn::Money)
        set << QStringLiteral("TotalMoney=") + n(r.totalAmount) << QStringLiteral("OutMoney=") + n(r.deferred)
            << QStringLiteral("InMoney=") + n(r.prepaid);
    // No known bit set means nothing to write: it counts as success, and no notice is sent, since
    // an Update with an empty Set would be invalid SQL.
    if (set.isEmpty()) return true;
    if (!tryWrite(QStringLiteral("Update RStatus Set ") + set.join(QStringLiteral(", ")) + QStringLiteral(" Where RIndex=") +
                  n(r.roomIndex)))
        return false;
    notifyRelay(r.roomIndex);
    return true;
}

// A failed write shows up as false outside an event and as EventAborted inside one; both become
// message 002. Swallowing the exception does not rescue the event, which stays marked as failed.
void RoomList::writeDoor(const Room& r) {
    bool written = false;
    try {
        written = writeStatus(r, StatusColumns::Door);
    } catch (const EventAborted&) {
    }
    if (!written) throw RecordError(Error002);
}

// The index arrives as text and goes into the SQL unchanged; it is turned into a number only for
// the notice. The value must be a finished SQL literal, as in setStayColumn.
void RoomList::setStatusColumn(const QString& column, const QString& value, const QString& rIndex) {
    if (tryWrite(QStringLiteral("Update RStatus Set ") + column + u'=' + value + QStringLiteral(" Where RIndex = ") + rIndex))
        notifyRelay(rIndex.trimmed().toInt());
}

// Leaves InMoney untouched, unlike the Money bit of writeStatus, which writes all three amounts.
void RoomList::writeRoomMoney(int totalMoney, int outMoney, int rIndex) {
    if (tryWrite(QStringLiteral("Update RStatus Set TotalMoney=") + n(totalMoney) + QStringLiteral(", OutMoney=") +
                 n(outMoney) + QStringLiteral(" Where RIndex=") + n(rIndex)))
        notifyRelay(rIndex);
}

// Refreshes the status fields and the amounts but not staySeq, which the query does not select. An
// index without a room in the list gives RoomAction::None.
RoomAction RoomList::reloadRoomStatus(int rIndex) {
    const DbResult res = db().read(
        QStringLiteral("Select Status, InType, DoorClose, InTime, STime, ATime, Comm, RAction, ToTalMoney, OutMoney, "
                       "InMoney From RStatus Where RIndex = ") + n(rIndex));
    Room* r = roomByIndex(rIndex);
    if (!r) return RoomAction::None;
    // A room without a status row gets a blank row of 11 values, one for each selected column, so
    // that the reads up to row[10] stay in range.
    const DbRow row = res.isEmpty() ? DbRow(11) : res.rows.first();
    copyStatusColumns(*r, row, 0);
    // copyStatusColumns takes columns 0 to 6; the action and the amounts follow from 7 on. A
    // change to the Select list has to move these numbers too.
    r->actionCode = RoomAction(row[7].toInt());
    r->totalAmount = row[8].toInt();
    r->deferred = row[9].toInt();
    r->prepaid = row[10].toInt();
    return r->actionCode;
}

// Reads seven columns in a row, so a query must select them in exactly this order, and v must
// reach at least to first + 6.
void RoomList::copyStatusColumns(Room& r, const DbRow& v, int first) {
    r.statusCode = RoomStatus(v[first].toInt());
    r.inTypeCode = StayType(v[first + 1].toInt());
    r.doorClosed = v[first + 2].toInt();
    r.checkInTime = v[first + 3].toDateTime();
    r.statusTime = v[first + 4].toDateTime();
    r.actionTime = v[first + 5].toDateTime();
    r.origin = EventOrigin(v[first + 6].toInt());
}

// Records the room's present stay, action and origin, so it has to run after these are set and
// before a following step changes them. The time comes from now(), which is the arrival of the
// controller's frame while one is being applied.
void RoomList::appendRoomEvent(const Room& r) {
    tryWrite(QStringLiteral("Insert Into Room(ESeq, RIndex, RAction, Comm, ATime) Values(") + n(r.staySeq) + u',' +
             n(r.roomIndex) + u',' + n(storedCode(r.actionCode)) + u',' + n(storedCode(r.origin)) + u',' + sqlDateTime(now()) +
             QStringLiteral(" ) "));
}
