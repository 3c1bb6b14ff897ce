/*
 * Moves the operator's options between the shared settings record and an editable copy,
 * UserOptions. Reading turns stored numbers into units for choosing: minutes into hours, retention
 * days into a list position. Saving converts them back, writes the RGlobal row through the
 * RoomList and then brings the record in memory into line, so that a failed write leaves the
 * record as it was.
 */
#include "core/config/UserOptions.h"
#include "core/base/BusinessDay.h"
#include "core/base/SqlLiterals.h"
#include "core/rooms/RoomList.h"

// An item outside 0 to 3 falls back to the first period, so 7 gives the same days as 0.
int saveDayOfItem(int item) { return item >= 0 && item < 4 ? KeepingPeriods[item] : KeepingPeriods[0]; }

int saveDayItemOf(int days) {
    for (int i = 0; i < 4; ++i)
        if (KeepingPeriods[i] == keepingDaysOf(days)) return i;
    return 0;
}

UserOptions readUserOptions(const SettingsRecord& g) {
    UserOptions o;
    o.name = g.businessName;
    o.closeTime = g.closingTime;
    o.sleepTime = g.overnightFrom;
    o.restTime = g.dayUseFrom;
    o.autoSleep = isFlagOn(g.autoOvernight);
    // Whole hours, rounded down: 150 minutes read as 2.
    o.restOutHours = g.dayUseLimit / 60;
    o.saveDayItem = saveDayItemOf(g.keepingDays);
    return o;
}

bool saveUserOptions(RoomList& list, const UserOptions& o) {
    // Worked out once so that the row and the record get the same numbers: 3 hours become 180
    // minutes in both.
    const int restOut = o.restOutHours * 60, saveDay = saveDayOfItem(o.saveDayItem);
    const QString sql = QStringLiteral("Update RGlobal Set RName=") + sqlText(o.name) +
                        QStringLiteral("\n,CloseTime=") + sqlTime(o.closeTime) +
                        QStringLiteral("\n,AutoSleep=") + QString::number(flagValue(o.autoSleep)) +
                        QStringLiteral("\n,RestTime=") + sqlTime(o.restTime) +
                        QStringLiteral("\n,SleepTime=") + sqlTime(o.sleepTime) +
                        QStringLiteral("\n,RestOut=") + QString::number(restOut) +
                        QStringLiteral("\n,SaveDay=") + QString::number(saveDay);
    if (!list.tryWrite(sql)) return false;
    // The list must hold a settings record by now; it is dereferenced as it is.
    SettingsRecord& g = *list.settingsRecord;
    g.businessName = stripQuotes(o.name);
    g.closingTime = o.closeTime.timeOnly();
    g.autoOvernight = flagValue(o.autoSleep);
    g.dayUseFrom = o.restTime.timeOnly();
    g.overnightFrom = o.sleepTime.timeOnly();
    g.dayUseLimit = restOut;
    g.keepingDays = saveDay;
    return true;
}

bool savePortAndDocking(RoomList& list, const QString& port, bool optionDocked, bool timeDocked) {
    const int option = flagValue(optionDocked), time = flagValue(timeDocked);
    if (!list.tryWrite(QStringLiteral("Update RGlobal Set Comport=") + sqlText(port) + QStringLiteral(", TimeWidth=") +
                       QString::number(option) + QStringLiteral(", TimeHeight=") + QString::number(time)))
        return false;
    list.settingsRecord->serialPort = port;
    list.settingsRecord->timeWidth = option;
    list.settingsRecord->timeHeight = time;
    return true;
}
