// A front desk and a remote client side by side on this machine: a private
// Firebird server holds the business database, innboard-relay carries the
// notices, a frame on a real pseudo-terminal checks a guest in at the front
// desk, and the client's real main window shows it on its tile.
#include "app/DeskApplication.h"
#include "core/remote/NoticeLink.h"
#include "core/rooms/Room.h"
#include "core/rooms/RoomChangeNotice.h"
#include "core/settings/LocalSettings.h"
#include "core/signal/SignalLink.h"
#include "platform/RelayNotifier.h"
#include "support/NamedChild.h"
#include "support/FirebirdServer.h"
#include "support/Pty.h"
#include "support/RoomFixture.h"
#include "support/ToolProcess.h"
#include "ui/board/RoomTile.h"
#include "ui/shell/MainWindow.h"
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// The per-computer settings both sides read, put back after the test.
struct ServerSettings {
    explicit ServerSettings(const FirebirdServer& server, int noticePort) {
        LocalSettings::setValue(QStringLiteral("database/password"), server.password());
        LocalSettings::setValue(QStringLiteral("remote/noticePort"), noticePort);
    }
    ~ServerSettings() {
        QSettings s(LocalSettings::filePath(), QSettings::IniFormat);
        for (const char* k : {"database/password", "database/host", "remote/noticePort", "relay/key"}) s.remove(QString::fromLatin1(k));
        RoomChangeNotice::install({});
        RelayNotifier::setServerName(QStringLiteral("TFormTidings"));
    }
};

RoomTile* tileOf(MainWindow& form, int rIndex) { return dynamic_cast<RoomTile*>(form.roomList()->roomAt(rIndex - 1)->view_); }

QStringList statusLines(MainWindow& form) {
    QStringList out;
    const auto* list = named<QListWidget>(form, "statusList");
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}
}

TEST(RemoteClient, FollowsACheckInAtTheFrontDeskThroughTheRelay) {
    FirebirdServer server;
    ASSERT_TRUE(server.ok()) << qPrintable(server.error());
    RoomFixture rooms(4);       // the business database, made on the file
    rooms.list.reset();         // and closed: from now on the server owns it
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("TFormTidings"));
    LocalSettings::setValue(QStringLiteral("relay/key"), QStringLiteral("the-key-both-sides-share")); // relay and client
    auto relay = std::make_unique<ToolProcess>(QStringLiteral("innboard-relay"),
        QStringList{QStringLiteral("--socket"), socket, QStringLiteral("--port"), QStringLiteral("0"),
                    QStringLiteral("--listen"), QStringLiteral("127.0.0.1")});
    ASSERT_TRUE(relay->ok()) << qPrintable(relay->output());
    const int relayPort = relay->port();
    ServerSettings settings(server, relayPort);

    // The front desk: its room list on the server, its serial line on a pseudo-terminal, the relay told.
    LocalSettings::setValue(QStringLiteral("database/host"), server.address());
    RoomList desk(QString(), rooms.fresh.dir());
    desk.loadAll(true);
    Pty line;
    ASSERT_TRUE(line.ok());
    SignalLink link(desk);
    ASSERT_TRUE(link.open(line.slavePath())) << qPrintable(link.errorText());
    RelayNotifier::setServerName(socket);
    RoomChangeNotice::install(&RelayNotifier::notifyRoomChanged);

    // The client: the real main window started in remote mode on the same server.
    const RemoteDesk remote{server.address(), rooms.fresh.dir()};
    MessageRecorder messages;
    DeskApplication clientDesk(Session{false, rooms.fresh.dir(), OperatorLevel::None, remote});
    MainWindow& client = clientDesk.mainWindow();
    ASSERT_TRUE(clientDesk.startRemote()) << qPrintable(messages.infos.join(u'\n'));
    EXPECT_TRUE(client.startedOk());
    EXPECT_TRUE(named<QPushButton>(client, "settingsButton")->isHidden());
    ASSERT_EQ(client.roomList()->count(), 4);
    RoomTile* tile = tileOf(client, 2);
    ASSERT_NE(tile, nullptr);
    const QColor vacant = tile->topBandColour();
    QTest::qWait(300); // the notice connection is made

    // A guest's key in room 2 (signal 130): the front desk checks in, the client follows.
    line.write(bytes({130, 3}));
    QTest::qWaitFor([&] { return client.roomList()->roomAt(1)->statusCode == RoomStatus::DayUse; }, 5000);
    EXPECT_EQ(client.roomList()->roomAt(1)->statusCode, RoomStatus::DayUse);
    EXPECT_EQ(desk.roomAt(1)->statusCode, RoomStatus::DayUse);
    EXPECT_NE(tile->topBandColour(), vacant);
    EXPECT_TRUE(tile->marked());
    EXPECT_TRUE(statusLines(client).join(u'\n').contains(QStringLiteral("102"))) << qPrintable(statusLines(client).join(u'\n'));

    // The relay dies: the client says so; a change made meanwhile is read once it is back.
    relay.reset();
    QTest::qWaitFor([&] { return statusLines(client).join(u'\n').contains(QStringLiteral("연결이 끊어졌습니다")); }, 5000);
    EXPECT_TRUE(statusLines(client).join(u'\n').contains(QStringLiteral("연결이 끊어졌습니다")));
    line.write(bytes({131, 3})); // room 3, while no notice can travel
    QTest::qWaitFor([&] { return desk.roomAt(2)->statusCode == RoomStatus::DayUse; }, 5000);
    EXPECT_EQ(desk.roomAt(2)->statusCode, RoomStatus::DayUse);
    QTest::qWait(200);
    EXPECT_EQ(client.roomList()->roomAt(2)->statusCode, RoomStatus::Vacant);
    relay = std::make_unique<ToolProcess>(QStringLiteral("innboard-relay"),
        QStringList{QStringLiteral("--socket"), socket, QStringLiteral("--port"), QString::number(relayPort),
                    QStringLiteral("--listen"), QStringLiteral("127.0.0.1")});
    ASSERT_TRUE(relay->ok()) << qPrintable(relay->output());
    QTest::qWaitFor([&] { return client.roomList()->roomAt(2)->statusCode == RoomStatus::DayUse; }, NoticeLink::RetryMs + 5000);
    EXPECT_EQ(client.roomList()->roomAt(2)->statusCode, RoomStatus::DayUse);
    EXPECT_TRUE(statusLines(client).join(u'\n').contains(QStringLiteral("다시 연결되었습니다")));

    // And notices flow again: room 4 checked in at the desk.
    line.write(bytes({132, 3}));
    QTest::qWaitFor([&] { return client.roomList()->roomAt(3)->statusCode == RoomStatus::DayUse; }, 5000);
    EXPECT_EQ(client.roomList()->roomAt(3)->statusCode, RoomStatus::DayUse);
    // Nothing went wrong on the way (the scratch program folder has no sound files: that one is said).
    for (const QString& m : messages.infos)
        EXPECT_TRUE(m.startsWith(QStringLiteral("음성 안내 파일을 읽지 못했습니다."))) << qPrintable(m);
}

TEST(RemoteClient, AnUnreachableBusinessComputerEndsTheStartUpWithItsMessage) {
    int closedPort;
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        closedPort = probe.serverPort();
    }
    const RemoteDesk remote{QStringLiteral("127.0.0.1/") + QString::number(closedPort), QStringLiteral("/nowhere/")};
    MessageRecorder messages;
    DeskApplication clientDesk(Session{false, QString(), OperatorLevel::None, remote});
    MainWindow& client = clientDesk.mainWindow();
    EXPECT_FALSE(clientDesk.startRemote());
    ASSERT_EQ(messages.infos.size(), 1);
    EXPECT_TRUE(messages.infos[0].startsWith(QStringLiteral("업소에 설치된 컴퓨터에 연결 할 수 없습니다.\n\n127.0.0.1/")))
        << qPrintable(messages.infos[0]);
    EXPECT_FALSE(client.startedOk());
    EXPECT_EQ(client.roomList(), nullptr);
}
