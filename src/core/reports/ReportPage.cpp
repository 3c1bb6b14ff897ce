#include "core/reports/ReportPage.h"

QVector<QStringList> ReportPage::bands() const {
    QVector<QStringList> out;
    out.reserve(rows.size() + 2);
    if (!heads.isEmpty()) out << heads;
    out += rows;
    if (!totals.isEmpty()) out << totals;
    return out;
}
