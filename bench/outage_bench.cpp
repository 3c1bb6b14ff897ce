// innboard_outage_bench: the database server stopped while the controllers
// go on sending. A front desk on a private Firebird server on loopback takes
// frames from a pseudo-terminal at a fixed rate; the server is stopped for a
// while and started again on its port. Measured: the frames that came during
// the outage and were kept, the frames stored once it was back, the time
// from the server's return to the first stored frame, and whether the
// database holds one event for every frame sent.
// The last line is meant to be compared from run to run:
//   outage: sent N (N during the outage), kept N, stored after N, events N of N, first stored X ms after the return
//
//   innboard_outage_bench [--rate N] [--outage S] [--rooms R]   (10, 60, 20)
#include "core/rooms/Room.h"
#include "core/rooms/RoomList.h"
#include "core/signal/SignalLink.h"
#include "support/FirebirdServer.h"
#include "support/Pty.h"
#include "support/TestSupport.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <cstring>

namespace {
int argValue(int argc, char** argv, const char* name, int fallback) {
    for (int i = 1; i + 1 < argc; ++i)
        if (!strcmp(argv[i], name)) return atoi(argv[i + 1]);
    return fallback;
}
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int rate = argValue(argc, argv, "--rate", 10);
    const int outageS = argValue(argc, argv, "--outage", 60);
    const int rooms = argValue(argc, argv, "--rooms", 20);
    const int beforeS = 5, afterS = 5;

    FirebirdServer server;
    if (!server.ok()) {
        fprintf(stderr, "no server: %s\n", qPrintable(server.error()));
        return 1;
    }
    TestSupport::FreshDatabase fresh;
    RoomList list(std::make_unique<Database>(server.databaseName(fresh.path()), server.user(), server.password()),
                   fresh.dir());
    for (int rIndex = 1; rIndex <= rooms; ++rIndex) {
        list.insertRoomConfig({QStringLiteral("Num=%1").arg(100 + rIndex), QStringLiteral("RIndex=%1").arg(rIndex),
                               QStringLiteral("Signal=%1").arg(128 + rIndex), QStringLiteral("RLeft=0"),
                               QStringLiteral("Top=0"), QStringLiteral("RType=1")});
        list.insertRoomStatus(rIndex);
        list.insertRoomRates(rIndex);
    }
    list.settingsStore().load();
    list.loadRooms(true);
    Pty pty;
    SignalLink link(list);
    if (!pty.ok() || !link.open(pty.slavePath())) {
        fprintf(stderr, "no line\n");
        return 1;
    }
    const int eventsBefore = list.db().read(QStringLiteral("Select Count(*) From Room")).value(0, 0).toInt();

    // Every room runs check-in, check-out, cleaning, cleaned, the rooms in turn:
    // each frame is one room event.
    const int cycle[] = {3, 4, 5, 6};
    int sent = 0, sentDuringOutage = 0, keptMost = 0, storedAfter = 0;
    bool out = false;
    qint64 returnedAt = -1, firstStoredAt = -1;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&link, &SignalLink::keptFramesStored, [&](int n) {
        storedAfter += n;
        if (firstStoredAt < 0) firstStoredAt = clock.elapsed();
    });
    QTimer pace;
    pace.setTimerType(Qt::PreciseTimer);
    QObject::connect(&pace, &QTimer::timeout, [&] {
        const int room = sent % rooms, step = (sent / rooms) % 4;
        pty.write(bytes({128 + room + 1, cycle[step]}));
        ++sent;
        if (out) ++sentDuringOutage;
        keptMost = std::max(keptMost, link.keptFrames());
    });
    pace.start(1000 / rate);
    QTimer::singleShot(beforeS * 1000, [&] {
        server.stop();
        out = true;
    });
    QTimer::singleShot((beforeS + outageS) * 1000, [&] {
        out = false;
        keptMost = std::max(keptMost, link.keptFrames());
        if (!server.restart()) fprintf(stderr, "the server did not start again: %s\n", qPrintable(server.error()));
        returnedAt = clock.elapsed();
    });
    QTimer::singleShot((beforeS + outageS + afterS) * 1000, [&] { pace.stop(); });
    // Then until every kept frame is stored (or a minute more).
    QTimer done;
    QObject::connect(&done, &QTimer::timeout, [&] {
        if (pace.isActive()) return;
        if ((link.keptFrames() == 0 && !list.connection().down()) || clock.elapsed() > (beforeS + outageS + afterS + 60) * 1000)
            app.quit();
    });
    done.start(200);
    app.exec();

    QCoreApplication::processEvents();
    const int events = list.db().read(QStringLiteral("Select Count(*) From Room")).value(0, 0).toInt() - eventsBefore;
    printf("outage: sent %d (%d during the outage), kept %d, stored after %d, events %d of %d, "
           "first stored %lld ms after the return (reconnect period %d ms)\n",
           sent, sentDuringOutage, keptMost, storedAfter, events, sent, static_cast<long long>(firstStoredAt - returnedAt),
           list.connection().retryMs());
    return events == sent ? 0 : 2;
}
