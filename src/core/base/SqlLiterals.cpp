/*
 * Builds quoted SQL literals from texts and date-times. Removing the quotes inside a text keeps it
 * from ending its own literal: it's becomes 'its'.
 */
#include "core/base/SqlLiterals.h"

QString stripQuotes(const QString& text) {
    QString out = text;
    out.remove(u'\'');
    return out;
}

QString sqlText(const QString& text) { return u'\'' + stripQuotes(text) + u'\''; }
QString sqlDateTime(DateTime t) { return u'\'' + t.format(QStringLiteral("yyyy-mm-dd hh:nn:ss")) + u'\''; }
QString sqlDate(DateTime t) { return u'\'' + t.format(QStringLiteral("yyyy-mm-dd")) + u'\''; }
QString sqlTime(DateTime t) { return u'\'' + t.format(QStringLiteral("hh:nn:ss")) + u'\''; }
