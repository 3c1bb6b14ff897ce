#pragma once
// Texts are stored as CP949 bytes; the program works in QString. These two
// functions are the only crossing between the two.
#include <QByteArray>
#include <QString>

QByteArray toCp949(const QString& text);
QString fromCp949(const QByteArray& bytes);
