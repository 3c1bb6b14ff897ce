#pragma once
// How a client proves to the relay that it knows the shared key without
// sending it: the relay sends a fresh random challenge, the client answers
// with HMAC-SHA256(key, challenge). Both lines are plain text:
//   relay  → client   "challenge <32 hex digits>\n"
//   client → relay    "proof <64 hex digits>\n"
//   relay  → client   "welcome\n" (then notices) or "refused\n" (then it closes)
// While connected each side says "alive\n" now and then, so that a silent
// peer can be told from a quiet one.
#include <QByteArray>
#include <QString>

namespace RelayHandshake {
inline constexpr int MinKeyLength = 16; // shorter keys are refused: they can be guessed offline

QByteArray newChallenge();                                        // 16 random bytes as hex
QByteArray proofFor(const QString& key, const QByteArray& challenge); // hex HMAC
// Compared in constant time; false for an empty key or a malformed proof.
bool proofMatches(const QString& key, const QByteArray& challenge, const QByteArray& proof);

QByteArray challengeLine(const QByteArray& challenge);
// The challenge of a "challenge …" line, or empty when the line is not one.
QByteArray challengeOf(const QByteArray& line);
QByteArray proofLine(const QByteArray& proof);
QByteArray proofOf(const QByteArray& line);
}
