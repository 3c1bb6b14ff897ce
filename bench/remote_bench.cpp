// Remote client mode on this machine: a private Firebird server, the relay
// (innboard-relay) and, in this one process, a front desk fed by frames on a
// pseudo-terminal and a client's real main window (offscreen).
// Measures the client's start-up with 20 rooms and the time from a frame at
// the front desk to the client's repaint of the room (its status line).
//   innboard_remote_bench [NOTICES]      (default 100)
// Last line: remote: frame to client repaint median X ms …; start-up median Y ms
#include "app/DeskApplication.h"
#include "core/rooms/Room.h"
#include "core/rooms/RoomChangeNotice.h"
#include "core/settings/LocalSettings.h"
#include "core/signal/SignalLink.h"
#include "platform/RelayNotifier.h"
#include "support/FirebirdServer.h"
#include "support/Pty.h"
#include "support/RoomFixture.h"
#include "support/ToolProcess.h"
#include "ui/shell/MainWindow.h"
#include <QListWidget>
#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}
double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    const int notices = argc > 1 ? std::max(1, atoi(argv[1])) : 100;

    FirebirdServer server;
    if (!server.ok()) {
        fprintf(stderr, "remote bench: %s\n", qPrintable(server.error()));
        return 1;
    }
    RoomFixture rooms(20);
    rooms.list.reset(); // the server owns the file from now on
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("TFormTidings"));
    LocalSettings::setValue(QStringLiteral("relay/key"), QStringLiteral("the-key-both-sides-share"));
    ToolProcess relay(QStringLiteral("innboard-relay"), {QStringLiteral("--socket"), socket, QStringLiteral("--port"),
                                                         QStringLiteral("0"), QStringLiteral("--listen"), QStringLiteral("127.0.0.1")});
    if (!relay.ok()) {
        fprintf(stderr, "remote bench: relay: %s\n", qPrintable(relay.output()));
        return 1;
    }
    LocalSettings::setValue(QStringLiteral("database/password"), server.password());
    LocalSettings::setValue(QStringLiteral("database/host"), server.address());
    LocalSettings::setValue(QStringLiteral("remote/noticePort"), relay.port());
    const RemoteDesk remote{server.address(), rooms.fresh.dir()};

    // Start-up: the whole remote sequence, five times.
    std::vector<double> startups;
    for (int i = 0; i < 5; ++i) {
        DeskApplication client(Session{false, rooms.fresh.dir(), OperatorLevel::None, remote});
        QElapsedTimer t;
        t.start();
        if (!client.startRemote()) return 1;
        startups.push_back(double(t.nsecsElapsed()) / 1e6);
    }

    RoomList desk(QString(), rooms.fresh.dir());
    desk.loadAll(true);
    Pty line;
    SignalLink link(desk);
    if (!link.open(line.slavePath())) return 1;
    RelayNotifier::setServerName(socket);
    RoomChangeNotice::install(&RelayNotifier::notifyRoomChanged);

    DeskApplication clientDesk(Session{false, rooms.fresh.dir(), OperatorLevel::None, remote});
    if (!clientDesk.startRemote()) return 1;
    MainWindow& client = clientDesk.mainWindow();
    int lines = 0;
    QObject::connect(client.findChild<QListWidget*>(QStringLiteral("statusList"))->model(), &QAbstractItemModel::rowsInserted, [&lines] { ++lines; });
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500) app.processEvents(QEventLoop::AllEvents, 20); // the notice link is up

    // Check every room in (value 3), then open and close their doors (1, 2).
    std::vector<double> times;
    int missed = 0;
    for (int i = 0; i < notices; ++i) {
        const int room = i % 20;
        const int value = i < 20 ? 3 : (i / 20) % 2 == 1 ? 1 : 2;
        const int before = lines;
        QElapsedTimer t;
        t.start();
        line.write(bytes({129 + room, value}));
        while (lines == before && t.elapsed() < 3000) app.processEvents(QEventLoop::AllEvents, 1);
        if (lines == before) ++missed;
        else times.push_back(double(t.nsecsElapsed()) / 1e6);
        QElapsedTimer drain; // whatever else the frame caused arrives before the next one
        drain.start();
        while (drain.elapsed() < 30) app.processEvents(QEventLoop::AllEvents, 5);
    }
    RoomChangeNotice::install({});
    printf("remote: frame to client repaint worst %.1f ms\n", times.empty() ? 0.0 : *std::max_element(times.begin(), times.end()));
    printf("remote: frame to client repaint median %.1f ms, p90 %.1f ms (%d notices, %d missed); "
           "client start-up with 20 rooms median %.0f ms (5 runs)\n",
           median(times), percentile(times, 0.9), int(times.size()), missed, median(startups));
    return 0;
}
