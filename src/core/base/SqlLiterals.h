#pragma once
// SQL literals. Texts lose their single quotes (never doubled): that is how
// stored rows have always been written, so readers can rely on it.
#include "core/base/DateTime.h"
#include <QString>

QString StripQuotes(const QString& text);
QString SqlText(const QString& text);
QString SqlDateTime(TDateTime t);
QString SqlDate(TDateTime t);
QString SqlTime(TDateTime t);
