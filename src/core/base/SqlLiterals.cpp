#include "core/base/SqlLiterals.h"

QString StripQuotes(const QString& text) {
    QString out = text;
    out.remove(u'\'');
    return out;
}

QString SqlText(const QString& text) { return u'\'' + StripQuotes(text) + u'\''; }
QString SqlDateTime(TDateTime t) { return u'\'' + t.format(QStringLiteral("yyyy-mm-dd hh:nn:ss")) + u'\''; }
QString SqlDate(TDateTime t) { return u'\'' + t.format(QStringLiteral("yyyy-mm-dd")) + u'\''; }
QString SqlTime(TDateTime t) { return u'\'' + t.format(QStringLiteral("hh:nn:ss")) + u'\''; }
