// scripts/two-desks.sh as a newcomer runs it: its own Firebird server, the
// accounts, the database and the relay, each side with its own settings. A
// frame on a pseudo-terminal checks a guest in at the front desk (with the
// desk's settings), and a client (with the client's) follows it.
#include "support/TestSupport.h"
#include "core/remote/DatabaseReach.h"
#include "core/remote/RemoteFollower.h"
#include "core/rooms/Room.h"
#include "core/rooms/RoomChangeNotice.h"
#include "core/rooms/RoomList.h"
#include "core/settings/LocalSettings.h"
#include "core/signal/SignalLink.h"
#include "platform/RelayNotifier.h"
#include "support/Pty.h"
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
int freePort() {
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

struct Script {
    int exitCode = -1;
    QString output;
};

Script runTwoDesks(const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start((TestSupport::sourceDir() + QStringLiteral("/scripts/two-desks.sh")), args);
    Script s;
    if (!p.waitForFinished(120000)) return s;
    s.exitCode = p.exitCode();
    s.output = QString::fromUtf8(p.readAll());
    return s;
}

// Runs with the per-computer settings of one side, as its program would.
class SettingsOf {
public:
    explicit SettingsOf(const QString& configDir) : own_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", configDir.toLocal8Bit());
    }
    ~SettingsOf() { qputenv("XDG_CONFIG_HOME", own_); }

private:
    QByteArray own_;
};
}

TEST(TwoDesksScript, SetsUpADeskAndAClientThatFollowsIt) {
    QTemporaryDir scratch;
    const QString dir = scratch.filePath(QStringLiteral("desks"));
    const int port = freePort(), relayPort = freePort();
    const Script setUp = runTwoDesks({QStringLiteral("--dir"), dir, QStringLiteral("--port"), QString::number(port),
                                      QStringLiteral("--relay-port"), QString::number(relayPort),
                                      QStringLiteral("--build"), TestSupport::binaryDir()});
    struct Stop {
        QString dir;
        ~Stop() { runTwoDesks({QStringLiteral("--stop"), QStringLiteral("--dir"), dir}); }
    } stop{dir};
    ASSERT_EQ(setUp.exitCode, 0) << qPrintable(setUp.output);
    // The commands a newcomer types next.
    EXPECT_TRUE(setUp.output.contains(QStringLiteral("XDG_CONFIG_HOME=%1/desk-config %1/desk/innboard").arg(dir))) << qPrintable(setUp.output);
    EXPECT_TRUE(setUp.output.contains(QStringLiteral("XDG_CONFIG_HOME=%1/client-config").arg(dir))) << qPrintable(setUp.output);
    EXPECT_TRUE(setUp.output.contains(QStringLiteral("innboard client"))) << qPrintable(setUp.output);
    EXPECT_TRUE(setUp.output.contains(QStringLiteral("127.0.0.1/%1").arg(port))) << qPrintable(setUp.output);

    // The front desk, with its settings: the database through the server, the relay by its socket.
    std::unique_ptr<RoomList> desk;
    Pty line;
    ASSERT_TRUE(line.ok());
    std::unique_ptr<SignalLink> link;
    {
        SettingsOf settings(dir + QStringLiteral("/desk-config"));
        EXPECT_EQ(LocalSettings::databaseUser(), QStringLiteral("INNBOARD_DESK"));
        desk = std::make_unique<RoomList>(QString(), dir + QStringLiteral("/desk/"));
        desk->loadAll(true);
        link = std::make_unique<SignalLink>(*desk);
        ASSERT_TRUE(link->open(line.slavePath())) << qPrintable(link->errorText());
        RelayNotifier::setServerName(LocalSettings::relaySocket());
        RoomChangeNotice::install(&RelayNotifier::notifyRoomChanged);
    }
    ASSERT_EQ(desk->count(), 20);

    // A client, with its own settings: the address typed as the script said.
    std::unique_ptr<RoomList> client;
    std::unique_ptr<RemoteFollower> follower;
    {
        SettingsOf settings(dir + QStringLiteral("/client-config"));
        EXPECT_EQ(LocalSettings::databaseUser(), QStringLiteral("INNBOARD_CLIENT"));
        const RemoteAddress address = parseRemoteAddress(QStringLiteral("127.0.0.1/%1").arg(port));
        DatabaseReach::Result reach = DatabaseReach::open(address, LocalSettings::remoteProgramDir(), LocalSettings::databaseUser(),
                                                          LocalSettings::databasePassword(), [](const QString&) {});
        ASSERT_TRUE(reach.db) << qPrintable(reach.message);
        client = std::make_unique<RoomList>(std::move(reach.db), (TestSupport::binaryDir() + QStringLiteral("/")));
        client->loadAll(true);
        follower = std::make_unique<RemoteFollower>(*client, address.host, LocalSettings::noticePort());
        follower->open();
    }
    // The client is in once a notice reaches it: room 2's key (signal 130) at the desk.
    QTest::qWait(1500);
    line.write(bytes({130, 3}));
    QTest::qWaitFor([&] { return client->roomAt(1)->statusCode == RoomStatus::DayUse; }, 5000);
    EXPECT_EQ(desk->roomAt(1)->statusCode, RoomStatus::DayUse);
    EXPECT_EQ(client->roomAt(1)->statusCode, RoomStatus::DayUse);

    RoomChangeNotice::install({});
    RelayNotifier::setServerName(QStringLiteral("TFormTidings"));
    follower.reset();
    client.reset();
    link.reset();
    desk.reset();
}
