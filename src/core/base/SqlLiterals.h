#pragma once
// SQL literals. Texts lose their single quotes (never doubled): that is how
// stored rows have always been written, so readers can rely on it.
#include "core/base/DateTime.h"
#include <QString>

QString stripQuotes(const QString& text);
QString sqlText(const QString& text);
QString sqlDateTime(DateTime t);
QString sqlDate(DateTime t);
QString sqlTime(DateTime t);
