#pragma once
// Date, time and duration texts as every screen and report shows them.
#include "core/base/DateTime.h"
#include <QString>

QString ShortDateTimeText(TDateTime t);    // "mm-dd hh:mm", empty for no date
QString ShortDateTimeSecText(TDateTime t); // "mm-dd hh:mm:ss"
QString LongDateTimeText(TDateTime t);     // "yyyy-mm-dd hh:mm"
QString MinSecText(int seconds);           // "MM:SS"
QString HmsText(int seconds);              // "HH:MM:SS"
