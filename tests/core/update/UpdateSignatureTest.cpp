// Ed25519 as the update uses it: the primitive against the published test
// vector, and what a signature binds.
#include "core/update/UpdateSignature.h"
#include <gtest/gtest.h>

using namespace UpdateSignature;

TEST(UpdateSignature, MatchesTheEd25519TestVector) {
    // RFC 8032, section 7.1, test 1 (the empty message).
    const QByteArray secret = QByteArray::fromHex("9d68b2611d09c6f951f6cec145ff2f35cd9047342d34e1508eb9f3485dc22c1f");
    const QByteArray pub = QByteArray::fromHex("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
    const QByteArray sig = QByteArray::fromHex("e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e06522490155"
                                               "5fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe24655141438e7a100b");
    EXPECT_EQ(publicKeyOf(secret).toHex(), pub.toHex());
    // Ed25519 signing draws no random numbers, so the same key and message give the same bytes and
    // the result can be compared with a fixed value.
    EXPECT_EQ(sign(secret, {}).toHex(), sig.toHex());
    EXPECT_TRUE(verifySignature(pub, {}, sig));
}

TEST(UpdateSignature, BindsContentNameAndVersionToTheKey) {
    const QByteArray secret = newSecretKey(), pub = publicKeyOf(secret);
    // The literal is split after \x7f because the E that follows is a hex digit and would be read
    // as part of the escape. The length is 1 + 17 = 18 bytes.
    const QByteArray content("\x7f" "ELF program bytes", 18);
    const QByteArray sig = sign(secret, signedMessage(QStringLiteral("innboard"), QStringLiteral("2.0"), content));
    ASSERT_EQ(sig.size(), signatureSize);
    EXPECT_TRUE(verifySignature(pub, signedMessage(QStringLiteral("innboard"), QStringLiteral("2.0"), content), sig));

    QByteArray flipped = content;
    // XOR with 1 turns the lowest bit: byte 5 is 'p' (0x70) and becomes 'q' (0x71), while the
    // length stays 18.
    flipped[5] = flipped[5] ^ 1;
    QByteArray badSig = sig;
    badSig[0] = badSig[0] ^ 1;
    // Each row departs from the call accepted above in one respect, so a wrong acceptance points
    // straight at it. The two short rows are one byte under the 64 of a signature and the 32 of a
    // key.
    const struct { const char* what; QByteArray key, message, signature; } refused[] = {
        {"other content", pub, signedMessage(QStringLiteral("innboard"), QStringLiteral("2.0"), flipped), sig},
        {"other name", pub, signedMessage(QStringLiteral("innboard-backup"), QStringLiteral("2.0"), content), sig},
        {"other version", pub, signedMessage(QStringLiteral("innboard"), QStringLiteral("1.0"), content), sig},
        {"other key", publicKeyOf(newSecretKey()), signedMessage(QStringLiteral("innboard"), QStringLiteral("2.0"), content), sig},
        {"altered signature", pub, signedMessage(QStringLiteral("innboard"), QStringLiteral("2.0"), content), badSig},
        {"short signature", pub, signedMessage(QStringLiteral("innboard"), QStringLiteral("2.0"), content), sig.left(63)},
        {"short key", pub.left(31), signedMessage(QStringLiteral("innboard"), QStringLiteral("2.0"), content), sig},
    };
    for (const auto& c : refused) EXPECT_FALSE(verifySignature(c.key, c.message, c.signature)) << c.what;
}

TEST(UpdateSignature, KeysInTheSettingsAreSixtyFourHexDigits) {
    const QString hex = QStringLiteral("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
    EXPECT_EQ(keyFromText(hex).toHex(), hex.toLatin1());
    EXPECT_EQ(keyFromText(QStringLiteral("  ") + hex.toUpper() + QStringLiteral("\n")).toHex(), hex.toLatin1());
    // The last text has the right length, so only a check of the digits themselves refuses it:
    // QByteArray::fromHex skips the g and would make 32 bytes of the 63 digits left. The two texts
    // before it come to 31 and 33 bytes.
    for (const QString& bad : {QString(), hex.left(62), hex + QStringLiteral("00"), hex.left(63) + u'g'})
        EXPECT_TRUE(keyFromText(bad).isEmpty()) << bad.toStdString();
}
