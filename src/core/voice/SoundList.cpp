/*
 * Loads a CP949 list into decoded lines and looks values up by scanning them, so the first
 * matching key wins. Nothing is trimmed around '=', and blank lines or lines without '=' stay in
 * lines() but never match.
 */
#include "core/voice/SoundList.h"
#include "core/base/Cp949.h"
#include <QFile>

SoundList SoundList::load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SoundListError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    return parse(file.readAll());
}

SoundList SoundList::parse(const QByteArray& cp949Text) {
    SoundList list;
    // Lists written on the old front-desk computers end their lines with CR LF.
    const QStringList raw = fromCp949(cp949Text).split(u'\n');
    for (QString line : raw) {
        if (line.endsWith(u'\r')) line.chop(1);
        list.lines_ << line;
    }
    // A final line break leaves one empty piece after the split; only that one is removed.
    if (!list.lines_.isEmpty() && list.lines_.last().isEmpty()) list.lines_.removeLast();
    return list;
}

QString SoundList::value(const QString& key) const {
    for (const QString& line : lines_) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) continue;
        if (QStringView(line).left(eq).compare(key, Qt::CaseInsensitive) == 0) return line.mid(eq + 1);
    }
    return {};
}
