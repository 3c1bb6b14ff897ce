/*
 * Converts text to and from CP949 through iconv, with a shortcut that keeps pure ASCII out of it.
 * Both directions share convert(), which replaces what cannot be converted and goes on. The size
 * and cutting functions measure by converting, so a replaced character counts with the bytes of
 * its replacement.
 */
#include "core/base/Cp949.h"
#include <iconv.h>
#include <cerrno>
#include <mutex>

namespace {
// Characters CP949 cannot hold become '?', as the classic ANSI conversion did;
// invalid stored bytes are kept visible as U+FFFD instead of cutting the text.
QByteArray convert(const char* to, const char* from, const QByteArray& in, const QByteArray& replacement) {
    iconv_t cd = iconv_open(to, from);
    if (cd == (iconv_t)-1) return {};
    QByteArray out;
    out.resize(in.size() * 2 + 8);
    char* src = const_cast<char*>(in.constData());
    size_t srcLeft = size_t(in.size());
    char* dst = out.data();
    size_t dstLeft = size_t(out.size());
    // Bytes to skip after a bad character: UTF-16 input must move by two, or all later code units
    // would be read misaligned.
    const int unit = QByteArray(from) == "UTF-16LE" ? 2 : 1;
    while (srcLeft > 0) {
        // On an error iconv has already moved the pointers past what it converted, so the next
        // round resumes at the character that stopped it.
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != (size_t)-1) break;
        if (errno == E2BIG) {
            const qsizetype used = dst - out.data();
            out.resize(out.size() * 2);
            // resize() may move the buffer, so the write pointer is rebuilt from its offset.
            dst = out.data() + used;
            dstLeft = size_t(out.size() - used);
            continue;
        }
        // EILSEQ or EINVAL: skip one unit (a surrogate pair is skipped as two units).
        const qsizetype used = dst - out.data();
        if (dstLeft < size_t(replacement.size())) {
            out.resize(out.size() * 2);
            dst = out.data() + used;
            dstLeft = size_t(out.size() - used);
        }
        memcpy(dst, replacement.constData(), size_t(replacement.size()));
        dst += replacement.size();
        dstLeft -= size_t(replacement.size());
        const size_t skip = std::min(srcLeft, size_t(unit));
        src += skip;
        srcLeft -= skip;
    }
    // A call without input writes out any closing shift sequence before the length is taken.
    iconv(cd, nullptr, nullptr, &dst, &dstLeft);
    out.resize(dst - out.data());
    iconv_close(cd);
    return out;
}
}

QByteArray toCp949(const QString& text) {
    if (text.isEmpty()) return {};
    bool ascii = true;
    for (QChar c : text) if (c.unicode() >= 0x80) { ascii = false; break; }
    if (ascii) return text.toLatin1();
    QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return convert("CP949", "UTF-16LE", utf16, "?");
}

QString fromCp949(const QByteArray& bytes) {
    if (bytes.isEmpty()) return {};
    bool ascii = true;
    for (char c : bytes) if (uchar(c) >= 0x80) { ascii = false; break; }
    if (ascii) return QString::fromLatin1(bytes);
    // The replacement is U+FFFD written in UTF-8, the target encoding, because convert() copies it
    // unconverted.
    const QByteArray utf8 = convert("UTF-8", "CP949", bytes, "\xEF\xBF\xBD");
    return QString::fromUtf8(utf8);
}

int cp949Size(const QString& text) { return int(toCp949(text).size()); }

QString cutToCp949Size(const QString& text, int maxBytes) {
    if (cp949Size(text) <= maxBytes) return text;
    QString out;
    int used = 0;
    // Adds whole characters while they fit: "가나다" with maxBytes 5 uses 2, then 4; the third would
    // make 6, so "가나" is returned.
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is taken as one character, so the cut cannot fall between its halves.
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString ch = text.mid(i, n);
        const int size = cp949Size(ch);
        if (used + size > maxBytes) break;
        out += ch;
        used += size;
        i += n;
    }
    return out;
}
