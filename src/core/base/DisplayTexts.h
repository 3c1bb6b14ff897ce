#pragma once
// Date, time and duration texts as every screen and report shows them.
#include "core/base/DateTime.h"
#include <QString>

QString shortDateTimeText(DateTime t);    // "mm-dd hh:mm", empty for no date
QString shortDateTimeSecText(DateTime t); // "mm-dd hh:mm:ss"
QString longDateTimeText(DateTime t);     // "yyyy-mm-dd hh:mm"
QString minSecText(int seconds);           // "MM:SS"
QString hmsText(int seconds);              // "HH:MM:SS"
QString moneyText(int won);                // "#,##0": 1234567 → "1,234,567"
