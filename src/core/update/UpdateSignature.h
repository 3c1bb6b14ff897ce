#pragma once
// Ed25519 signatures of the published program files. What is signed binds
// the file's content to its name and version, so that a signed file cannot
// be served under another name or as another version.
#include <QByteArray>
#include <QString>

namespace UpdateSignature {
constexpr int PublicKeySize = 32, SecretKeySize = 32, signatureSize = 64;

// The message that is signed for one file.
QByteArray signedMessage(const QString& fileName, const QString& version, const QByteArray& content);

// Raw Ed25519 (RFC 8032). Wrong sizes or a malformed key give an empty
// signature / false, never an exception.
QByteArray sign(const QByteArray& secretKey, const QByteArray& message);
bool verifySignature(const QByteArray& publicKey, const QByteArray& message, const QByteArray& signature);

QByteArray newSecretKey();                            // 32 random bytes
QByteArray publicKeyOf(const QByteArray& secretKey); // empty for a wrong size

// A key as it stands in the settings: 64 hexadecimal digits; empty when the text is not one.
QByteArray keyFromText(const QString& text);
}
