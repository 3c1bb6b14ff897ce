#pragma once
// The scrambling of the directory service's address and password fields:
// Blowfish keyed by the RIPEMD-256 digest of the cipher key text, with an
// initial vector that IDEA (keyed by the digest of the vector key text) makes
// from the vector key text itself. Both ciphers run in CFB mode with 8-bit
// feedback, so that the enciphered bytes are as many as the clear ones; the
// chaining is chosen here and nowhere else.
#include <QByteArray>
#include <QString>

class DirectoryCipher {
public:
    DirectoryCipher(const QString& vectorKeyText, const QString& cipherKeyText);

    // Base64 text → clear text (CP949). Empty for the empty text; `ok` is
    // false when the text is not Base64.
    QString decipher(const QString& base64, bool* ok = nullptr) const;
    // Clear text → Base64 text; what the directory service sends.
    QString encipher(const QString& clear) const;

    // The initial vector of the Blowfish stage (for tests of the chaining).
    QByteArray initialVector() const { return iv_; }
    QByteArray blowfishKey() const { return blowfishKey_; }

private:
    QByteArray blowfishKey_, iv_;
};
