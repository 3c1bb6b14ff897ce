/*
 * Derives a Blowfish key and a starting vector from two key texts in the constructor and keeps
 * them for all later calls. digestOf() turns a text into key bytes, and run() drives whichever
 * cipher mode it is given. decipher() and encipher() each set up a new cipher object from the
 * stored values, so no call depends on an earlier one and equal clear texts give equal Base64.
 */
#include "core/remote/DirectoryCipher.h"
#include "core/base/Cp949.h"
#include <cryptopp/blowfish.h>
#include <cryptopp/idea.h>
#include <cryptopp/modes.h>
#include <cryptopp/ripemd.h>

namespace {
using namespace CryptoPP;

constexpr int FeedbackBytes = 1; // CFB-8

const byte* bytesOf(const QByteArray& a) { return reinterpret_cast<const byte*>(a.constData()); }

QByteArray digestOf(const QString& keyText) {
    const QByteArray text = keyText.toUtf8();
    QByteArray out(RIPEMD256::DIGESTSIZE, '\0');
    RIPEMD256().CalculateDigest(reinterpret_cast<byte*>(out.data()), bytesOf(text), size_t(text.size()));
    return out;
}

template <class Mode>
QByteArray run(Mode& mode, const QByteArray& in) {
    QByteArray out(in.size(), '\0');
    if (!in.isEmpty()) mode.ProcessData(reinterpret_cast<byte*>(out.data()), bytesOf(in), size_t(in.size()));
    return out;
}

// The parameters point at the bytes of iv and do not copy them, so iv has to outlive the SetKey()
// call that uses them.
AlgorithmParameters cfbParameters(const QByteArray& iv) {
    return MakeParameters(Name::IV(), ConstByteArrayParameter(bytesOf(iv), size_t(iv.size())))(
        Name::FeedbackSize(), FeedbackBytes);
}
}

DirectoryCipher::DirectoryCipher(const QString& vectorKeyText, const QString& cipherKeyText) {
    // IDEA takes the first 16 bytes of the digest; with no vector of its own
    // it starts from the encipherment of a zero block.
    const QByteArray ideaKey = digestOf(vectorKeyText).left(IDEA::DEFAULT_KEYLENGTH);
    QByteArray start(IDEA::BLOCKSIZE, '\0');
    // Works in place: the zero block goes in and its encipherment is left in start.
    IDEA::Encryption(bytesOf(ideaKey), size_t(ideaKey.size()))
        .ProcessBlock(reinterpret_cast<byte*>(start.data()));
    CFB_Mode<IDEA>::Encryption idea;
    idea.SetKey(bytesOf(ideaKey), size_t(ideaKey.size()), cfbParameters(start));
    // With 3 enciphered bytes the register becomes the last 5 bytes of start plus those 3; with 8
    // or more, start drops out entirely.
    const QByteArray scrambled = run(idea, vectorKeyText.toUtf8());
    // The chaining register of CFB-8 after those bytes: the last eight bytes
    // of the starting vector followed by the enciphered bytes.
    iv_ = (start + scrambled).right(IDEA::BLOCKSIZE);
    blowfishKey_ = digestOf(cipherKeyText); // all 32 bytes
}

QString DirectoryCipher::decipher(const QString& base64, bool* ok) const {
    if (ok) *ok = true;
    // An empty field leaves ok true, so a caller that needs a value must test for emptiness
    // itself.
    if (base64.trimmed().isEmpty()) return QString();
    // Without the abort option Qt would skip invalid characters and the remainder would be
    // deciphered into meaningless text.
    const auto decoded = QByteArray::fromBase64Encoding(base64.trimmed().toLatin1(),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        if (ok) *ok = false;
        return QString();
    }
    CFB_Mode<Blowfish>::Decryption blowfish;
    blowfish.SetKey(bytesOf(blowfishKey_), size_t(blowfishKey_.size()), cfbParameters(iv_));
    // ok speaks only of the Base64. A differing key still yields some text here, with ok true.
    return fromCp949(run(blowfish, *decoded));
}

QString DirectoryCipher::encipher(const QString& clear) const {
    if (clear.isEmpty()) return QString();
    CFB_Mode<Blowfish>::Encryption blowfish;
    blowfish.SetKey(bytesOf(blowfishKey_), size_t(blowfishKey_.size()), cfbParameters(iv_));
    return QString::fromLatin1(run(blowfish, toCp949(clear)).toBase64());
}
