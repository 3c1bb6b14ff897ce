/*
 * Builds the message that ties a file's name, version and content together, and signs or verifies
 * it with Crypto++ Ed25519 on raw byte arrays. The publishing side needs signedMessage and then
 * sign; ProgramUpdater rebuilds the same message from the list entry and the download and passes
 * it to verifySignature. Any change to the message layout makes existing signatures fail.
 */
#include "core/update/UpdateSignature.h"
#include <cctype>
#include <cryptopp/osrng.h>
#include <cryptopp/xed25519.h>

namespace {
const CryptoPP::byte* bytes(const QByteArray& a) { return reinterpret_cast<const CryptoPP::byte*>(a.constData()); }
}

namespace UpdateSignature {
// The content comes last because it may hold line breaks itself; the name and version each end at
// the first one.
QByteArray signedMessage(const QString& fileName, const QString& version, const QByteArray& content) {
    // Names and versions hold no line break (VersionText.h), so the parts cannot run into each other.
    return QByteArrayLiteral("innboard program update\n") + fileName.toUtf8() + '\n' + version.toUtf8() + '\n' + content;
}

QByteArray sign(const QByteArray& secretKey, const QByteArray& message) {
    // The signer reads 32 bytes from a bare pointer, so the length must be checked first.
    if (secretKey.size() != SecretKeySize) return {};
    try {
        CryptoPP::ed25519Signer signer(bytes(secretKey));
        CryptoPP::AutoSeededRandomPool rng; // Ed25519 signing is deterministic; the interface asks for one
        // SignMessage writes into this buffer, which must already have its full 64 bytes.
        QByteArray signature(signatureSize, '\0');
        signer.SignMessage(rng, bytes(message), size_t(message.size()), reinterpret_cast<CryptoPP::byte*>(signature.data()));
        return signature;
    } catch (const CryptoPP::Exception&) {
        return {};
    }
}

bool verifySignature(const QByteArray& publicKey, const QByteArray& message, const QByteArray& signature) {
    if (publicKey.size() != PublicKeySize || signature.size() != signatureSize) return false;
    try {
        CryptoPP::ed25519Verifier verifier(bytes(publicKey));
        return verifier.VerifyMessage(bytes(message), size_t(message.size()), bytes(signature), size_t(signature.size()));
    } catch (const CryptoPP::Exception&) {
        return false;
    }
}

QByteArray newSecretKey() {
    CryptoPP::AutoSeededRandomPool rng;
    QByteArray key(SecretKeySize, '\0');
    rng.GenerateBlock(reinterpret_cast<CryptoPP::byte*>(key.data()), size_t(key.size()));
    return key;
}

QByteArray publicKeyOf(const QByteArray& secretKey) {
    if (secretKey.size() != SecretKeySize) return {};
    CryptoPP::ed25519Signer signer(bytes(secretKey));
    // The public half is reached through the concrete key type. The returned array copies the
    // bytes, since the signer holding them ends with this function.
    const auto& key = static_cast<const CryptoPP::ed25519PrivateKey&>(signer.GetPrivateKey());
    return QByteArray(reinterpret_cast<const char*>(key.GetPublicKeyBytePtr()), PublicKeySize);
}

QByteArray keyFromText(const QString& text) {
    // Characters outside Latin-1 become '?', which the digit test below refuses.
    const QByteArray hex = text.trimmed().toLatin1();
    if (hex.size() != 2 * PublicKeySize) return {};
    // fromHex would silently skip other characters and give a shorter key. The cast matters
    // because isxdigit is undefined for negative values.
    for (char c : hex)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return {};
    return QByteArray::fromHex(hex);
}
}
