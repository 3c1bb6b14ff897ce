// Settings record operations of the room list: the single RGlobal row.
#include "core/base/SqlLiterals.h"
#include "core/rooms/RoomList.h"
#include "core/rooms/StoredRooms.h"

void TRoomList::LoadSettings() {
    const DbResult r = db().read(QStringLiteral(
        "Select RNAME, RCOUNT, RHEIGHT, X, Y, XD, YD, VIEWOPT,  COMPORT, AUTOSLEEP, SLEEPTIME, RESTTIME, CLOSETIME, "
        " MELODY, VOICE, SAVEDAY, DELMODE, SPRIORITY,  RESTCNT, SLEEPCNT, RESTNOW, SLEEPNOW, PCON, PCTIME, OPTIONLEFT, "
        " OPTIONTOP, TIMELEFT, TIMETOP, TIMEWIDTH, TIMEHEIGHT, STATUSLEFT,  STATUSTOP, STATUSWIDTH, STATUSHEIGHT, "
        "RORDER, SAT, SUN, RestOut, SignalSend, NET  From RGlobal "));
    if (r.isEmpty()) throw DbError(QStringLiteral("RGlobal has no row"));
    const DbRow& v = r.rows.first();
    int i = 0;
    auto n = [&] { return v.at(i++).toInt(); };
    auto t = [&] { return v.at(i++).toDateTime(); };
    TGlobal& g = *Global;
    g.RName = v.at(i++).toText();
    g.RCount = n(); g.RHeight = n(); g.X = n(); g.Y = n(); g.XD = n(); g.YD = n(); g.ViewOpt = n();
    g.Comport = v.at(i++).toText();
    g.AutoSleep = n();
    g.SleepTime = t().timeOnly(); g.RestTime = t().timeOnly(); g.CloseTime = t().timeOnly();
    g.Melody = n(); g.Voice = n(); g.SaveDay = n(); g.DelMode = n(); g.SPriority = n();
    g.RestCnt = n(); g.SleepCnt = n(); g.RestNow = n(); g.SleepNow = n();
    g.PCOn = t(); g.PCTime = t();
    g.OptionLeft = n(); g.OptionTop = n(); g.TimeLeft = n(); g.TimeTop = n(); g.TimeWidth = n(); g.TimeHeight = n();
    g.StatusLeft = n(); g.StatusTop = n(); g.StatusWidth = n(); g.StatusHeight = n();
    g.ROrder = n(); g.Sat = n(); g.Sun = n(); g.RestOut = n(); g.SignalSend = n(); g.Net = n();
    stored_->keepCounters(g);
    settingsLoaded_ = true;
}

QString TRoomList::ResetSettingsStatement(const QString& now) {
    // The statement is made from the factory record itself, so that the row
    // and the record can never disagree; only the start stamps take the
    // moment of the reset.
    TGlobal f(nullptr);
    f.applyFactoryValues();
    auto n = [](int v) { return QString::number(v); };
    const QStringList set{
        QStringLiteral("RName=") + SqlText(f.RName), QStringLiteral("RCount=") + n(f.RCount),
        QStringLiteral("RHeight=") + n(f.RHeight), QStringLiteral("X=") + n(f.X), QStringLiteral("Y=") + n(f.Y),
        QStringLiteral("XD=") + n(f.XD), QStringLiteral("YD=") + n(f.YD), QStringLiteral("ViewOpt=") + n(f.ViewOpt),
        QStringLiteral("Comport=") + SqlText(f.Comport), QStringLiteral("AutoSleep=") + n(f.AutoSleep),
        QStringLiteral("SleepTime=") + SqlTime(f.SleepTime), QStringLiteral("RestTime=") + SqlTime(f.RestTime),
        QStringLiteral("CloseTime=") + SqlTime(f.CloseTime), QStringLiteral("Melody=") + n(f.Melody),
        QStringLiteral("Voice=") + n(f.Voice), QStringLiteral("SaveDay=") + n(f.SaveDay),
        QStringLiteral("DelMode=") + n(f.DelMode), QStringLiteral("SPriority=") + n(f.SPriority),
        QStringLiteral("RestCnt=") + n(f.RestCnt), QStringLiteral("SleepCnt=") + n(f.SleepCnt),
        QStringLiteral("RestNow=") + n(f.RestNow), QStringLiteral("SleepNow=") + n(f.SleepNow),
        QStringLiteral("PCOn=") + now, QStringLiteral("PCTime=") + now,
        QStringLiteral("OptionLeft=") + n(f.OptionLeft), QStringLiteral("OptionTop=") + n(f.OptionTop),
        QStringLiteral("TimeLeft=") + n(f.TimeLeft), QStringLiteral("TimeTop=") + n(f.TimeTop),
        QStringLiteral("TimeWidth=") + n(f.TimeWidth), QStringLiteral("TimeHeight=") + n(f.TimeHeight),
        QStringLiteral("StatusLeft=") + n(f.StatusLeft), QStringLiteral("StatusTop=") + n(f.StatusTop),
        QStringLiteral("StatusWidth=") + n(f.StatusWidth), QStringLiteral("StatusHeight=") + n(f.StatusHeight),
        QStringLiteral("ROrder=") + n(f.ROrder), QStringLiteral("RestOut=") + n(f.RestOut),
        QStringLiteral("Net=") + n(f.Net)};
    return QStringLiteral("Update RGlobal Set ") + set.join(QStringLiteral(", "));
}

bool TRoomList::ResetSettings() {
    // The record follows the row only once the row is committed.
    if (!tryWrite(ResetSettingsStatement(SqlDateTime(Clock::now())))) return false;
    Global->applyFactoryValues();
    settingsLoaded_ = true;
    return true;
}

void TRoomList::SetSetting(const QString& name, const QString& value) {
    tryWrite(QStringLiteral("Update RGlobal Set ") + name + u'=' + value);
}

void TRoomList::SetSettings(const QStringList& pairs) {
    if (pairs.isEmpty()) return;
    QString sql = QStringLiteral("Update RGlobal Set ");
    for (int i = 0; i < pairs.size(); ++i) {
        const QString& p = pairs[i];
        const qsizetype eq = p.indexOf(u'=');
        if (i > 0) sql += QStringLiteral("\n,");
        sql += p.left(eq) + u'=' + p.mid(eq + 1);
    }
    tryWrite(sql);
}

void TRoomList::ReloadCounters() {
    const DbResult r = db().read(QStringLiteral("Select RestNow, RestCnt, SleepNow, SleepCnt From RGlobal"));
    if (!r.isEmpty()) {
        const DbRow& v = r.rows.first();
        Global->RestNow = v[0].toInt();
        Global->RestCnt = v[1].toInt();
        Global->SleepNow = v[2].toInt();
        Global->SleepCnt = v[3].toInt();
        stored_->keepCounters(*Global);
    }
    observer().countersChanged();
}
