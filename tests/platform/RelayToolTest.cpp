// innboard-relay between the front desk's notices (the real local-socket
// sender) and clients on TCP, all on this machine.
#include "platform/RelayNotifier.h"
#include "support/ToolProcess.h"
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
QByteArray readFor(QTcpSocket& s, int ms) {
    QByteArray got;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        if (s.waitForReadyRead(50)) got += s.readAll();
    }
    return got;
}
}

TEST(RelayTool, ForwardsEachRoomChangeToEveryClientAsOneLine) {
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("TFormTidings"));
    ToolProcess relay(QStringLiteral("innboard-relay"),
                      {QStringLiteral("--socket"), socket, QStringLiteral("--port"), QStringLiteral("0"),
                       QStringLiteral("--listen"), QStringLiteral("127.0.0.1")});
    ASSERT_TRUE(relay.ok()) << qPrintable(relay.output());

    QTcpSocket a, b;
    for (QTcpSocket* c : {&a, &b}) {
        c->connectToHost(QStringLiteral("127.0.0.1"), quint16(relay.port()));
        ASSERT_TRUE(c->waitForConnected(5000));
    }
    QTest::qWait(100); // the relay takes the clients in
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
    QTemporaryDir dir;
    for (const QStringList& bad : {QStringList{QStringLiteral("--port"), QStringLiteral("x")},
                                   QStringList{QStringLiteral("--port"), QStringLiteral("70000")},
                                   QStringList{QStringLiteral("--listen"), QStringLiteral("nowhere")}}) {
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
