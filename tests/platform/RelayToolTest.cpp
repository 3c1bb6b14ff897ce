// innboard-relay between the front desk's notices (the real local-socket
// sender) and clients on TCP, all on this machine.
#include "core/remote/NoticeLink.h"
#include "core/remote/RelayHandshake.h"
#include "core/settings/LocalSettings.h"
#include "platform/RelayNotifier.h"
#include "support/ToolProcess.h"
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
const QString Key = QStringLiteral("a-shared-key-for-these-tests");

// The relay reads its key from the settings this test program and its children share.
struct RelayKey {
    explicit RelayKey(const QString& key = Key) { LocalSettings::setValue(QStringLiteral("relay/key"), key); }
    ~RelayKey() { QSettings(LocalSettings::filePath(), QSettings::IniFormat).remove(QStringLiteral("relay/key")); }
};

QByteArray readFor(QTcpSocket& s, int ms) {
    QByteArray got = s.readAll(); // what came while the event loop ran
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        if (s.waitForReadyRead(50)) got += s.readAll();
    }
    return got;
}

QByteArray lineFrom(QTcpSocket& s, int ms = 3000) {
    QElapsedTimer t;
    t.start();
    while (!s.canReadLine() && t.elapsed() < ms) s.waitForReadyRead(50);
    return s.canReadLine() ? s.readLine().trimmed() : QByteArray();
}

// A client as the program is one: answers the challenge; true when welcomed.
bool join(QTcpSocket& s, int port, const QString& key = Key) {
    s.connectToHost(QStringLiteral("127.0.0.1"), quint16(port));
    if (!s.waitForConnected(5000)) return false;
    const QByteArray challenge = RelayHandshake::challengeOf(lineFrom(s));
    if (challenge.isEmpty()) return false;
    s.write(RelayHandshake::proofLine(RelayHandshake::proofFor(key, challenge)));
    return lineFrom(s).startsWith("welcome");
}

void notifyThrough(const QString& socket, std::initializer_list<int> rooms) {
    RelayNotifier::setServerName(socket);
    for (int room : rooms) RelayNotifier::notifyRoomChanged(room);
    RelayNotifier::setServerName(QStringLiteral("TFormTidings"));
}

QStringList relayArgs(const QString& socket, const QStringList& more = {}) {
    return QStringList{QStringLiteral("--socket"), socket, QStringLiteral("--port"), QStringLiteral("0"),
                       QStringLiteral("--listen"), QStringLiteral("127.0.0.1")} + more;
}
}

TEST(RelayTool, ForwardsEachRoomChangeToEveryClientAsOneLine) {
    RelayKey key;
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("TFormTidings"));
    ToolProcess relay(QStringLiteral("innboard-relay"), relayArgs(socket));
    ASSERT_TRUE(relay.ok()) << qPrintable(relay.output());

    QTcpSocket a, b;
    for (QTcpSocket* c : {&a, &b}) ASSERT_TRUE(join(*c, relay.port()));
    RelayNotifier::setServerName(socket);
    for (int room : {7, 12, 3}) RelayNotifier::notifyRoomChanged(room);
    RelayNotifier::setServerName(QStringLiteral("TFormTidings"));
    EXPECT_EQ(readFor(a, 500), QByteArray("7\n12\n3\n"));
    EXPECT_EQ(readFor(b, 100), QByteArray("7\n12\n3\n"));

    // What is not a room index is answered (the desk goes on) but not sent on.
    QLocalSocket desk;
    desk.connectToServer(socket);
    ASSERT_TRUE(desk.waitForConnected(2000));
    desk.write("abc\n0\n-4\n5\n");
    QByteArray answers;
    while (answers.count('\n') < 4 && desk.waitForReadyRead(2000)) answers += desk.readAll();
    EXPECT_EQ(answers, QByteArray("ok\nok\nok\nok\n"));
    EXPECT_EQ(readFor(a, 300), QByteArray("5\n"));

    // A client that leaves does not stop the others.
    b.abort();
    QTest::qWait(100);
    RelayNotifier::setServerName(socket);
    RelayNotifier::notifyRoomChanged(9);
    RelayNotifier::setServerName(QStringLiteral("TFormTidings"));
    EXPECT_EQ(readFor(a, 300), QByteArray("9\n"));

    // A second relay on the same socket refuses; the first keeps serving.
    ToolProcess second(QStringLiteral("innboard-relay"),
                       {QStringLiteral("--socket"), socket, QStringLiteral("--port"), QStringLiteral("0")});
    EXPECT_FALSE(second.ok());
    EXPECT_EQ(second.stop(), 1);
    EXPECT_TRUE(second.output().contains(QStringLiteral("another relay"))) << qPrintable(second.output());

    // A stop signal ends it in order, and its socket file goes with it.
    EXPECT_EQ(relay.stop(), 0);
    EXPECT_FALSE(QFile::exists(socket));
}

TEST(RelayTool, RefusesBadArgumentsAndTakesOverALeftSocketFile) {
    RelayKey key;
    QTemporaryDir dir;
    for (const QStringList& bad : {QStringList{QStringLiteral("--port"), QStringLiteral("x")},
                                   QStringList{QStringLiteral("--port"), QStringLiteral("70000")},
                                   QStringList{QStringLiteral("--listen"), QStringLiteral("nowhere")},
                                   QStringList{QStringLiteral("--login-seconds"), QStringLiteral("0")},
                                   QStringList{QStringLiteral("--idle-seconds"), QStringLiteral("x")}}) {
        ToolProcess relay(QStringLiteral("innboard-relay"),
                          QStringList{QStringLiteral("--socket"), dir.filePath(QStringLiteral("s"))} + bad);
        EXPECT_FALSE(relay.ok());
        EXPECT_EQ(relay.stop(), 2) << qPrintable(bad.join(u' '));
    }
    // A socket file left by a relay that was killed.
    const QString socket = dir.filePath(QStringLiteral("left"));
    {
        ToolProcess killed(QStringLiteral("innboard-relay"),
                           {QStringLiteral("--socket"), socket, QStringLiteral("--port"), QStringLiteral("0")});
        ASSERT_TRUE(killed.ok());
        killed.process().kill();
        killed.process().waitForFinished(5000);
    }
    ASSERT_TRUE(QFile::exists(socket));
    ToolProcess relay(QStringLiteral("innboard-relay"),
                      {QStringLiteral("--socket"), socket, QStringLiteral("--port"), QStringLiteral("0")});
    EXPECT_TRUE(relay.ok()) << qPrintable(relay.output());
}

TEST(RelayTool, ServesOnlyClientsThatProveTheKey) {
    RelayKey key;
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("relay"));
    ToolProcess relay(QStringLiteral("innboard-relay"), relayArgs(socket, {QStringLiteral("--login-seconds"), QStringLiteral("1")}));
    ASSERT_TRUE(relay.ok()) << qPrintable(relay.output());
    QTcpSocket member;
    ASSERT_TRUE(join(member, relay.port()));

    // What a stranger answers to the challenge; an empty answer is none at all.
    const struct { const char* what; std::function<QByteArray(const QByteArray&)> answer; bool refusedInWords; } strangers[] = {
        {"another key", [](const QByteArray& c) { return RelayHandshake::proofLine(RelayHandshake::proofFor(QStringLiteral("another-key-of-some-length"), c)); }, true},
        {"the key in clear", [](const QByteArray&) { return QByteArray("proof ") + Key.toUtf8() + '\n'; }, true},
        {"a proof for another challenge", [](const QByteArray&) { return RelayHandshake::proofLine(RelayHandshake::proofFor(Key, QByteArray(32, 'a'))); }, true},
        {"notices of its own", [](const QByteArray&) { return QByteArray("7\n"); }, true},
        {"nothing", [](const QByteArray&) { return QByteArray(); }, false},
    };
    for (const auto& s : strangers) {
        QTcpSocket stranger;
        stranger.connectToHost(QStringLiteral("127.0.0.1"), quint16(relay.port()));
        ASSERT_TRUE(stranger.waitForConnected(5000));
        const QByteArray challenge = RelayHandshake::challengeOf(lineFrom(stranger));
        ASSERT_FALSE(challenge.isEmpty()) << s.what;
        stranger.write(s.answer(challenge));
        notifyThrough(socket, {4});
        // Closed: with its reason when it answered wrongly, after the login wait when it said nothing.
        const bool closed = QTest::qWaitFor([&] {
            stranger.waitForReadyRead(20);
            return stranger.state() == QAbstractSocket::UnconnectedState;
        }, 3000);
        EXPECT_TRUE(closed) << s.what;
        EXPECT_EQ(stranger.readAll(), s.refusedInWords ? QByteArray("refused\n") : QByteArray()) << s.what;
        EXPECT_EQ(readFor(member, 100), QByteArray("4\n")) << s.what; // the member hears every notice
    }
}

TEST(RelayTool, TwoHundredIdleConnectionsDoNotKeepARealClientOut) {
    RelayKey key;
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("relay"));
    ToolProcess relay(QStringLiteral("innboard-relay"),
                      relayArgs(socket, {QStringLiteral("--login-seconds"), QStringLiteral("2"), QStringLiteral("--idle-seconds"), QStringLiteral("3")}));
    ASSERT_TRUE(relay.ok()) << qPrintable(relay.output());

    // Someone who can reach the port holds 200 connections open and says nothing.
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (int i = 0; i < 200; ++i) {
        idle.push_back(std::make_unique<QTcpSocket>());
        idle.back()->connectToHost(QStringLiteral("127.0.0.1"), quint16(relay.port()));
    }
    QTest::qWaitFor([&] {
        return std::all_of(idle.begin(), idle.end(), [](const auto& s) { return s->state() != QAbstractSocket::ConnectingState; });
    }, 5000);

    // The real client, from the very same address, gets in at once and hears the notices.
    QElapsedTimer took;
    took.start();
    QTcpSocket client;
    ASSERT_TRUE(join(client, relay.port()));
    EXPECT_LT(took.elapsed(), 1500);
    notifyThrough(socket, {5});
    EXPECT_EQ(readFor(client, 300).replace("alive\n", ""), QByteArray("5\n"));

    // The program's own link: it says "alive", so it outlives the idle time; a
    // welcomed client that never speaks does not, nor does any idle stranger.
    NoticeLink link(QStringLiteral("127.0.0.1"), relay.port(), 20);
    link.setKey(Key);
    QSignalSpy heard(&link, &NoticeLink::notice), lost(&link, &NoticeLink::linkLost);
    link.open();
    QTest::qWait(4500);
    EXPECT_EQ(client.state(), QAbstractSocket::UnconnectedState); // silent past the idle time
    auto stillOpen = [&] {
        return std::count_if(idle.begin(), idle.end(), [](const auto& s) { return s->state() != QAbstractSocket::UnconnectedState; });
    };
    QTest::qWaitFor([&] { return stillOpen() == 0; }, 5000);
    EXPECT_EQ(stillOpen(), 0);
    notifyThrough(socket, {6});
    QTest::qWaitFor([&] { return heard.count() == 1; }, 2000);
    ASSERT_EQ(heard.count(), 1);
    EXPECT_EQ(heard.at(0).at(0).toInt(), 6);
    EXPECT_EQ(lost.count(), 0);
}

TEST(RelayTool, TakesItsKeyAddressAndSocketFromTheSettings) {
    QTemporaryDir dir;
    {
        // Without a key (or with one that can be guessed) it does not serve anybody.
        for (const QString& k : {QString(), QStringLiteral("short")}) {
            RelayKey key(k);
            ToolProcess relay(QStringLiteral("innboard-relay"), {QStringLiteral("--port"), QStringLiteral("0")});
            EXPECT_FALSE(relay.ok());
            EXPECT_EQ(relay.stop(), 2) << qPrintable(k);
            EXPECT_TRUE(relay.output().contains(QStringLiteral("[relay] key"))) << qPrintable(relay.output());
        }
    }
    // Two installations on one computer, each with its own settings folder: the
    // desk of each reaches its own relay, on loopback unless told otherwise.
    const QByteArray ownConfig = qgetenv("XDG_CONFIG_HOME");
    struct Installation { QTemporaryDir config; std::unique_ptr<ToolProcess> relay; QString socket; };
    Installation two[2];
    for (Installation& i : two) {
        qputenv("XDG_CONFIG_HOME", i.config.path().toLocal8Bit());
        LocalSettings::setValue(QStringLiteral("relay/key"), Key);
        i.socket = LocalSettings::relaySocket();
        EXPECT_TRUE(i.socket.startsWith(i.config.path())) << qPrintable(i.socket);
        i.relay = std::make_unique<ToolProcess>(QStringLiteral("innboard-relay"), QStringList{QStringLiteral("--port"), QStringLiteral("0")});
    }
    qputenv("XDG_CONFIG_HOME", ownConfig);
    for (Installation& i : two) {
        ASSERT_TRUE(i.relay->ok()) << qPrintable(i.relay->output());
        EXPECT_TRUE(i.relay->output().contains(QStringLiteral("on ") + i.socket + QStringLiteral(", clients on 127.0.0.1 port")))
            << qPrintable(i.relay->output());
    }
    QTcpSocket first, second;
    ASSERT_TRUE(join(first, two[0].relay->port()));
    ASSERT_TRUE(join(second, two[1].relay->port()));
    notifyThrough(two[0].socket, {1});
    notifyThrough(two[1].socket, {2});
    EXPECT_EQ(readFor(first, 300), QByteArray("1\n"));
    EXPECT_EQ(readFor(second, 100), QByteArray("2\n"));
}
