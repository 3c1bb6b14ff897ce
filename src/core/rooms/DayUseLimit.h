#pragma once
// The day-use limit: the minute a day-use stay reaches it (restOut minutes
// after its start, rounded up to a whole minute). The tile blinks from then on
// and the limit is announced in that same minute.
#include "core/base/DateTime.h"

DateTime dayUseLimitMinute(DateTime start, int restOut);
