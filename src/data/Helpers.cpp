/*
 * Turns values into the text that SQL statements and screens need, and answers the clock, flag and
 * password questions built on them. The functions keep no state of their own; some read the
 * current time, the installed message box handler or the operator account list. Both Friday and
 * Saturday tests go through nightOf, and both ends of a business day through nowAtOrAfter and
 * atClose, so a change in one of these reaches its callers together.
 */
#include "data/Helpers.h"
#include "data/Globals.h"
#include "data/MessageBoxes.h"
#include "data/PasswordHash.h"

QString StripQuotes(const QString& text) {
    QString out = text;
    out.remove(u'\'');
    return out;
}

QString SqlText(const QString& text) { return u'\'' + StripQuotes(text) + u'\''; }
// In these patterns mm is the month and nn the minutes.
QString SqlDateTime(TDateTime t) { return u'\'' + t.format(QStringLiteral("yyyy-mm-dd hh:nn:ss")) + u'\''; }
QString SqlDate(TDateTime t) { return u'\'' + t.format(QStringLiteral("yyyy-mm-dd")) + u'\''; }
QString SqlTime(TDateTime t) { return u'\'' + t.format(QStringLiteral("hh:nn:ss")) + u'\''; }

QString ShortDateTimeText(TDateTime t) { return t.isSet() ? t.format(QStringLiteral("mm-dd hh:nn")) : QString(); }
QString ShortDateTimeSecText(TDateTime t) { return t.isSet() ? t.format(QStringLiteral("mm-dd hh:nn:ss")) : QString(); }
QString LongDateTimeText(TDateTime t) { return t.isSet() ? t.format(QStringLiteral("yyyy-mm-dd hh:nn")) : QString(); }

namespace {
// At least two digits, a minus sign in front of a negative part.
QString part(int v) {
    // Widened to 64 bits before negating, since the lowest int has no positive counterpart.
    const QString digits = QString::number(v < 0 ? -qint64(v) : qint64(v)).rightJustified(2, u'0');
    return v < 0 ? u'-' + digits : digits;
}
}

QString MinSecText(int s) { return part(s / 60) + u':' + part(s % 60); }
// 3725 seconds give 01:02:05 here, while MinSecText lets its minutes run past 59 and gives 62:05.
QString HmsText(int s) { return part(s / 3600) + u':' + part(s % 3600 / 60) + u':' + part(s % 3600 % 60); }

bool IsFlagOn(int value) { return value == 1; }
int FlagValue(bool on) { return on ? 1 : 2; }

namespace {
constexpr int TenOClock = 10 * 3600 * 1000;
// True from `first` day at 10:00:01 to the next day at 10:00:00.
bool nightOf(TDateTime t, int firstWeekday) {
    const int wd = t.isoWeekday();
    const int tod = t.msOfDay();
    if (wd == firstWeekday) return tod >= TenOClock + 1000;
    // The modulo wraps Sunday (7) to Monday (1); for Friday, 5 % 7 + 1 is 6, Saturday.
    if (wd == firstWeekday % 7 + 1) return tod <= TenOClock;
    return false;
}
}

bool IsFridayNight(TDateTime t) { return nightOf(t, 5); }
bool IsSaturdayNight(TDateTime t) { return nightOf(t, 6); }
bool IsWeekendRateTime(bool saturdayFlag, bool fridayFlag, TDateTime t) {
    return (fridayFlag && IsFridayNight(t)) || (saturdayFlag && IsSaturdayNight(t));
}

namespace {
// Whether the business day that the picked date names is the one now in progress
// depends on the clock, not on the date.
bool nowAtOrAfter(TDateTime closeTime) {
    const int closeMinute = closeTime.hour() * 60 + closeTime.minute();
    return Clock::now().msOfDay() >= closeMinute * 60000;
}
TDateTime atClose(TDateTime closeTime, TDateTime day, int second) {
    return day.dateOnly().addMs((int64_t(closeTime.hour()) * 3600 + closeTime.minute() * 60 + second) * 1000);
}
}

// With closing at 10:00 and 5 March picked, a call at 11:00 gives 5 March 10:00:01, a call at
// 09:00 gives 4 March 10:00:01. BusinessDayEnd makes the same clock test, ending at 10:00:00 one
// day later.
TDateTime BusinessDayStart(TDateTime closeTime, TDateTime day) {
    const TDateTime s = atClose(closeTime, day, 1);
    return nowAtOrAfter(closeTime) ? s : s.addDays(-1);
}

TDateTime BusinessDayEnd(TDateTime closeTime, TDateTime day) {
    const TDateTime e = atClose(closeTime, day, 0);
    return nowAtOrAfter(closeTime) ? e.addDays(1) : e;
}

bool EndsWithWideChar(const QByteArray& cp949) { return !cp949.isEmpty() && (uchar(cp949.back()) & 0x80); }
bool EndsWithWideChar(const QString& text) { return !text.isEmpty() && text.back().unicode() >= 0x80; }

// Positions count from 1, so 0 means not found (lastIndexOf gives -1).
int LastCharPos(QChar ch, const QString& text) { return int(text.lastIndexOf(ch)) + 1; }

// Appends to the list without clearing it. An empty line in the middle is kept, but a closing CR
// LF adds none: "a\r\n\r\nb\r\n" gives "a", "" and "b".
void SplitLines(const QString& text, QStringList& lines) {
    qsizetype from = 0;
    for (qsizetype at; (at = text.indexOf(QLatin1String("\r\n"), from)) >= 0; from = at + 2)
        lines << text.mid(from, at - from);
    if (from < text.size()) lines << text.mid(from);
}

void ShowInfo(const QString& text) { MessageBoxes::handler().info(text); }
bool AskConfirm(const QString& text, int x, int y) { return MessageBoxes::handler().confirm(text, x, y); }

QString UpperAscii(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
    return out;
}

bool CheckOperatorPassword(int k, const QString& text) {
    if (k < 0 || k >= OperatorAccounts.size()) return false;
    // Account k's own value: two accounts with the same ID must not share a password.
    const QString& entry = OperatorAccounts.at(k);
    // Cuts at the first equals sign, so the value may contain more of them; without one, indexOf
    // gives -1 and the whole entry is the value.
    const QString stored = entry.mid(entry.indexOf(u'=') + 1);
    if (IsHashedPassword(stored)) return VerifyOperatorPassword(stored, text);
    // A value that is not hashed is compared without regard to the case of a-z.
    return UpperAscii(stored) == UpperAscii(text);
}
