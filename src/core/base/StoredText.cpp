#include "core/base/StoredText.h"
#include "core/base/Cp949.h"
#include "core/base/SqlLiterals.h"

namespace {
// A character is storable when it comes back from CP949 as it went in
// (a character without a CP949 code comes back as "?").
bool storable(const QString& ch) { return fromCp949(toCp949(ch)) == ch; }

QString shown(const QString& ch) {
    const char32_t code = ch.toUcs4().value(0);
    // Named by code as well: a character the font lacks is drawn as a box.
    return ch + QStringLiteral("(U+") + QString::number(uint(code), 16).toUpper().rightJustified(4, u'0') + u')';
}
}

StoredTextCheck checkStoredText(const QString& text) {
    StoredTextCheck out;
    const QString stored = stripQuotes(text);
    out.bytes = cp949Size(stored);
    if (storable(stored)) return out; // the common case in one conversion
    for (qsizetype i = 0; i < stored.size();) {
        const qsizetype n = stored.at(i).isHighSurrogate() && i + 1 < stored.size() ? 2 : 1;
        const QString ch = stored.mid(i, n);
        if (!storable(ch) && !out.unstorable.contains(ch)) out.unstorable << ch;
        i += n;
    }
    return out;
}

QString storedTextRefusal(const QString& field, const QString& text, int maxBytes) {
    const StoredTextCheck c = checkStoredText(text);
    if (c.fits(maxBytes)) return {};
    QStringList lines;
    if (!c.unstorable.isEmpty()) {
        QStringList chars;
        for (const QString& ch : c.unstorable) chars << shown(ch);
        lines << QStringLiteral("「%1」에 저장할 수 없는 문자가 있습니다: %2").arg(field, chars.join(u' '));
    }
    if (maxBytes > 0) {
        QString limit = QStringLiteral("「%1」은(는) %2바이트(한글 %3자)까지 저장할 수 있습니다.")
                            .arg(field).arg(maxBytes).arg(maxBytes / 2);
        if (c.bytes > maxBytes) limit += QStringLiteral(" 입력한 글은 %1바이트입니다.").arg(c.bytes);
        lines << limit;
    }
    return lines.join(u'\n');
}

QString storedTextKeptLine() {
    return QStringLiteral("아무것도 저장하지 않았습니다. 입력한 내용은 그대로 있으니 고쳐서 다시 저장해 주십시오.");
}
