#pragma once
// The settings record: the in-memory copy of the single RGlobal row.
#include "core/base/DateTime.h"
#include <QString>

class TRoomList;

// The keeping periods of old records that the options offer, in days,
// shortest first; the factory value is the shortest.
inline constexpr int KeepingPeriods[] = {2, 7, 31, 365};
inline constexpr int FactorySaveDay = KeepingPeriods[0];
// The days the purge keeps for a stored SaveDay: a missing value (NULL reads
// as 0) or one below 1 is the factory period; any other value the shortest
// offered period that holds it, the longest beyond that. The options window
// shows this same period, and no purge ever keeps less than the shortest.
int KeepingDaysOf(int saveDay);

class TGlobal {
public:
    explicit TGlobal(TRoomList* owner) : Owner(owner) {}
    TRoomList* Owner;

    QString Comport;
    QString RName;
    int RCount = 0, RHeight = 0, X = 0, Y = 0, XD = 0, YD = 0, ViewOpt = 0;
    int AutoSleep = 0;
    TDateTime SleepTime, RestTime, CloseTime; // time of day only
    int Melody = 0, Voice = 0, SaveDay = 0, DelMode = 0, SPriority = 0;
    int RestCnt = 0, SleepCnt = 0, RestNow = 0, SleepNow = 0;
    TDateTime PCOn, PCTime;
    int OptionLeft = 0, OptionTop = 0, TimeLeft = 0, TimeTop = 0, TimeWidth = 0, TimeHeight = 0;
    int StatusLeft = 0, StatusTop = 0, StatusWidth = 0, StatusHeight = 0;
    int ROrder = 0, Sat = 0, Sun = 0, RestOut = 0, SignalSend = 0, Net = 0;

    // The factory values, the one list of them: the settings reset writes
    // these (Sat, Sun and SignalSend are kept; the start stamps get the
    // moment of the reset in the row and stay unset here).
    void applyFactoryValues();
};
