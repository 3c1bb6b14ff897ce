/*
 * Provides small text checks and conversions that work by character codes, independent of locale.
 */
#include "core/base/TextHelpers.h"

bool endsWithWideChar(const QByteArray& cp949) { return !cp949.isEmpty() && (uchar(cp949.back()) & 0x80); }
bool endsWithWideChar(const QString& text) { return !text.isEmpty() && text.back().unicode() >= 0x80; }

int lastCharPos(QChar ch, const QString& text) { return int(text.lastIndexOf(ch)) + 1; }

// Appends to lines without clearing it. Empty lines in the middle are kept, but a closing line
// break adds none: "a\r\n\r\nb\r\n" gives "a", "" and "b".
void splitLines(const QString& text, QStringList& lines) {
    qsizetype from = 0;
    for (qsizetype at; (at = text.indexOf(QLatin1String("\r\n"), from)) >= 0; from = at + 2)
        lines << text.mid(from, at - from);
    if (from < text.size()) lines << text.mid(from);
}

QString upperAscii(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
    return out;
}
