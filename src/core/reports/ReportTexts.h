#pragma once
// Number texts of the reports: amounts grouped by thousands with nothing for
// zero ("###,###") or "0" ("###,##0"), and sums behind the won sign ("₩###,###").
#include <QString>

QString GroupedAmount(qint64 value); // 1234567 → "1,234,567"; 0 → ""
QString AmountText(qint64 value);    // "###,##0": as GroupedAmount, but 0 → "0"
QString WonAmount(qint64 value);     // "₩1,234,567"; 0 → "₩"
