/*
 * Builds display texts from date-times, seconds and amounts, giving an empty text for an unset
 * date.
 */
#include "core/base/DisplayTexts.h"
#include <cstdlib>

QString shortDateTimeText(DateTime t) { return t.isSet() ? t.format(QStringLiteral("mm-dd hh:nn")) : QString(); }
QString shortDateTimeSecText(DateTime t) { return t.isSet() ? t.format(QStringLiteral("mm-dd hh:nn:ss")) : QString(); }
QString longDateTimeText(DateTime t) { return t.isSet() ? t.format(QStringLiteral("yyyy-mm-dd hh:nn")) : QString(); }

namespace {
// At least two digits, a minus sign in front of a negative part.
QString part(int v) {
    // Widened before the sign is turned, since the lowest int has no positive counterpart in int.
    const QString digits = QString::number(v < 0 ? -qint64(v) : qint64(v)).rightJustified(2, u'0');
    return v < 0 ? u'-' + digits : digits;
}
}

// Minutes do not roll over into hours: 3661 seconds give "61:01", where hmsText gives "01:01:01".
QString minSecText(int s) { return part(s / 60) + u':' + part(s % 60); }
QString hmsText(int s) { return part(s / 3600) + u':' + part(s % 3600 / 60) + u':' + part(s % 3600 % 60); }

QString moneyText(int won) {
    QString digits = QString::number(std::abs(int64_t(won)));
    // Works from the right so earlier commas do not shift later positions: 1234567 takes commas at
    // 4, then 1. Stopping at 0 avoids a leading comma.
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, u',');
    return won < 0 ? u'-' + digits : digits;
}
