/*
 * Turns an operator password into a salted text that carries its own parameters, and checks a
 * typed password against such a text. Hashing draws a random salt and stores it with the iteration
 * count beside the derived key; verifying reads both back, repeats the derivation and compares.
 * Both share one derivation, so changing how it prepares the password would invalidate the hashes
 * already stored.
 */
#include "core/settings/PasswordHash.h"
#include "core/base/TextHelpers.h"
#include "core/base/Cp949.h"
#include <cryptopp/base64.h>
#include <cryptopp/filters.h>
#include <cryptopp/osrng.h>
#include <cryptopp/pwdbased.h>
#include <cryptopp/sha.h>
#include <QStringList>

namespace {
const QString Marker = QStringLiteral("$pbkdf2-sha256$");
constexpr size_t SaltBytes = 16, HashBytes = 32;

std::string derive(const QString& password, const std::string& salt, unsigned iterations) {
    // Folding the letters here makes "abc" and "ABC" derive the same key, at hashing and at
    // checking alike.
    const QByteArray secret = toCp949(upperAscii(password));
    std::string out(HashBytes, '\0');
    CryptoPP::PKCS5_PBKDF2_HMAC<CryptoPP::SHA256> kdf;
    kdf.DeriveKey(reinterpret_cast<CryptoPP::byte*>(out.data()), out.size(), 0,
                  reinterpret_cast<const CryptoPP::byte*>(secret.constData()), size_t(secret.size()),
                  reinterpret_cast<const CryptoPP::byte*>(salt.data()), salt.size(), iterations);
    return out;
}

std::string encode(const std::string& raw) {
    std::string out;
    // The false switches off line breaks in the Base64 text. The source owns the filters chained
    // to it and deletes them.
    CryptoPP::StringSource(raw, true, new CryptoPP::Base64Encoder(new CryptoPP::StringSink(out), false));
    return out;
}

std::string decode(const std::string& text) {
    std::string out;
    CryptoPP::StringSource(text, true, new CryptoPP::Base64Decoder(new CryptoPP::StringSink(out)));
    return out;
}

// Equal-time comparison: the stored hash is not to be guessed byte by byte.
bool sameBytes(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (size_t i = 0; i < a.size(); ++i) diff |= (unsigned char)(a[i] ^ b[i]);
    return diff == 0;
}
}

bool isHashedPassword(const QString& stored) { return stored.startsWith(Marker); }

QString hashOperatorPassword(const QString& password, int iterations) {
    std::string salt(SaltBytes, '\0');
    CryptoPP::AutoSeededRandomPool rng;
    rng.GenerateBlock(reinterpret_cast<CryptoPP::byte*>(salt.data()), salt.size());
    return Marker + QString::number(iterations) + u'$' + QString::fromStdString(encode(salt)) + u'$' +
           QString::fromStdString(encode(derive(password, salt, unsigned(iterations))));
}

bool verifyOperatorPassword(const QString& stored, const QString& password) {
    const QStringList parts = stored.mid(Marker.size()).split(u'$');
    if (parts.size() != 3) return false;
    bool ok = false;
    // The count comes from the stored text, so hashes made with another count still verify after
    // the default changes.
    const int iterations = parts[0].toInt(&ok);
    if (!ok || iterations < 1) return false;
    const std::string salt = decode(parts[1].toStdString());
    const std::string expected = decode(parts[2].toStdString());
    // A shortened hash decodes to fewer than 32 bytes and fails on length.
    return sameBytes(derive(password, salt, unsigned(iterations)), expected);
}
