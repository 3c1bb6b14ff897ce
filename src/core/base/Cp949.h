#pragma once
// Texts are stored as CP949 bytes; the program works in QString. These two
// functions are the only crossing between the two.
#include <QByteArray>
#include <QString>

QByteArray toCp949(const QString& text);
QString fromCp949(const QByteArray& bytes);

// Text columns are sized in CP949 bytes (a Hangul syllable takes two).
int cp949Size(const QString& text);
// The longest start of `text` that fits in maxBytes, cut between characters.
QString cutToCp949Size(const QString& text, int maxBytes);
