#pragma once
// Stored form of operator passwords: PBKDF2-HMAC-SHA256 over the CP949 bytes of
// the password with its ASCII letters upper-cased, salted, with a marker:
//   $pbkdf2-sha256$<iterations>$<salt base64>$<hash base64>
// It holds no single quote, so it survives SqlText unchanged.
#include <QString>

constexpr int OperatorHashIterations = 600000;

bool isHashedPassword(const QString& stored);
QString hashOperatorPassword(const QString& password, int iterations = OperatorHashIterations);
bool verifyOperatorPassword(const QString& stored, const QString& password);
