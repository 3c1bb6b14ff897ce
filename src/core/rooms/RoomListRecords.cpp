// Stay, status and event records: every change of a room is written at once,
// each write in its own transaction; status writes then tell the relay.
#include "core/rooms/Room.h"
#include "core/base/SqlLiterals.h"
#include "core/rooms/RoomList.h"
#include "core/rooms/RoomChangeNotice.h"
#include "core/rooms/RoomEvent.h"

namespace {
const QString Error001 = QStringLiteral("001: [인서트 엔터] 함수 에러,  000-000-0000 로 문의 바랍니다.");
const QString Error002 = QStringLiteral("002:[도어스테이트] 함수 에러,  000-000-0000 로 문의 바랍니다.");
const QString Error003 = QStringLiteral("003: [체인지 엔터] 함수 에러,  000-000-0000 로 문의 바랍니다.");
QString n(int64_t v) { return QString::number(v); }
}

void TRoomList::notifyRelay(int rIndex) {
    if (!events_.empty()) events_.back()->notices.push_back(rIndex); // told once committed
    else RoomChangeNotice::send(rIndex);
}

int TRoomList::InsertStay(const TRoom& r) {
    // The new number comes back from the insert itself: a Max(Seq) read could
    // pick up another workstation's stay.
    const QString sql =
        QStringLiteral("Insert Into Enter(RINDEX, INTYPE, INTIME, INMONEY, CASHTYPE,  MEMBER, EMPSEQ, MAN, WOMAN, CARNUM, MEMO) Values(") +
        n(r.RIndex) + u',' + n(r.InType) + u',' + SqlDateTime(r.InTime) + u',' + n(r.InMoney) + u',' + n(r.CashType) +
        u',' + n(r.Member) + u',' + n(0) + u',' + n(r.Man) + u',' + n(r.Woman) + u',' + SqlText(r.CarNum) + u',' +
        SqlText(r.Memo) + QStringLiteral(") Returning Seq");
    try {
        if (!events_.empty() && events_.back()->failed) throw DbError(QStringLiteral("room event failed before"));
        const DbResult res = events_.empty() ? db().writeReturning(sql) : events_.back()->tx->exec(sql);
        if (res.isEmpty() || res.value(0, 0).toInt() <= 0) throw DbError(QStringLiteral("no stay number returned"));
        return res.value(0, 0).toInt();
    } catch (const DbError& e) {
        LogSilentFailure(sql, e);
        if (!events_.empty()) events_.back()->failed = true;
        throw RecordError(Error001);
    }
}

void TRoomList::UpdateStay(const TRoom& r) {
    const QString sql = QStringLiteral("Update Enter Set InType=") + n(r.InType) + QStringLiteral(", InMoney=") +
                        n(r.InMoney) + QStringLiteral(", CashType=") + n(r.CashType) + QStringLiteral(", Member=") +
                        n(r.Member) + QStringLiteral(", CarNum=") + SqlText(r.CarNum) + QStringLiteral(", Man=") +
                        n(r.Man) + QStringLiteral(", Woman=") + n(r.Woman) + QStringLiteral(", Memo=") +
                        SqlText(r.Memo) + QStringLiteral(" Where Seq=") + n(r.ESeq);
    if (!writeOrFail(sql)) throw RecordError(Error003);
}

void TRoomList::CloseStay(const TRoom& r) {
    tryWrite(QStringLiteral("Update Enter Set InType=") + n(r.RAction) + QStringLiteral(", FinishTime=") +
             SqlDateTime(r.STime) + QStringLiteral(" Where Seq = ") + n(r.ESeq));
}

void TRoomList::SetStayColumn(const QString& column, const QString& value, int eSeq) {
    tryWrite(QStringLiteral("Update Enter Set ") + column + u'=' + value + QStringLiteral(" Where Seq = ") + n(eSeq));
}

void TRoomList::InsertRoomStatus(int rIndex) {
    tryWrite(QStringLiteral("Insert Into RStatus(RIndex, Status, Intype, DoorClose, STime, Comm ) Values( ") + n(rIndex) +
             QStringLiteral(", 1, 1, 1, ") + SqlDateTime(Clock::now()) + QStringLiteral(", 2)"));
}

bool TRoomList::WriteStatus(const TRoom& r, unsigned columns) {
    QStringList set;
    if (columns & StatusColumn::Status) set << QStringLiteral("Status=") + n(r.Status);
    if (columns & StatusColumn::InType) set << QStringLiteral("InType=") + n(r.InType);
    if (columns & StatusColumn::DoorClose) set << QStringLiteral("DoorClose=") + n(r.DoorClose);
    if (columns & StatusColumn::InTime) set << QStringLiteral("InTime=") + SqlDateTime(r.InTime);
    if (columns & StatusColumn::STime) set << QStringLiteral("STime=") + SqlDateTime(r.STime);
    if (columns & StatusColumn::ATime) set << QStringLiteral("ATime=") + SqlDateTime(r.ATime);
    if (columns & StatusColumn::Comm) set << QStringLiteral("Comm=") + n(r.Comm);
    if (columns & StatusColumn::ESeq) set << QStringLiteral("ESeq=") + n(r.ESeq);
    if (columns & StatusColumn::RAction) set << QStringLiteral("RAction=") + n(r.RAction);
    if (columns & StatusColumn::Money)
        set << QStringLiteral("TotalMoney=") + n(r.TotalMoney) << QStringLiteral("OutMoney=") + n(r.OutMoney)
            << QStringLiteral("InMoney=") + n(r.InMoney);
    if (set.isEmpty()) return true;
    if (!tryWrite(QStringLiteral("Update RStatus Set ") + set.join(QStringLiteral(", ")) + QStringLiteral(" Where RIndex=") +
                  n(r.RIndex)))
        return false;
    notifyRelay(r.RIndex);
    return true;
}

void TRoomList::WriteDoor(const TRoom& r) {
    bool written = false;
    try {
        written = WriteStatus(r, StatusColumns::Door);
    } catch (const EventAborted&) {
    }
    if (!written) throw RecordError(Error002);
}

void TRoomList::SetStatusColumn(const QString& column, const QString& value, const QString& rIndex) {
    if (tryWrite(QStringLiteral("Update RStatus Set ") + column + u'=' + value + QStringLiteral(" Where RIndex = ") + rIndex))
        notifyRelay(rIndex.trimmed().toInt());
}

void TRoomList::WriteRoomMoney(int totalMoney, int outMoney, int rIndex) {
    if (tryWrite(QStringLiteral("Update RStatus Set TotalMoney=") + n(totalMoney) + QStringLiteral(", OutMoney=") +
                 n(outMoney) + QStringLiteral(" Where RIndex=") + n(rIndex)))
        notifyRelay(rIndex);
}

int TRoomList::ReloadRoomStatus(int rIndex) {
    const DbResult res = db().read(
        QStringLiteral("Select Status, InType, DoorClose, InTime, STime, ATime, Comm, RAction, ToTalMoney, OutMoney, "
                       "InMoney From RStatus Where RIndex = ") + n(rIndex));
    TRoom* r = roomByIndex(rIndex);
    if (!r) return 0;
    const DbRow row = res.isEmpty() ? DbRow(11) : res.rows.first();
    CopyStatusColumns(*r, row, 0);
    r->RAction = uint8_t(row[7].toInt());
    r->TotalMoney = row[8].toInt();
    r->OutMoney = row[9].toInt();
    r->InMoney = row[10].toInt();
    return r->RAction;
}

void TRoomList::CopyStatusColumns(TRoom& r, const DbRow& v, int first) {
    r.Status = uint8_t(v[first].toInt());
    r.InType = uint8_t(v[first + 1].toInt());
    r.DoorClose = v[first + 2].toInt();
    r.InTime = v[first + 3].toDateTime();
    r.STime = v[first + 4].toDateTime();
    r.ATime = v[first + 5].toDateTime();
    r.Comm = uint8_t(v[first + 6].toInt());
}

void TRoomList::AppendRoomEvent(const TRoom& r) {
    tryWrite(QStringLiteral("Insert Into Room(ESeq, RIndex, RAction, Comm, ATime) Values(") + n(r.ESeq) + u',' +
             n(r.RIndex) + u',' + n(r.RAction) + u',' + n(r.Comm) + u',' + SqlDateTime(now()) +
             QStringLiteral(" ) "));
}

int TRoomList::CountReservations(int rIndex, TDateTime day) {
    const QString d = SqlDate(day);
    const DbResult res = db().read(QStringLiteral("Select Count(*) From KReserve Where (RIndex = ") + n(rIndex) +
                                   QStringLiteral(" ) and (SDate <= ") + d + QStringLiteral(") and ( EDate >= ") + d +
                                   QStringLiteral(" )"));
    return res.isEmpty() ? 0 : res.value(0, 0).toInt();
}

std::pair<TDateTime, TDateTime> TRoomList::CoveringReservation(int rIndex, TDateTime day) {
    const QString d = SqlDate(day);
    const DbResult res = db().read(QStringLiteral("Select SDate, EDate From KReserve Where (RIndex = ") + n(rIndex) +
                                   QStringLiteral(") and (SDate <= ") + d + QStringLiteral(") and (EDate >= ") + d +
                                   QStringLiteral(")"));
    if (res.isEmpty()) return {};
    return {res.value(0, 0).toDateTime(), res.value(0, 1).toDateTime()};
}

void TRoomList::DeleteReservations(int rIndex, TDateTime day) {
    const QString d = SqlDate(day);
    tryWrite(QStringLiteral("Delete From KReserve  Where (RIndex = ") + n(rIndex) + QStringLiteral(") and (SDate <= ") +
             d + QStringLiteral(") and (EDate >= ") + d + QStringLiteral(" ) "));
}
