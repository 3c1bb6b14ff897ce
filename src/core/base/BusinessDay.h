#pragma once
// The calendar rules of the business: settings flags, weekend nights for the
// rates, and the business day that runs from one closing time to the next.
#include "core/base/DateTime.h"

// Settings flags: 1 on, 2 off; anything but 1 reads as off.
bool IsFlagOn(int value);
int FlagValue(bool on);

bool IsFridayNight(TDateTime t);
bool IsSaturdayNight(TDateTime t);
bool IsWeekendRateTime(bool saturdayFlag, bool fridayFlag, TDateTime t);
TDateTime BusinessDayStart(TDateTime closeTime, TDateTime day);
TDateTime BusinessDayEnd(TDateTime closeTime, TDateTime day);
