// innboard_bench: the cost of one room event end to end (a check-in through
// Room on a real embedded database with forced writes) against the same
// statements in the same transactions run straight through the database
// wrapper. The last line is meant to be compared from run to run:
//   room event: X ms, raw: Y ms, ratio: Z
#include "core/rooms/Room.h"
#include "core/db/DemoBoard.h"
#include "core/base/SqlLiterals.h"
#include "core/settings/LocalSettings.h"
#include "core/rooms/RoomList.h"
#include "core/db/Schema.h"
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {
using Clk = std::chrono::steady_clock;
constexpr int Rooms = 20; // the sample board's

double ms(Clk::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void vacate(Room& r) {
    r.statusCode = RoomStatus::Vacant;
    r.inTypeCode = StayType::DayUse;
    r.prepaid = r.totalAmount = r.deferred = 0;
    r.staySeq = 0;
}

double roomEvent(RoomList& list, int i) {
    Room& r = *list.roomAt(i % Rooms);
    vacate(r);
    const auto t0 = Clk::now();
    r.handleSignal(SignalValue::GuestPresent);
    return ms(Clk::now() - t0);
}

double rawEvent(Database& db, int i) {
    const int room = i % Rooms + 1;
    const QString now = sqlDateTime(Clock::now());
    const auto t0 = Clk::now();
    const int seq = db.writeReturning(QStringLiteral("Insert Into Enter(RINDEX, INTYPE, INTIME, INMONEY, CASHTYPE,  MEMBER, EMPSEQ, MAN, WOMAN, CARNUM, MEMO) Values(") +
                                      QString::number(room) + QStringLiteral(",1,") + now + QStringLiteral(",20000,1,0,0,1,1,'','') Returning Seq"))
                        .value(0, 0).toInt();
    db.write(QStringLiteral("Update RStatus Set Status=4, InType=1, InTime=") + now + QStringLiteral(", STime=") + now +
             QStringLiteral(", Comm=2, ESeq=") + QString::number(seq) +
             QStringLiteral(", RAction=1, TotalMoney=20000, OutMoney=0, InMoney=20000 Where RIndex=") + QString::number(room));
    db.write(QStringLiteral("Insert Into Room(ESeq, RIndex, RAction, Comm, ATime) Values(") + QString::number(seq) + u',' +
             QString::number(room) + QStringLiteral(",1,2,") + now + QStringLiteral(" ) "));
    return ms(Clk::now() - t0);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int events = argc > 1 ? std::max(10, atoi(argv[1])) : 300;
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("data"));
    const QString file = dir.filePath(QStringLiteral("data/innboard.gdb"));
    createInstallation(file, LocalSettings::databaseUser(), LocalSettings::databasePassword(), true);

    RoomList list(QString(), dir.path() + u'/');
    writeDemoBoard(list.db()); // the sample board: 20 rooms, default rates
    list.settingsStore().load();
    list.loadRooms(true);
    Database& raw = list.db(); // the same connection: only the room layer differs

    for (int i = 0; i < 20; ++i) { roomEvent(list, i); rawEvent(raw, i); } // warm-up
    std::vector<double> room, direct;
    const auto start = Clk::now();
    for (int i = 0; i < events; ++i) { // interleaved, so that disk weather hits both alike
        room.push_back(roomEvent(list, i));
        direct.push_back(rawEvent(raw, i));
    }
    const double total = ms(Clk::now() - start);
    const double r = median(room), d = median(direct);
    printf("events: %d of each, forced writes on, %d rooms\n", events, Rooms);
    printf("room events per second: %.1f\n", 1000.0 / r);
    printf("wall time: %.0f ms\n", total);
    printf("room event: %.3f ms, raw: %.3f ms, ratio: %.2f\n", r, d, r / d);
    return 0;
}
