#pragma once
// Ed25519 signatures of the published program files. What is signed binds
// the file's content to its name and version, so that a signed file cannot
// be served under another name or as another version.
#include <QByteArray>
#include <QString>

namespace UpdateSignature {
constexpr int PublicKeySize = 32, SecretKeySize = 32, SignatureSize = 64;

// The message that is signed for one file.
QByteArray SignedMessage(const QString& fileName, const QString& version, const QByteArray& content);

// Raw Ed25519 (RFC 8032). Wrong sizes or a malformed key give an empty
// signature / false, never an exception.
QByteArray Sign(const QByteArray& secretKey, const QByteArray& message);
bool Verify(const QByteArray& publicKey, const QByteArray& message, const QByteArray& signature);

QByteArray NewSecretKey();                            // 32 random bytes
QByteArray PublicKeyOf(const QByteArray& secretKey); // empty for a wrong size

// A key as it stands in the settings: 64 hexadecimal digits; empty when the text is not one.
QByteArray KeyFromText(const QString& text);
}
