/*
 * Decides which names and versions the update accepts and whether an offer replaces what is
 * installed. Versions are compared as numbers where both texts allow it; otherwise any difference
 * counts as a newer offer.
 */
#include "core/update/VersionText.h"
#include <QStringList>

namespace {
bool hasControl(const QString& s) {
    for (QChar c : s)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) return true;
    return false;
}

std::optional<QList<qulonglong>> numericParts(const QString& v) {
    if (v.isEmpty()) return std::nullopt;
    QList<qulonglong> parts;
    for (const QString& p : v.split(u'.')) {
        // Refuses an empty part, as in "1..2", and keeps each number far below the qulonglong
        // limit.
        if (p.isEmpty() || p.size() > 9) return std::nullopt;
        for (QChar c : p)
            if (c < u'0' || c > u'9') return std::nullopt;
        parts << p.toULongLong();
    }
    return parts;
}
}

bool isPlainFileName(const QString& name) {
    if (name.isEmpty() || name.size() > 255 || name == QLatin1String(".")) return false;
    if (name.contains(u'/') || name.contains(u'\\') || name.contains(QLatin1String(".."))) return false;
    return !hasControl(name) && name.trimmed() == name;
}

bool isListableVersion(const QString& version) {
    if (version.isEmpty() || version.size() > 64 || hasControl(version)) return false;
    return !version.contains(u',') && !version.contains(u';') && version.trimmed() == version;
}

std::optional<int> compareVersions(const QString& a, const QString& b) {
    const auto pa = numericParts(a), pb = numericParts(b);
    if (!pa || !pb) return std::nullopt;
    for (qsizetype i = 0; i < std::max(pa->size(), pb->size()); ++i) {
        // Missing parts are 0, so "1.2" equals "1.2.0"; "1.10" is above "1.9" because 10 > 9.
        const qulonglong x = i < pa->size() ? pa->at(i) : 0, y = i < pb->size() ? pb->at(i) : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

bool isNewerOffer(const QString& installed, const QString& offered) {
    if (installed == offered) return false;
    const auto order = compareVersions(offered, installed);
    // An empty installed version has no order, so the offer is taken; "1.2.9" over "1.2.10" gives
    // -1 and is not.
    return !order || *order > 0;
}
