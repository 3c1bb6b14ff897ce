// The client side of the relay on a real loopback connection: a test server
// plays the relay, the room list is a real one on a database file.
#include "core/remote/RemoteFollower.h"
#include "core/reports/StayDetail.h"
#include "support/RoomFixture.h"
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

namespace {
struct RelayStandIn {
    QTcpServer server;
    QTcpSocket* client = nullptr;
    bool listen(quint16 port = 0) { return server.listen(QHostAddress::LocalHost, port); }
    bool accept() {
        // The client is on this thread: its retries need the event loop running.
        if (!QTest::qWaitFor([this] { return server.hasPendingConnections(); }, 8000)) return false;
        client = server.nextPendingConnection();
        return client != nullptr;
    }
    void send(const QByteArray& bytes) {
        client->write(bytes);
        client->flush();
    }
};

// Room statuses changed "at the front desk": straight in the database.
void changeAtFrontDesk(RoomFixture& f, int rIndex, RoomStatus status, RoomAction action) {
    f.list->db().write(QStringLiteral("Update RStatus Set Status=%1, RAction=%2 Where RIndex=%3")
                           .arg(storedCode(status)).arg(storedCode(action)).arg(rIndex));
}
}

TEST(RemoteFollower, NoticesReloadOnlyTheRoomsTheyName) {
    RoomFixture f(6);
    RelayStandIn relay;
    ASSERT_TRUE(relay.listen());
    RemoteFollower follower(*f.list, QStringLiteral("127.0.0.1"), relay.server.serverPort());
    follower.open();
    ASSERT_TRUE(relay.accept());
    for (int r = 1; r <= 6; ++r) changeAtFrontDesk(f, r, RoomStatus::DayUse, RoomAction::DayUse);

    // "0", "abc" and "99" are no rooms; "3\n5" is two of them, not room 35.
    for (const QByteArray& chunk : {QByteArray("0\n"), QByteArray("abc\n"), QByteArray("99\n"), QByteArray("3\n5")}) {
        relay.send(chunk);
        QTest::qWait(30);
    }
    QTest::qWaitFor([&] { return f.observer.lines == QStringList({QStringLiteral("103:1"), QStringLiteral("105:1")}); }, 3000);
    EXPECT_EQ(f.observer.lines, QStringList({QStringLiteral("103:1"), QStringLiteral("105:1")}));
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(f.room(r).statusCode, r == 3 || r == 5 ? RoomStatus::DayUse : RoomStatus::Vacant) << r;
    EXPECT_EQ(f.list->markedRoom, 4); // list position of room 5, marked last
    // Day-use, overnight and checkout are announced; a door opening too; other actions are not.
    using enum RoomAction;
    const struct { RoomAction action; bool announced; } actions[] = {
        {DayUse, true}, {Overnight, true}, {CheckOut, true}, {DoorOpened, true}, {DoorClosed, false}, {ToDayUse, false}};
    for (const auto& a : actions) {
        f.observer.announced.clear();
        changeAtFrontDesk(f, 2, RoomStatus::DayUse, a.action);
        relay.send("2\n");
        QTest::qWaitFor([&] { return f.room(2).actionCode == a.action; }, 3000);
        EXPECT_EQ(f.room(2).actionCode, a.action);
        QTest::qWait(20);
        EXPECT_EQ(f.observer.announced.size(), a.announced ? 1u : 0u) << a.action;
    }
}

TEST(RemoteFollower, ALostLinkIsSaidRetriedAndCaughtUpWith) {
    RoomFixture f(3);
    RelayStandIn relay;
    ASSERT_TRUE(relay.listen());
    const quint16 port = relay.server.serverPort();
    RemoteFollower follower(*f.list, QStringLiteral("127.0.0.1"), port);
    QSignalSpy lost(&follower, &RemoteFollower::linkLost), back(&follower, &RemoteFollower::linkRestored);
    follower.open();
    ASSERT_TRUE(relay.accept());

    // The relay goes away; a room changes meanwhile, its notice is lost.
    relay.client->abort();
    relay.server.close();
    QTest::qWaitFor([&] { return lost.count() == 1; }, 3000);
    EXPECT_EQ(lost.count(), 1);
    changeAtFrontDesk(f, 2, RoomStatus::Overnight, RoomAction::Overnight);
    QTest::qWait(NoticeLink::RetryMs + 500); // one failed retry: still said only once
    EXPECT_EQ(lost.count(), 1);
    EXPECT_EQ(f.room(2).statusCode, RoomStatus::Vacant);

    // Back on the same port: the client reconnects and reads every room again.
    ASSERT_TRUE(relay.listen(port));
    ASSERT_TRUE(relay.accept());
    QTest::qWaitFor([&] { return back.count() == 1; }, NoticeLink::RetryMs + 3000);
    EXPECT_EQ(back.count(), 1);
    EXPECT_EQ(f.room(2).statusCode, RoomStatus::Overnight);
    relay.send("2\n");
    QTest::qWaitFor([&] { return f.observer.lines.size() == 1; }, 3000);
    EXPECT_EQ(f.observer.lines.size(), 1); // notices flow again
}

// The front desk finishes a stay and opens the next one with a guest who came
// by car; one notice brings the client the whole room: the new stay's number,
// guest fields and money, so that "입실정보" shows that stay, not the last one.
TEST(RemoteFollower, ANoticeOfANewStayBringsTheStayAndItsGuest) {
    RoomFixture client(2);
    client.putInStatus(1, RoomStatus::Left, StayType::DayUse);
    const int oldStay = client.room(1).staySeq;
    ASSERT_GT(oldStay, 0);
    RoomList desk(QString(), client.fresh.dir()); // the front desk, on the same database
    desk.loadAll(true);
    Room& atDesk = *desk.roomByIndex(1);
    atDesk.finishStay(EventOrigin::Auto);
    atDesk.carNumber = QStringLiteral("12가3456");
    atDesk.maleGuests = 2;
    atDesk.femaleGuests = 1;
    atDesk.checkIn(StayType::Overnight, EventOrigin::Auto);
    ASSERT_GT(atDesk.staySeq, oldStay);

    RelayStandIn relay;
    ASSERT_TRUE(relay.listen());
    RemoteFollower follower(*client.list, QStringLiteral("127.0.0.1"), relay.server.serverPort());
    follower.open();
    ASSERT_TRUE(relay.accept());
    relay.send("1\n");
    Room& atClient = client.room(1);
    QTest::qWaitFor([&] { return atClient.staySeq == atDesk.staySeq; }, 3000);
    EXPECT_EQ(atClient.staySeq, atDesk.staySeq);
    EXPECT_EQ(atClient.statusCode, RoomStatus::Overnight);
    EXPECT_EQ(atClient.carNumber, QStringLiteral("12가3456"));
    EXPECT_EQ(atClient.maleGuests, 2);
    EXPECT_EQ(atClient.femaleGuests, 1);
    EXPECT_EQ(atClient.totalAmount, 40000);
    EXPECT_EQ(client.observer.lines, QStringList{QStringLiteral("101:2")});
    const auto detail = loadStayDetail(client.list->db(), {QStringLiteral("101"), QStringLiteral("102")}, {}, atClient.staySeq);
    ASSERT_TRUE(detail.has_value());
    EXPECT_EQ(detail->carNum, QStringLiteral("12가3456"));
    EXPECT_EQ(detail->person, QStringLiteral("남2 여1"));
    EXPECT_EQ(detail->inType, StayType::Overnight);
}
