// The proof of the relay's shared key, and the client's side of the
// handshake against a stand-in relay on loopback.
#include "core/remote/NoticeLink.h"
#include "core/remote/RelayHandshake.h"
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

using namespace RelayHandshake;

TEST(RelayHandshake, AProofMatchesOnlyItsKeyAndChallenge) {
    const QString key = QStringLiteral("the-shared-key-of-the-business");
    const QByteArray challenge = newChallenge(), other = newChallenge();
    EXPECT_NE(challenge, other); // fresh each time
    EXPECT_EQ(challengeOf(challengeLine(challenge)), challenge);
    const QByteArray proof = proofFor(key, challenge);
    EXPECT_EQ(proofOf(proofLine(proof)), proof);
    EXPECT_FALSE(proof.contains(key.toUtf8()));
    // The near-miss key differs in its last letter alone. The upper-case row computes its
    // expectation, because a proof that happens to hold no lower-case letter is unchanged by
    // toUpper and must still match. In the last two rows the proof comes from proofFor with the
    // same empty input and is turned down all the same, so a key left unset on both sides lets
    // nobody in.
    const struct { const char* what; QString key; QByteArray challenge, proof; bool matches; } table[] = {
        {"its own", key, challenge, proof, true},
        {"another key", QStringLiteral("the-shared-key-of-the-businesz"), challenge, proof, false},
        {"another challenge", key, other, proof, false},
        {"cut short", key, challenge, proof.left(63), false},
        {"upper case", key, challenge, proof.toUpper(), proof == proof.toUpper()},
        {"no key", QString(), challenge, proofFor(QString(), challenge), false},
        {"no challenge", key, QByteArray(), proofFor(key, QByteArray()), false},
    };
    for (const auto& row : table) EXPECT_EQ(proofMatches(row.key, row.challenge, row.proof), row.matches) << row.what;
    // Lines that are not what they claim give nothing.
    for (const char* line : {"challenge", "challenge xyz", "challenge 0123", "proof 12", "7", ""}) {
        EXPECT_TRUE(challengeOf(line).isEmpty()) << line;
        EXPECT_TRUE(proofOf(line).isEmpty()) << line;
    }
}

TEST(RelayHandshake, TheClientProvesTheKeyAndSaysWhyItWasTurnedAway) {
    const QString key = QStringLiteral("the-shared-key-of-the-business");
    QTcpServer relay;
    // Port 0 lets the system pick a free port, which the clients then read from serverPort.
    ASSERT_TRUE(relay.listen(QHostAddress::LocalHost, 0));
    // The stand-in relay welcomes the right proof, and then sends notice 2.
    QObject::connect(&relay, &QTcpServer::newConnection, [&] {
        QTcpSocket* c = relay.nextPendingConnection();
        const QByteArray challenge = newChallenge();
        c->write(challengeLine(challenge));
        // The socket and the challenge are captured by value, since both locals are gone by the
        // time the proof arrives. Each connection is thus judged by its own challenge, retries
        // included.
        QObject::connect(c, &QTcpSocket::readyRead, c, [&, c, challenge] {
            // TCP may deliver the proof in pieces; reading before the line break is there would
            // judge half a proof and refuse a good key.
            if (!c->canReadLine()) return;
            if (!proofMatches(key, challenge, proofOf(c->readLine()))) {
                c->write("refused\n");
                c->disconnectFromHost();
                return;
            }
            // The welcome and the first notice leave in one write, so the client has to find the
            // notice behind the line that ends the handshake.
            c->write("welcome 30\n2\n");
            // The proof is settled, so later bytes from this client must not be judged as another
            // one.
            QObject::disconnect(c, &QTcpSocket::readyRead, nullptr, nullptr);
        });
    });
    const struct { const char* what; QString key; const char* reason; } clients[] = {
        {"right key", key, nullptr},
        {"wrong key", QStringLiteral("not-the-key-of-the-business"), "refused"},
        {"no key", QString(), "[relay] key"},
    };
    for (const auto& c : clients) {
        NoticeLink link(QStringLiteral("127.0.0.1"), relay.serverPort(), 5);
        link.setKey(c.key);
        QSignalSpy notices(&link, &NoticeLink::notice), lost(&link, &NoticeLink::linkLost);
        link.open();
        // Either signal ends the wait, so a wrong outcome shows up in the counts at once and not
        // after the full three seconds.
        QTest::qWaitFor([&] { return notices.count() + lost.count() > 0; }, 3000);
        if (!c.reason) {
            ASSERT_EQ(notices.count(), 1) << c.what;
            EXPECT_EQ(notices.at(0).at(0).toInt(), 2);
            continue;
        }
        ASSERT_EQ(lost.count(), 1) << c.what;
        EXPECT_TRUE(lost.at(0).at(0).toString().contains(QString::fromLatin1(c.reason))) << qPrintable(lost.at(0).at(0).toString());
        EXPECT_EQ(notices.count(), 0) << c.what;
        if (c.key.isEmpty()) continue;
        // The wait outlasts one retry interval, giving the link time to be refused again.
        QTest::qWait(NoticeLink::RetryMs + 300); // tried again, still turned away: said once
        EXPECT_EQ(lost.count(), 1) << c.what;
    }
}
