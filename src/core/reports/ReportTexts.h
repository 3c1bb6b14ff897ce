#pragma once
// Number texts of the reports: amounts grouped by thousands with nothing for
// zero ("###,###") or "0" ("###,##0"), and sums behind the won sign ("₩###,###").
#include <QString>

QString groupedAmount(qint64 value); // 1234567 → "1,234,567"; 0 → ""
QString amountText(qint64 value);    // "###,##0": as groupedAmount, but 0 → "0"
QString wonAmount(qint64 value);     // "₩1,234,567"; 0 → "₩"
