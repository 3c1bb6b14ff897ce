#include "core/config/UserOptions.h"
#include "core/base/BusinessDay.h"
#include "core/base/SqlLiterals.h"
#include "core/rooms/RoomList.h"

int SaveDayOfItem(int item) { return item >= 0 && item < 4 ? KeepingPeriods[item] : KeepingPeriods[0]; }

int SaveDayItemOf(int days) {
    for (int i = 0; i < 4; ++i)
        if (KeepingPeriods[i] == KeepingDaysOf(days)) return i;
    return 0;
}

UserOptions ReadUserOptions(const TGlobal& g) {
    UserOptions o;
    o.name = g.RName;
    o.closeTime = g.CloseTime;
    o.sleepTime = g.SleepTime;
    o.restTime = g.RestTime;
    o.autoSleep = IsFlagOn(g.AutoSleep);
    o.restOutHours = g.RestOut / 60;
    o.saveDayItem = SaveDayItemOf(g.SaveDay);
    return o;
}

bool SaveUserOptions(TRoomList& list, const UserOptions& o) {
    const int restOut = o.restOutHours * 60, saveDay = SaveDayOfItem(o.saveDayItem);
    const QString sql = QStringLiteral("Update RGlobal Set RName=") + SqlText(o.name) +
                        QStringLiteral("\n,CloseTime=") + SqlTime(o.closeTime) +
                        QStringLiteral("\n,AutoSleep=") + QString::number(FlagValue(o.autoSleep)) +
                        QStringLiteral("\n,RestTime=") + SqlTime(o.restTime) +
                        QStringLiteral("\n,SleepTime=") + SqlTime(o.sleepTime) +
                        QStringLiteral("\n,RestOut=") + QString::number(restOut) +
                        QStringLiteral("\n,SaveDay=") + QString::number(saveDay);
    if (!list.tryWrite(sql)) return false;
    TGlobal& g = *list.Global;
    g.RName = StripQuotes(o.name);
    g.CloseTime = o.closeTime.timeOnly();
    g.AutoSleep = FlagValue(o.autoSleep);
    g.RestTime = o.restTime.timeOnly();
    g.SleepTime = o.sleepTime.timeOnly();
    g.RestOut = restOut;
    g.SaveDay = saveDay;
    return true;
}

bool SavePortAndDocking(TRoomList& list, const QString& port, bool optionDocked, bool timeDocked) {
    const int option = FlagValue(optionDocked), time = FlagValue(timeDocked);
    if (!list.tryWrite(QStringLiteral("Update RGlobal Set Comport=") + SqlText(port) + QStringLiteral(", TimeWidth=") +
                       QString::number(option) + QStringLiteral(", TimeHeight=") + QString::number(time)))
        return false;
    list.Global->Comport = port;
    list.Global->TimeWidth = option;
    list.Global->TimeHeight = time;
    return true;
}
