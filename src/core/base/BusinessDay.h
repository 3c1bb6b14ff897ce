#pragma once
// The calendar rules of the business: settings flags, weekend nights for the
// rates, and the business day that runs from one closing time to the next.
#include "core/base/DateTime.h"

// Settings flags: 1 on, 2 off; anything but 1 reads as off.
bool isFlagOn(int value);
int flagValue(bool on);

bool isFridayNight(DateTime t);
bool isSaturdayNight(DateTime t);
bool isWeekendRateTime(bool saturdayFlag, bool fridayFlag, DateTime t);
DateTime businessDayStart(DateTime closeTime, DateTime day);
DateTime businessDayEnd(DateTime closeTime, DateTime day);
