/*
 * Builds a room list on a fresh database under a fixed clock and lets a test force a room into a
 * chosen state. Configuration, status and rate rows are written first and loaded afterwards, so
 * what the list holds in memory comes from the database. putInStatus takes the same path later: it
 * writes rows, reloads, then clears what the reload does not settle.
 */
#include "support/RoomFixture.h"
#include "core/base/SqlLiterals.h"
#include "core/startup/StartupLoading.h"

RoomFixture::RoomFixture(int rooms, DateTime now) {
    Clock::set(now);
    list = std::make_unique<RoomList>(QString(), fresh.dir());
    list->setObserver(&observer);
    list->settingsStore().set(QStringLiteral("RCount"), QString::number(rooms));
    for (int i = 1; i <= rooms; ++i) {
        // Room 1 becomes number 101 with signal 129 at left 130, room 2 number 102 with signal 130
        // at left 260.
        list->insertRoomConfig({QStringLiteral("Num=") + QString::number(100 + i), QStringLiteral("RIndex=") + QString::number(i),
                                QStringLiteral("Signal=") + QString::number(128 + i), QStringLiteral("RLeft=") + QString::number(i * 130),
                                QStringLiteral("Top=10"), QStringLiteral("RType=1")});
        list->insertRoomStatus(i);
        list->insertRoomRates(i);
        list->updateRoomRates(i, 20000, 25000, 40000, 50000);
    }
    loadForStartup(*list, true);
}

RoomFixture::~RoomFixture() {
    // The list goes first, while the observer it was given and the fixture's clock still stand.
    // Left to member order, the observer would be destroyed before the list.
    list.reset();
    Clock::reset();
}

int RoomFixture::scalar(const QString& sql) {
    const DbResult r = list->db().read(sql);
    return r.isEmpty() ? 0 : r.value(0, 0).toInt();
}

void RoomFixture::putInStatus(int rIndex, RoomStatus roomStatus, StayType stayType, int outMoney) {
    const int status = storedCode(roomStatus), inType = storedCode(stayType);
    // The range test relies on the order of the enum values; CleaningOut lies outside that range
    // and is named apart.
    const bool open = (roomStatus >= RoomStatus::DayUse && roomStatus <= RoomStatus::Cleaning) || roomStatus == RoomStatus::CleaningOut;
    int eSeq = 0;
    const QString now = sqlDateTime(Clock::now().addSecs(-3600));
    if (open) {
        eSeq = list->db()
                   .writeReturning(QStringLiteral("Insert Into Enter(RIndex, InType, InTime, InMoney, CashType, Member, "
                                                  "EmpSeq, Man, Woman, CarNum, Memo) Values(") +
                                   QString::number(rIndex) + u',' + QString::number(inType) + u',' + now +
                                   QStringLiteral(", 20000, 1, 0, 0, 1, 1, '', '') Returning Seq"))
                   .value(0, 0)
                   .toInt();
    }
    // Without an open stay InTime is null and ESeq stays 0, but STime is set either way, one hour
    // before the fixture's clock.
    list->db().write(QStringLiteral("Update RStatus Set Status=") + QString::number(status) + QStringLiteral(", InType=") +
                     QString::number(inType) + QStringLiteral(", InTime=") + (open ? now : QStringLiteral("null")) +
                     QStringLiteral(", STime=") + now + QStringLiteral(", ESeq=") + QString::number(eSeq) +
                     QStringLiteral(", RAction=0, TotalMoney=0, OutMoney=") + QString::number(outMoney) +
                     QStringLiteral(", InMoney=20000, DoorClose=1 Where RIndex=") + QString::number(rIndex));
    reload();
    // As after a restart: what lives only in memory starts at 0.
    room(rIndex).actionCode = RoomAction::None;
    room(rIndex).lastSignal = 0;
}
