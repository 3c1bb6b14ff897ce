/*
 * Computes date-times as one signed count of milliseconds and splits it back into day and time of
 * day. Calendar work goes through QDate by way of the Julian day, and format() builds its text
 * directly from the parts. The Clock functions share two variables: now() returns the pinned value
 * while the flag is set, and the system's local time otherwise.
 */
#include "core/base/DateTime.h"
#include <cmath>

namespace {
constexpr int64_t EpochJulianDay = 2415019; // 1899-12-30

// C++ division truncates toward zero, so a negative inexact quotient is lowered by one: -1 ms
// falls on day -1, and msOfDay() gives 86399999.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}

// Rounds to the nearest millisecond, which absorbs the small error of a fraction held as a double;
// 1.5 days becomes 129600000.
DateTime DateTime::fromDays(double days) { return fromMs(std::llround(days * double(MsPerDay))); }

DateTime DateTime::fromDate(int y, int m, int d, int h, int mi, int s, int ms) {
    const int64_t day = QDate(y, m, d).toJulianDay() - EpochJulianDay;
    return fromMs(day * MsPerDay + ((int64_t(h) * 60 + mi) * 60 + s) * 1000 + ms);
}

DateTime DateTime::fromTime(int h, int mi, int s, int ms) {
    // The time lies on day 0, so 01:30 is 5400000 ms; midnight is 0, which isSet() reports as no
    // date.
    return fromMs(((int64_t(h) * 60 + mi) * 60 + s) * 1000 + ms);
}

DateTime DateTime::fromQDate(const QDate& d) {
    if (!d.isValid()) return {};
    return fromMs((d.toJulianDay() - EpochJulianDay) * MsPerDay);
}

DateTime DateTime::fromQDateTime(const QDateTime& dt) {
    if (!dt.isValid()) return {};
    return fromQDate(dt.date()).addMs(dt.time().msecsSinceStartOfDay());
}

int64_t DateTime::dayNumber() const { return floorDiv(ms_, MsPerDay); }
int DateTime::msOfDay() const { return int(ms_ - dayNumber() * MsPerDay); }
QDate DateTime::date() const { return QDate::fromJulianDay(dayNumber() + EpochJulianDay); }
QTime DateTime::time() const { return QTime::fromMSecsSinceStartOfDay(msOfDay()); }
int DateTime::isoWeekday() const { return date().dayOfWeek(); }

// Reports format thousands of times per fill: no temporary strings here.
QString DateTime::format(const QString& pattern) const {
    int year = 0, month = 0, day = 0;
    date().getDate(&year, &month, &day); // one calendar conversion, not three
    const int t = msOfDay();
    QString out;
    out.reserve(pattern.size() + 2);
    // Digits are collected lowest first and written in reverse after zero padding: 7 at width 2
    // gives "07". The width is a minimum, so longer numbers are not cut.
    auto digits = [&out](int v, int width) {
        if (v < 0) {
            out += u'-';
            v = -v;
        }
        char buf[12];
        int n = 0;
        do {
            buf[n++] = char('0' + v % 10);
            v /= 10;
        } while (v > 0);
        for (int k = n; k < width; ++k) out += u'0';
        while (n > 0) out += QLatin1Char(buf[--n]);
    };
    const QStringView p(pattern);
    for (qsizetype i = 0; i < p.size();) {
        auto at = [&](const char* tok) { return p.sliced(i).startsWith(QLatin1String(tok)); };
        // Month is "mm" and minute is "nn", so the two cannot be confused; a character that starts
        // no token is copied as it stands.
        if (at("yyyy")) { digits(year, 4); i += 4; }
        else if (at("zzz")) { digits(t % 1000, 3); i += 3; }
        else if (at("mm")) { digits(month, 2); i += 2; }
        else if (at("dd")) { digits(day, 2); i += 2; }
        else if (at("hh")) { digits(t / 3600000, 2); i += 2; }
        else if (at("nn")) { digits(t / 60000 % 60, 2); i += 2; }
        else if (at("ss")) { digits(t / 1000 % 60, 2); i += 2; }
        else { out += p[i]; ++i; }
    }
    return out;
}

namespace Clock {
namespace {
bool fixed = false;
DateTime fixedValue;
}
DateTime now() { return fixed ? fixedValue : DateTime::fromQDateTime(QDateTime::currentDateTime()); }
void set(DateTime v) { fixed = true; fixedValue = v; }
// Moves only the pinned value; now() does not use it while the clock runs freely.
void advance(int64_t ms) { fixedValue = fixedValue.addMs(ms); }
void reset() { fixed = false; }
bool isFixed() { return fixed; }
}
