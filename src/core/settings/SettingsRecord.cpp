#include "core/settings/SettingsRecord.h"
#include <iterator>

void TGlobal::applyFactoryValues() {
    RName.clear();
    RCount = 0; RHeight = 160; X = 1; Y = 1; XD = 1; YD = 1; ViewOpt = 0;
    Comport = QStringLiteral("COM1");
    AutoSleep = 2;
    SleepTime = TDateTime::fromTime(22, 0);
    RestTime = TDateTime::fromTime(10, 0);
    CloseTime = TDateTime::fromTime(10, 0);
    Melody = 1; Voice = 1; SaveDay = FactorySaveDay; DelMode = 11; SPriority = 2;
    RestCnt = 0; SleepCnt = 0; RestNow = 0; SleepNow = 0;
    PCOn = {}; PCTime = {};
    OptionLeft = 1; OptionTop = 36; TimeLeft = 1; TimeTop = 268; TimeWidth = 0; TimeHeight = 0;
    StatusLeft = 1; StatusTop = 375; StatusWidth = 160; StatusHeight = 300;
    ROrder = 2; RestOut = 180; Net = 2;
}

int KeepingDaysOf(int saveDay) {
    if (saveDay < 1) return FactorySaveDay;
    for (int days : KeepingPeriods)
        if (saveDay <= days) return days;
    return KeepingPeriods[std::size(KeepingPeriods) - 1];
}
