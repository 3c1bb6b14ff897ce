// Opening the business database from afar, against a private Firebird
// server on loopback and against hosts that fail in each way.
#include "core/remote/DatabaseReach.h"
#include "support/FirebirdServer.h"
#include "support/TestSupport.h"
#include <QElapsedTimer>
#include <QTcpServer>
#include <cstdio>
#include <gtest/gtest.h>

TEST(DatabaseReach, OpensOnTheServerOrSaysWhyNot) {
    FirebirdServer server;
    ASSERT_TRUE(server.ok()) << qPrintable(server.error());
    TestSupport::FreshDatabase fresh;
    const RemoteAddress address = parseRemoteAddress(server.address());
    QStringList steps;
    auto step = [&steps](const QString& s) { steps << s; };

    DatabaseReach::Result r = DatabaseReach::open(address, fresh.dir(), server.user(), server.password(), step);
    ASSERT_TRUE(r.db) << qPrintable(r.message);
    EXPECT_EQ(r.db->read(QStringLiteral("Select Count(*) From RGlobal")).value(0, 0).toInt(), 1);
    EXPECT_EQ(steps.size(), 2); // what is tried is shown
    r.db.reset();

    // The server answers but refuses the account: not "unreachable", the server's reason.
    r = DatabaseReach::open(address, fresh.dir(), server.user(), QStringLiteral("wrong"), step);
    EXPECT_FALSE(r.db);
    EXPECT_TRUE(r.message.startsWith(QStringLiteral("업소 컴퓨터의 데이터베이스에 접속할 수 없습니다."))) << qPrintable(r.message);
}

TEST(DatabaseReach, GivesUpOnAHostThatNeverAnswers) {
    // One that refuses, and one that takes the connection and stays silent.
    int closedPort;
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        closedPort = probe.serverPort();
    }
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    const struct { int port; const char* says; } cases[] = {
        {closedPort, "연결이 거부되었습니다."},
        {silent.serverPort(), "데이터베이스가 응답하지 않습니다."},
    };
    for (const auto& c : cases) {
        const RemoteAddress address = parseRemoteAddress(QStringLiteral("127.0.0.1/") + QString::number(c.port));
        const DatabaseReach::Result r =
            DatabaseReach::open(address, QStringLiteral("/nowhere/"), QStringLiteral("SYSDBA"), QStringLiteral("x"), {}, 1500);
        EXPECT_FALSE(r.db);
        EXPECT_TRUE(r.message.startsWith(QStringLiteral("업소에 설치된 컴퓨터에 연결 할 수 없습니다."))) << qPrintable(r.message);
        EXPECT_TRUE(r.message.contains(QString::fromUtf8(c.says))) << qPrintable(r.message);
    }
}

// With the bound the client uses, a host that takes the connection and never
// answers is given up well within 15 s, leaving time for the windows around it.
TEST(DatabaseReach, GivesUpOnASilentHostWithinFifteenSeconds) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    const RemoteAddress address = parseRemoteAddress(QStringLiteral("127.0.0.1/") + QString::number(silent.serverPort()));
    QElapsedTimer clock;
    clock.start();
    const DatabaseReach::Result r =
        DatabaseReach::open(address, QStringLiteral("/nowhere/"), QStringLiteral("SYSDBA"), QStringLiteral("x"), {});
    const qint64 ms = clock.elapsed();
    EXPECT_FALSE(r.db);
    EXPECT_TRUE(r.message.startsWith(QStringLiteral("업소에 설치된 컴퓨터에 연결 할 수 없습니다."))) << qPrintable(r.message);
    EXPECT_LT(ms, 15000) << "the promise to the operator, not a speed";
    fprintf(stderr, "silent host given up after %lld ms\n", static_cast<long long>(ms));
}
