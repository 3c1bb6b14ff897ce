/*
 * Fills the settings record with its factory values in memory and maps a stored keeping time to
 * one of the offered periods.
 */
#include "core/settings/SettingsRecord.h"
#include <iterator>

void SettingsRecord::applyFactoryValues() {
    businessName.clear();
    roomCount = 0; tileHeightSetting = 160; boardColumns = 1; boardRows = 1; columnGap = 1; rowGap = 1; viewOption = 0;
    serialPort = QStringLiteral("COM1");
    autoOvernight = 2;
    overnightFrom = DateTime::fromTime(22, 0);
    dayUseFrom = DateTime::fromTime(10, 0);
    closingTime = DateTime::fromTime(10, 0);
    melodySwitch = 1; voiceSwitch = 1; keepingDays = FactorySaveDay; deleteMode = 11; overnightPriority = 2;
    dayUseCount = 0; overnightCount = 0; dayUseNow = 0; overnightNow = 0;
    powerOnStamp = {}; heartbeatStamp = {};
    optionLeft = 1; optionTop = 36; timeLeft = 1; timeTop = 268; timeWidth = 0; timeHeight = 0;
    statusLeft = 1; statusTop = 375; statusWidth = 160; statusHeight = 300;
    roomOrder = 2; dayUseLimit = 180; net = 2;
}

int keepingDaysOf(int saveDay) {
    if (saveDay < 1) return FactorySaveDay;
    // The first match is the shortest fit because the periods ascend: 5 passes over 2 and gives 7,
    // 7 gives 7, and 400 fits none and falls through to 365.
    for (int days : KeepingPeriods)
        if (saveDay <= days) return days;
    return KeepingPeriods[std::size(KeepingPeriods) - 1];
}
