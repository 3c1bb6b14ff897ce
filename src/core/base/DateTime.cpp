#include "core/base/DateTime.h"
#include <cmath>

namespace {
constexpr int64_t EpochJulianDay = 2415019; // 1899-12-30

int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}

TDateTime TDateTime::fromDays(double days) { return fromMs(std::llround(days * double(MsPerDay))); }

TDateTime TDateTime::fromDate(int y, int m, int d, int h, int mi, int s, int ms) {
    const int64_t day = QDate(y, m, d).toJulianDay() - EpochJulianDay;
    return fromMs(day * MsPerDay + ((int64_t(h) * 60 + mi) * 60 + s) * 1000 + ms);
}

TDateTime TDateTime::fromTime(int h, int mi, int s, int ms) {
    return fromMs(((int64_t(h) * 60 + mi) * 60 + s) * 1000 + ms);
}

TDateTime TDateTime::fromQDate(const QDate& d) {
    if (!d.isValid()) return {};
    return fromMs((d.toJulianDay() - EpochJulianDay) * MsPerDay);
}

TDateTime TDateTime::fromQDateTime(const QDateTime& dt) {
    if (!dt.isValid()) return {};
    return fromQDate(dt.date()).addMs(dt.time().msecsSinceStartOfDay());
}

int64_t TDateTime::dayNumber() const { return floorDiv(ms_, MsPerDay); }
int TDateTime::msOfDay() const { return int(ms_ - dayNumber() * MsPerDay); }
QDate TDateTime::date() const { return QDate::fromJulianDay(dayNumber() + EpochJulianDay); }
QTime TDateTime::time() const { return QTime::fromMSecsSinceStartOfDay(msOfDay()); }
int TDateTime::isoWeekday() const { return date().dayOfWeek(); }

QString TDateTime::format(const QString& pattern) const {
    const QDate d = date();
    const int t = msOfDay();
    auto two = [](int v) { return QString::number(v).rightJustified(2, u'0'); };
    QString out;
    for (int i = 0; i < pattern.size();) {
        auto at = [&](const char* tok) { return pattern.mid(i, int(strlen(tok))) == QLatin1String(tok); };
        if (at("yyyy")) { out += QString::number(d.year()).rightJustified(4, u'0'); i += 4; }
        else if (at("zzz")) { out += QString::number(t % 1000).rightJustified(3, u'0'); i += 3; }
        else if (at("mm")) { out += two(d.month()); i += 2; }
        else if (at("dd")) { out += two(d.day()); i += 2; }
        else if (at("hh")) { out += two(t / 3600000); i += 2; }
        else if (at("nn")) { out += two(t / 60000 % 60); i += 2; }
        else if (at("ss")) { out += two(t / 1000 % 60); i += 2; }
        else { out += pattern[i]; ++i; }
    }
    return out;
}

namespace Clock {
namespace {
bool fixed = false;
TDateTime fixedValue;
}
TDateTime now() { return fixed ? fixedValue : TDateTime::fromQDateTime(QDateTime::currentDateTime()); }
void set(TDateTime v) { fixed = true; fixedValue = v; }
void advance(int64_t ms) { fixedValue = fixedValue.addMs(ms); }
void reset() { fixed = false; }
bool isFixed() { return fixed; }
}
