#include "core/reports/ReportPage.h"
#include <QRegularExpression>

namespace {
// Folders, drive letters, wildcards, quotes, control characters; and the
// dot, after which a print dialog takes the rest for an extension.
QString plainPart(const QString& text) {
    static const QRegularExpression unfit(QStringLiteral("[\\\\/:*?\"<>|.\\x00-\\x1F\\x7F]+"));
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    QString out = text;
    out.replace(unfit, QStringLiteral("-"));
    out.replace(spaces, QStringLiteral(" "));
    // No name starts or ends with a dash or a blank.
    while (!out.isEmpty() && (out.front() == u'-' || out.front() == u' ')) out.remove(0, 1);
    while (!out.isEmpty() && (out.back() == u'-' || out.back() == u' ')) out.chop(1);
    return out;
}
}

QString ReportPage::fileName() const {
    QStringList parts;
    for (const QString& p : {plainPart(title), plainPart(dateText)})
        if (!p.isEmpty()) parts << p;
    return parts.isEmpty() ? QStringLiteral("innboard") : parts.join(u'-');
}

QVector<QStringList> ReportPage::bands() const {
    QVector<QStringList> out;
    out.reserve(rows.size() + 2);
    if (!heads.isEmpty()) out << heads;
    out += rows;
    if (!totals.isEmpty()) out << totals;
    return out;
}
