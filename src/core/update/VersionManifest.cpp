/*
 * Reads the installed versions into a sorted map and writes them back through QSaveFile. Saving
 * keeps only the entries, in name order, under a fixed heading; other comment lines are not
 * carried over.
 */
#include "core/update/VersionManifest.h"
#include <QDir>
#include <QFile>
#include <QSaveFile>

VersionManifest VersionManifest::load(const QString& programDir) {
    VersionManifest m;
    m.path_ = QDir(programDir).filePath(QString::fromLatin1(FileName));
    QFile f(m.path_);
    if (!f.open(QIODevice::ReadOnly)) return m;
    for (const QString& raw : QString::fromUtf8(f.readAll()).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const qsizetype eq = line.indexOf(u'=');
        // A line without '=' or without a name is skipped; "a.dll=" is kept, with an empty
        // version.
        if (eq <= 0) continue;
        m.versions_.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return m;
}

bool VersionManifest::save() const {
    QSaveFile f(path_);
    if (!f.open(QIODevice::WriteOnly)) return false;
    QByteArray text("# installed files and their versions; the program update keeps this up to date\n");
    for (auto it = versions_.cbegin(); it != versions_.cend(); ++it) text += (it.key() + u'=' + it.value() + u'\n').toUtf8();
    // A failed write makes commit return false and leaves the old manifest in place.
    f.write(text);
    return f.commit();
}
