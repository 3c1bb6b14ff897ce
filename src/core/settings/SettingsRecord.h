#pragma once
// The settings record: the in-memory copy of the single RGlobal row.
#include "core/base/DateTime.h"
#include <QString>

class RoomList;

// The keeping periods of old records that the options offer, in days,
// shortest first; the factory value is the shortest.
inline constexpr int KeepingPeriods[] = {2, 7, 31, 365};
inline constexpr int FactorySaveDay = KeepingPeriods[0];
// The days the purge keeps for a stored SaveDay: a missing value (NULL reads
// as 0) or one below 1 is the factory period; any other value the shortest
// offered period that holds it, the longest beyond that. The options window
// shows this same period, and no purge ever keeps less than the shortest.
int keepingDaysOf(int saveDay);

class SettingsRecord {
public:
    explicit SettingsRecord(RoomList* owner) : roomList(owner) {}
    RoomList* roomList;

    QString serialPort;
    QString businessName;
    int roomCount = 0, tileHeightSetting = 0, boardColumns = 0, boardRows = 0, columnGap = 0, rowGap = 0, viewOption = 0;
    int autoOvernight = 0;
    DateTime overnightFrom, dayUseFrom, closingTime; // time of day only
    int melodySwitch = 0, voiceSwitch = 0, keepingDays = 0, deleteMode = 0, overnightPriority = 0;
    int dayUseCount = 0, overnightCount = 0, dayUseNow = 0, overnightNow = 0;
    DateTime powerOnStamp, heartbeatStamp;
    int optionLeft = 0, optionTop = 0, timeLeft = 0, timeTop = 0, timeWidth = 0, timeHeight = 0;
    int statusLeft = 0, statusTop = 0, statusWidth = 0, statusHeight = 0;
    int roomOrder = 0, saturdayRates = 0, fridayRates = 0, dayUseLimit = 0, signalSend = 0, net = 0;

    // The factory values, the one list of them: the settings reset writes
    // these (Sat, Sun and SignalSend are kept; the start stamps get the
    // moment of the reset in the row and stay unset here).
    void applyFactoryValues();
};
