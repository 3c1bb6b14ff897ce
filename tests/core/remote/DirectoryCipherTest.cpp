// The scrambling of the directory's fields, checked against our own
// enciphering (the same routine in reverse) and against the definition of
// CFB-8 worked out by hand with the block ciphers alone.
#include "core/remote/DirectoryCipher.h"
#include "core/base/Cp949.h"
#include <cryptopp/blowfish.h>
#include <cryptopp/idea.h>
#include <cryptopp/ripemd.h>
#include <gtest/gtest.h>

namespace {
const QString VectorKey = QStringLiteral("k3y7vec");
const QString CipherKey = QStringLiteral("c1pher88");
}

TEST(DirectoryCipher, EnciphersAndDeciphersEveryKindOfField) {
    const DirectoryCipher cipher(VectorKey, CipherKey);
    const QString fields[] = {QStringLiteral("203.0.113.57"), QStringLiteral("PASS1234"), QStringLiteral("a"),
                              QStringLiteral("비밀번호"), QString(120, u'x') + QStringLiteral("end")};
    for (const QString& clear : fields) {
        const QString scrambled = cipher.encipher(clear);
        EXPECT_NE(scrambled, clear);
        // As many enciphered bytes as clear ones (CP949): no padding to cut off.
        EXPECT_EQ(QByteArray::fromBase64(scrambled.toLatin1()).size(), toCp949(clear).size());
        bool ok = false;
        EXPECT_EQ(cipher.decipher(scrambled, &ok), clear);
        EXPECT_TRUE(ok);
    }
    EXPECT_EQ(cipher.encipher(QString()), QString());
    EXPECT_EQ(cipher.decipher(QString()), QString());
    bool ok = true;
    EXPECT_EQ(cipher.decipher(QStringLiteral("not base64 at all!"), &ok), QString());
    EXPECT_FALSE(ok);
}

TEST(DirectoryCipher, OtherKeyTextsDoNotGiveTheClearText) {
    const QString scrambled = DirectoryCipher(VectorKey, CipherKey).encipher(QStringLiteral("203.0.113.57"));
    EXPECT_NE(DirectoryCipher(QStringLiteral("other12"), CipherKey).decipher(scrambled), QStringLiteral("203.0.113.57"));
    EXPECT_NE(DirectoryCipher(VectorKey, QStringLiteral("other123")).decipher(scrambled), QStringLiteral("203.0.113.57"));
}

TEST(DirectoryCipher, FollowsTheChainingByHand) {
    using namespace CryptoPP;
    auto digest = [](const QString& text) {
        const QByteArray t = text.toUtf8();
        QByteArray d(32, '\0');
        RIPEMD256().CalculateDigest(reinterpret_cast<byte*>(d.data()), reinterpret_cast<const byte*>(t.constData()),
                                    size_t(t.size()));
        return d;
    };
    // One CFB-8 step: encipher the register, take its first byte.
    auto firstByte = [](auto& blockCipher, const QByteArray& reg) {
        QByteArray block = reg;
        blockCipher.ProcessBlock(reinterpret_cast<byte*>(block.data()));
        return static_cast<unsigned char>(block[0]);
    };

    // The vector: IDEA (first 16 digest bytes) from a zero block, over the vector key text.
    const QByteArray ideaKey = digest(VectorKey).left(16);
    IDEA::Encryption idea(reinterpret_cast<const byte*>(ideaKey.constData()), 16);
    QByteArray reg(8, '\0');
    idea.ProcessBlock(reinterpret_cast<byte*>(reg.data()));
    for (char c : VectorKey.toUtf8()) {
        const char out = char(static_cast<unsigned char>(c) ^ firstByte(idea, reg));
        reg = reg.mid(1) + out;
    }
    const DirectoryCipher cipher(VectorKey, CipherKey);
    EXPECT_EQ(cipher.initialVector().toHex(), reg.toHex());
    EXPECT_EQ(cipher.blowfishKey().toHex(), digest(CipherKey).toHex());

    // The field: Blowfish (all 32 digest bytes) from that vector.
    const QByteArray bfKey = digest(CipherKey);
    Blowfish::Encryption blowfish(reinterpret_cast<const byte*>(bfKey.constData()), 32);
    QByteArray expected;
    for (char c : QByteArray("10.1.2.3")) {
        const char out = char(static_cast<unsigned char>(c) ^ firstByte(blowfish, reg));
        expected += out;
        reg = reg.mid(1) + out;
    }
    EXPECT_EQ(cipher.encipher(QStringLiteral("10.1.2.3")), QString::fromLatin1(expected.toBase64()));
}
