#pragma once
// Small text rules: CP949 lead bytes at the end of a cut text, positions,
// line splitting and the ASCII-only upper case of IDs and passwords.
#include <QByteArray>
#include <QString>
#include <QStringList>

bool endsWithWideChar(const QByteArray& cp949);
bool endsWithWideChar(const QString& text);
int lastCharPos(QChar ch, const QString& text); // 1-based, 0 when absent
void splitLines(const QString& text, QStringList& lines);
QString upperAscii(const QString& text); // a-z folded, every other character kept
