/*
 * Builds the amount texts on one grouping routine; the other two differ in how they treat zero and
 * the sign in front.
 */
#include "core/reports/ReportTexts.h"

QString groupedAmount(qint64 value) {
    if (value == 0) return QString();
    QString digits = QString::number(value < 0 ? -value : value);
    // Works from the right: 1234567 becomes 1234,567, then 1,234,567.
    for (int i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, u',');
    return value < 0 ? u'-' + digits : digits;
}

QString amountText(qint64 value) { return value == 0 ? QStringLiteral("0") : groupedAmount(value); }

QString wonAmount(qint64 value) { return QStringLiteral("₩") + groupedAmount(value); }
