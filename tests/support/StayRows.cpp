/*
 * Builds one Insert per call from plain values and returns the Seq the database gave the new row,
 * so a test can hang charges and events on the stay it has just added. Both helpers below turn
 * values into SQL text, and count reads a single number back.
 */
#include "support/StayRows.h"
#include "core/base/SqlLiterals.h"
#include "core/db/Database.h"

namespace {
// An unset time becomes SQL null: a stay with only its entry time given has null in OutTime,
// CleanTime and FinishTime.
QString stamp(DateTime t) { return t.isSet() ? sqlDateTime(t) : QStringLiteral("null"); }
QString num(qint64 n) { return QString::number(n); }
}

// The values must follow the order of the column list. EmpSeq is fixed at 0, and Net is 1 for a
// hidden stay and null, not 0, for others.
int StayRows::addStay(Database& db, const StaySpec& s) {
    return db
        .writeReturning(QStringLiteral("Insert Into Enter(RIndex, InType, InTime, OutTime, CleanTime, FinishTime, InMoney, "
                                       "AddMoney, CashType, Member, EmpSeq, Man, Woman, CarNum, Memo, Net) Values(") +
                        num(s.rIndex) + u',' + num(s.inType) + u',' + stamp(s.in) + u',' + stamp(s.out) + u',' +
                        stamp(s.clean) + u',' + stamp(s.finish) + u',' + num(s.inMoney) + u',' + num(s.addMoney) + u',' +
                        num(s.cashType) + u',' + num(s.member) + QStringLiteral(", 0, ") + num(s.man) + u',' +
                        num(s.woman) + u',' + sqlText(s.carNum) + u',' + sqlText(s.memo) + u',' +
                        (s.hidden ? QStringLiteral("1") : QStringLiteral("null")) + QStringLiteral(") Returning Seq"))
        .value(0, 0)
        .toInt();
}

// eSeq is the number addStay returned. Qty is fixed at 1, so cost is the amount of the whole row.
int StayRows::addCharge(Database& db, int eSeq, int gSeq, int cost, DateTime at, int cashType, bool hidden) {
    return db
        .writeReturning(QStringLiteral("Insert Into Cash(ESeq, GSeq, Cost, Qty, CashType, ATime, Net) Values(") + num(eSeq) +
                        u',' + num(gSeq) + u',' + num(cost) + QStringLiteral(", 1, ") + num(cashType) + u',' + stamp(at) +
                        u',' + (hidden ? QStringLiteral("1") : QStringLiteral("null")) + QStringLiteral(") Returning Seq"))
        .value(0, 0)
        .toInt();
}

// Takes the stay and the room separately and does not check that they belong together.
int StayRows::addEvent(Database& db, int eSeq, int rIndex, int action, DateTime at, int comm, bool hidden) {
    return db
        .writeReturning(QStringLiteral("Insert Into Room(ESeq, RIndex, RAction, Comm, ATime, Net) Values(") + num(eSeq) +
                        u',' + num(rIndex) + u',' + num(action) + u',' + num(comm) + u',' + stamp(at) + u',' +
                        (hidden ? QStringLiteral("1") : QStringLiteral("null")) + QStringLiteral(") Returning Seq"))
        .value(0, 0)
        .toInt();
}

// Reads the first column of the first row; a query without rows counts as 0.
int StayRows::count(Database& db, const QString& sql) {
    const DbResult r = db.read(sql);
    return r.isEmpty() ? 0 : r.value(0, 0).toInt();
}
