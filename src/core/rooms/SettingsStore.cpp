/*
 * Moves the business settings between the single RGlobal row and the settings record owned by the
 * room list. Loading fills the record and hands the day counters to the stored copy, which serves
 * as fallback when a later read fails. Single columns are written straight to the row without
 * touching the record, while a reset writes the row first and changes the record only after
 * success. The loaded flag turns true after a complete load or a reset and is not cleared here
 * again. Database access, writes and notifications all go through the room list.
 */
#include "core/rooms/SettingsStore.h"
#include "core/base/SqlLiterals.h"
#include "core/rooms/RoomList.h"
#include "core/rooms/StoredRooms.h"

// Can be called again at any time to refresh the record. Without a row it throws before the first
// assignment, so neither the record nor the loaded flag changes.
void SettingsStore::load() {
    const DbResult r = list_.db().read(QStringLiteral(
        "Select RNAME, RCOUNT, RHEIGHT, X, Y, XD, YD, VIEWOPT,  COMPORT, AUTOSLEEP, SLEEPTIME, RESTTIME, CLOSETIME, "
        " MELODY, VOICE, SAVEDAY, DELMODE, SPRIORITY,  RESTCNT, SLEEPCNT, RESTNOW, SLEEPNOW, PCON, PCTIME, OPTIONLEFT, "
        " OPTIONTOP, TIMELEFT, TIMETOP, TIMEWIDTH, TIMEHEIGHT, STATUSLEFT,  STATUSTOP, STATUSWIDTH, STATUSHEIGHT, "
        "RORDER, SAT, SUN, RestOut, SignalSend, NET  From RGlobal "));
    if (r.isEmpty()) throw DbError(QStringLiteral("RGlobal has no row"));
    const DbRow& v = r.rows.first();
    int i = 0;
    // The lambdas share one running index with the direct reads of businessName and serialPort. A
    // column added to the Select needs its read at the same place in the sequence, or every later
    // field receives its neighbour's value.
    auto n = [&] { return v.at(i++).toInt(); };
    auto t = [&] { return v.at(i++).toDateTime(); };
    SettingsRecord& g = *list_.settingsRecord;
    g.businessName = v.at(i++).toText();
    g.roomCount = n(); g.tileHeightSetting = n(); g.boardColumns = n(); g.boardRows = n(); g.columnGap = n(); g.rowGap = n(); g.viewOption = n();
    g.serialPort = v.at(i++).toText();
    g.autoOvernight = n();
    // Drops the date part, since these settings are times of day.
    g.overnightFrom = t().timeOnly(); g.dayUseFrom = t().timeOnly(); g.closingTime = t().timeOnly();
    g.melodySwitch = n(); g.voiceSwitch = n(); g.keepingDays = n(); g.deleteMode = n(); g.overnightPriority = n();
    g.dayUseCount = n(); g.overnightCount = n(); g.dayUseNow = n(); g.overnightNow = n();
    g.powerOnStamp = t(); g.heartbeatStamp = t();
    g.optionLeft = n(); g.optionTop = n(); g.timeLeft = n(); g.timeTop = n(); g.timeWidth = n(); g.timeHeight = n();
    g.statusLeft = n(); g.statusTop = n(); g.statusWidth = n(); g.statusHeight = n();
    // Sat goes to saturdayRates and Sun to fridayRates, followed by RestOut, SignalSend and Net.
    g.roomOrder = n(); g.saturdayRates = n(); g.fridayRates = n(); g.dayUseLimit = n(); g.signalSend = n(); g.net = n();
    stored_.keepCounters(g);
    // Reached only when every column has been read, so an exception on the way leaves the flag as
    // it was.
    loaded_ = true;
}

// Static and without side effects, so a caller can run the text together with statements of its
// own and then report success through factoryValuesWritten. The argument must already be an SQL
// literal, because it is inserted unquoted for both PCOn and PCTime.
QString SettingsStore::resetStatement(const QString& now) {
    // The statement is made from the factory record itself, so that the row
    // and the record can never disagree; only the start stamps take the
    // moment of the reset.
    SettingsRecord f(nullptr);
    // The values come from a scratch record, so the live one stays valid if the statement is never
    // run or fails.
    f.applyFactoryValues();
    auto n = [](int v) { return QString::number(v); };
    const QStringList set{
        QStringLiteral("RName=") + sqlText(f.businessName), QStringLiteral("RCount=") + n(f.roomCount),
        QStringLiteral("RHeight=") + n(f.tileHeightSetting), QStringLiteral("X=") + n(f.boardColumns), QStringLiteral("Y=") + n(f.boardRows),
        QStringLiteral("XD=") + n(f.columnGap), QStringLiteral("YD=") + n(f.rowGap), QStringLiteral("ViewOpt=") + n(f.viewOption),
        QStringLiteral("Comport=") + sqlText(f.serialPort), QStringLiteral("AutoSleep=") + n(f.autoOvernight),
        QStringLiteral("SleepTime=") + sqlTime(f.overnightFrom), QStringLiteral("RestTime=") + sqlTime(f.dayUseFrom),
        QStringLiteral("CloseTime=") + sqlTime(f.closingTime), QStringLiteral("Melody=") + n(f.melodySwitch),
        QStringLiteral("Voice=") + n(f.voiceSwitch), QStringLiteral("SaveDay=") + n(f.keepingDays),
        QStringLiteral("DelMode=") + n(f.deleteMode), QStringLiteral("SPriority=") + n(f.overnightPriority),
        QStringLiteral("RestCnt=") + n(f.dayUseCount), QStringLiteral("SleepCnt=") + n(f.overnightCount),
        QStringLiteral("RestNow=") + n(f.dayUseNow), QStringLiteral("SleepNow=") + n(f.overnightNow),
        QStringLiteral("PCOn=") + now, QStringLiteral("PCTime=") + now,
        QStringLiteral("OptionLeft=") + n(f.optionLeft), QStringLiteral("OptionTop=") + n(f.optionTop),
        QStringLiteral("TimeLeft=") + n(f.timeLeft), QStringLiteral("TimeTop=") + n(f.timeTop),
        QStringLiteral("TimeWidth=") + n(f.timeWidth), QStringLiteral("TimeHeight=") + n(f.timeHeight),
        QStringLiteral("StatusLeft=") + n(f.statusLeft), QStringLiteral("StatusTop=") + n(f.statusTop),
        QStringLiteral("StatusWidth=") + n(f.statusWidth), QStringLiteral("StatusHeight=") + n(f.statusHeight),
        QStringLiteral("ROrder=") + n(f.roomOrder), QStringLiteral("RestOut=") + n(f.dayUseLimit),
        QStringLiteral("Net=") + n(f.net)};
    return QStringLiteral("Update RGlobal Set ") + set.join(QStringLiteral(", "));
}

bool SettingsStore::reset() {
    // The record follows the row only once the row is committed.
    if (!list_.tryWrite(resetStatement(sqlDateTime(Clock::now())))) return false;
    factoryValuesWritten();
    return true;
}

// Call this only after the reset statement has been committed; earlier, a rollback would leave the
// record with values the row does not have.
void SettingsStore::factoryValuesWritten() {
    list_.settingsRecord->applyFactoryValues();
    loaded_ = true;
}

// The value must be a complete SQL literal, with text already quoted. The matching field of the
// record is left to the caller.
void SettingsStore::set(const QString& name, const QString& value) {
    list_.tryWrite(QStringLiteral("Update RGlobal Set ") + name + u'=' + value);
}

// One statement for all pairs means that a bad pair keeps the others from being stored too. Each
// entry needs an equals sign; only the first one separates column from value.
void SettingsStore::setAll(const QStringList& pairs) {
    if (pairs.isEmpty()) return;
    QString sql = QStringLiteral("Update RGlobal Set ");
    for (int i = 0; i < pairs.size(); ++i) {
        const QString& p = pairs[i];
        const qsizetype eq = p.indexOf(u'=');
        if (i > 0) sql += QStringLiteral("\n,");
        sql += p.left(eq) + u'=' + p.mid(eq + 1);
    }
    list_.tryWrite(sql);
}

// Called after a failed room event as well, to replace counters that the event changed in memory
// but did not store.
void SettingsStore::reloadCounters() {
    const DbResult r = list_.db().read(QStringLiteral("Select RestNow, RestCnt, SleepNow, SleepCnt From RGlobal"));
    if (!r.isEmpty()) {
        const DbRow& v = r.rows.first();
        SettingsRecord& g = *list_.settingsRecord;
        g.dayUseNow = v[0].toInt();
        g.dayUseCount = v[1].toInt();
        g.overnightNow = v[2].toInt();
        g.overnightCount = v[3].toInt();
        // Keeps the fallback copy in step with the values just read; without a row both stay
        // unchanged.
        stored_.keepCounters(g);
    }
    // Runs in either case, so listeners must cope with a notice that brings no new values.
    list_.observer().countersChanged();
}
