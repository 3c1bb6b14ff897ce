// Settings record operations of the room list: the single RGlobal row.
#include "core/base/SqlLiterals.h"
#include "core/rooms/RoomList.h"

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
}

QString TRoomList::ResetSettingsStatement(const QString& now) {
    return QStringLiteral("Update RGlobal Set RName='', RCount=0, RHeight=160, X=1, Y=1, XD=1, YD=1, ViewOpt=0, "
                         "Comport='COM1', AutoSleep=2, SleepTime='22:00:00', RestTime='10:00:00', CloseTime='10:00:00', "
                         "Melody=1, Voice=1, SaveDay=2, DelMode=11, SPriority=2, RestCnt=0, SleepCnt=0, RestNow=0, "
                         "SleepNow=0, PCOn=") + now + QStringLiteral(",") + QStringLiteral("PCTime=") + now +
           QStringLiteral(", OptionLeft=1, OptionTop=36, ") + QStringLiteral("TimeLeft=1, TimeTop=268, TimeWidth=0, ") +
           QStringLiteral("TimeHeight=0, StatusLeft=1, StatusTop=375, StatusWidth=160, ") +
           QStringLiteral("StatusHeight=300, ROrder=2, RestOut=180, Net=2 ");
}

bool TRoomList::ResetSettings() {
    // The record follows the row only once the row is committed.
    if (!tryWrite(ResetSettingsStatement(SqlDateTime(Clock::now())))) return false;
    Global->applyFactoryValues();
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
    }
    observer().countersChanged();
}
