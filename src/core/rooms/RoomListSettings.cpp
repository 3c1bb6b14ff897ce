// Settings record operations of the room list: the single RGlobal row.
#include "core/base/SqlLiterals.h"
#include "core/rooms/RoomList.h"
#include "core/rooms/StoredRooms.h"

// Reads the whole row into the shared record by position. A missing row throws before any field is
// changed, so the record keeps its former values.
void RoomList::loadSettings() {
    const DbResult r = db().read(QStringLiteral(
        "Select RNAME, RCOUNT, RHEIGHT, X, Y, XD, YD, VIEWOPT,  COMPORT, AUTOSLEEP, SLEEPTIME, RESTTIME, CLOSETIME, "
        " MELODY, VOICE, SAVEDAY, DELMODE, SPRIORITY,  RESTCNT, SLEEPCNT, RESTNOW, SLEEPNOW, PCON, PCTIME, OPTIONLEFT, "
        " OPTIONTOP, TIMELEFT, TIMETOP, TIMEWIDTH, TIMEHEIGHT, STATUSLEFT,  STATUSTOP, STATUSWIDTH, STATUSHEIGHT, "
        "RORDER, SAT, SUN, RestOut, SignalSend, NET  From RGlobal "));
    if (r.isEmpty()) throw DbError(QStringLiteral("RGlobal has no row"));
    const DbRow& v = r.rows.first();
    int i = 0;
    // Both helpers advance the same index, so each call consumes one column. The assignments below
    // must stay separate statements in the order of the Select; swapping two of them would
    // silently exchange their values.
    auto n = [&] { return v.at(i++).toInt(); };
    auto t = [&] { return v.at(i++).toDateTime(); };
    SettingsRecord& g = *settingsRecord;
    g.businessName = v.at(i++).toText();
    g.roomCount = n(); g.tileHeightSetting = n(); g.boardColumns = n(); g.boardRows = n(); g.columnGap = n(); g.rowGap = n(); g.viewOption = n();
    g.serialPort = v.at(i++).toText();
    g.autoOvernight = n();
    // These three columns come as date and time, but only the time of day is kept.
    g.overnightFrom = t().timeOnly(); g.dayUseFrom = t().timeOnly(); g.closingTime = t().timeOnly();
    g.melodySwitch = n(); g.voiceSwitch = n(); g.keepingDays = n(); g.deleteMode = n(); g.overnightPriority = n();
    g.dayUseCount = n(); g.overnightCount = n(); g.dayUseNow = n(); g.overnightNow = n();
    g.powerOnStamp = t(); g.heartbeatStamp = t();
    g.optionLeft = n(); g.optionTop = n(); g.timeLeft = n(); g.timeTop = n(); g.timeWidth = n(); g.timeHeight = n();
    g.statusLeft = n(); g.statusTop = n(); g.statusWidth = n(); g.statusHeight = n();
    // The last columns are ROrder, Sat, Sun, RestOut, SignalSend and Net; the Sun column fills
    // fridayRates.
    g.roomOrder = n(); g.saturdayRates = n(); g.fridayRates = n(); g.dayUseLimit = n(); g.signalSend = n(); g.net = n();
    // The counters just read become the fallback copy that restoreRoom can put back when the
    // database does not answer.
    stored_->keepCounters(g);
    // Set last, so that a read that throws does not mark the settings as loaded.
    settingsLoaded_ = true;
}

// Expects the moment as a finished SQL literal, because it is inserted without quoting;
// resetSettings passes it through sqlDateTime. The statement has no Where, as the table holds a
// single row.
QString RoomList::resetSettingsStatement(const QString& now) {
    // The statement is made from the factory record itself, so that the row
    // and the record can never disagree; only the start stamps take the
    // moment of the reset.
    SettingsRecord f(nullptr);
    // A temporary record supplies the values, so building the statement changes nothing in the
    // live settings.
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

// Returns false when the write fails, with both the record and the loaded flag left as they were.
bool RoomList::resetSettings() {
    // The record follows the row only once the row is committed.
    if (!tryWrite(resetSettingsStatement(sqlDateTime(Clock::now())))) return false;
    settingsRecord->applyFactoryValues();
    settingsLoaded_ = true;
    return true;
}

// The value goes into the statement as it stands, so text and times must arrive already quoted as
// SQL literals. The record in memory is not changed here; the caller sets its field itself, as
// setViewOption does.
void RoomList::setSetting(const QString& name, const QString& value) {
    tryWrite(QStringLiteral("Update RGlobal Set ") + name + u'=' + value);
}

// Puts all pairs into one statement, so they are stored together or not at all. "X=4" and "Y=6"
// give Set X=4, Y=6. An empty list returns early, since an Update without assignments is not valid
// SQL.
void RoomList::setSettings(const QStringList& pairs) {
    if (pairs.isEmpty()) return;
    QString sql = QStringLiteral("Update RGlobal Set ");
    for (int i = 0; i < pairs.size(); ++i) {
        const QString& p = pairs[i];
        // Splits at the first equals sign, so a value may contain further ones.
        const qsizetype eq = p.indexOf(u'=');
        if (i > 0) sql += QStringLiteral("\n,");
        sql += p.left(eq) + u'=' + p.mid(eq + 1);
    }
    tryWrite(sql);
}

// Refreshes only the four day counters and leaves the other settings alone. A failed read throws
// before anything is assigned, which restoreRoom relies on for its fallback.
void RoomList::reloadCounters() {
    const DbResult r = db().read(QStringLiteral("Select RestNow, RestCnt, SleepNow, SleepCnt From RGlobal"));
    if (!r.isEmpty()) {
        // The order here is that of this short Select, with each Now before its Cnt; the full read
        // in loadSettings has both counts first.
        const DbRow& v = r.rows.first();
        settingsRecord->dayUseNow = v[0].toInt();
        settingsRecord->dayUseCount = v[1].toInt();
        settingsRecord->overnightNow = v[2].toInt();
        settingsRecord->overnightCount = v[3].toInt();
        stored_->keepCounters(*settingsRecord);
    }
    // The observer is told even when no row came back, so the display is refreshed from whatever
    // the record holds.
    observer().countersChanged();
}
