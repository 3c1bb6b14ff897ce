#pragma once
// Small text rules: CP949 lead bytes at the end of a cut text, positions,
// line splitting and the ASCII-only upper case of IDs and passwords.
#include <QByteArray>
#include <QString>
#include <QStringList>

bool EndsWithWideChar(const QByteArray& cp949);
bool EndsWithWideChar(const QString& text);
int LastCharPos(QChar ch, const QString& text); // 1-based, 0 when absent
void SplitLines(const QString& text, QStringList& lines);
QString UpperAscii(const QString& text); // a-z folded, every other character kept
