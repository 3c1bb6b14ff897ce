/*
 * Makes and checks the lines by which one side proves that it holds the shared key without sending
 * it. The asking side sends newChallenge() through challengeLine(); the other reads it with
 * challengeOf() and answers with proofLine() around proofFor(). The asking side then takes the
 * answer apart with proofOf() and judges it with proofMatches(), for which it must have kept its
 * challenge.
 */
#include "core/remote/RelayHandshake.h"
#include <cryptopp/hmac.h>
#include <cryptopp/misc.h>
#include <cryptopp/osrng.h>
#include <cryptopp/sha.h>

namespace {
using namespace CryptoPP;

const QByteArray ChallengeWord = QByteArrayLiteral("challenge ");
const QByteArray ProofWord = QByteArrayLiteral("proof ");
constexpr int ChallengeBytes = 16;

// Lower case only, as toHex() writes it; the same digits in capitals are refused.
bool isHex(const QByteArray& text, int length) {
    if (text.size() != length) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// A wrong word, a wrong length and a character that is not hex all give the same empty result.
QByteArray after(const QByteArray& line, const QByteArray& word, int length) {
    const QByteArray text = line.trimmed();
    if (!text.startsWith(word)) return {};
    const QByteArray rest = text.mid(word.size());
    return isHex(rest, length) ? rest : QByteArray();
}
}

namespace RelayHandshake {
QByteArray newChallenge() {
    QByteArray bytes(ChallengeBytes, '\0');
    AutoSeededRandomPool pool;
    pool.GenerateBlock(reinterpret_cast<byte*>(bytes.data()), size_t(bytes.size()));
    return bytes.toHex();
}

QByteArray proofFor(const QString& key, const QByteArray& challenge) {
    const QByteArray k = key.toUtf8();
    HMAC<SHA256> mac(reinterpret_cast<const byte*>(k.constData()), size_t(k.size()));
    // The words bind the proof to this use of the key.
    const QByteArray message = QByteArrayLiteral("innboard-relay ") + challenge;
    mac.Update(reinterpret_cast<const byte*>(message.constData()), size_t(message.size()));
    QByteArray digest(int(mac.DigestSize()), '\0');
    mac.Final(reinterpret_cast<byte*>(digest.data()));
    return digest.toHex();
}

bool proofMatches(const QString& key, const QByteArray& challenge, const QByteArray& proof) {
    // Without this, an unset key would accept a proof made with an empty key.
    if (key.isEmpty() || challenge.isEmpty()) return false;
    const QByteArray expected = proofFor(key, challenge);
    // VerifyBufsEqual() reads the same number of bytes from both buffers, so the sizes must agree
    // first. Its running time does not depend on where they differ.
    if (proof.size() != expected.size()) return false;
    return VerifyBufsEqual(reinterpret_cast<const byte*>(expected.constData()),
                           reinterpret_cast<const byte*>(proof.constData()), size_t(expected.size()));
}

QByteArray challengeLine(const QByteArray& challenge) { return ChallengeWord + challenge + '\n'; }
QByteArray challengeOf(const QByteArray& line) { return after(line, ChallengeWord, ChallengeBytes * 2); }
QByteArray proofLine(const QByteArray& proof) { return ProofWord + proof + '\n'; }
// SHA-256 gives 32 bytes, hence 64 hex characters.
QByteArray proofOf(const QByteArray& line) { return after(line, ProofWord, 64); }
}
