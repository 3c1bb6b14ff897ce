#pragma once
// The system's date-time value: days since 1899-12-30, the time of day as the
// fraction, 0 (or anything not above 0) meaning "no date". Held as whole
// milliseconds so that comparisons and formatting never meet floating-point
// rounding; days() gives the classic double where a file format wants it.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <cstdint>

class DateTime {
public:
    static constexpr int64_t MsPerDay = 86400000;

    constexpr DateTime() = default;
    static constexpr DateTime fromMs(int64_t ms) { DateTime t; t.ms_ = ms; return t; }
    static DateTime fromDays(double days);
    static DateTime fromDate(int y, int m, int d, int h = 0, int mi = 0, int s = 0, int ms = 0);
    static DateTime fromTime(int h, int mi, int s = 0, int ms = 0);
    static DateTime fromQDateTime(const QDateTime& dt);
    static DateTime fromQDate(const QDate& d);

    constexpr int64_t ms() const { return ms_; }
    double days() const { return double(ms_) / double(MsPerDay); }
    constexpr bool isSet() const { return ms_ > 0; }

    // Whole days since 1899-12-30 and milliseconds into the day (floor division,
    // so values before the epoch still split correctly).
    int64_t dayNumber() const;
    int msOfDay() const;

    QDate date() const;
    QTime time() const;
    QDateTime toQDateTime() const { return QDateTime(date(), time()); }

    DateTime dateOnly() const { return fromMs(dayNumber() * MsPerDay); }
    DateTime timeOnly() const { return fromMs(msOfDay()); }
    DateTime addDays(int64_t n) const { return fromMs(ms_ + n * MsPerDay); }
    DateTime addSecs(int64_t n) const { return fromMs(ms_ + n * 1000); }
    DateTime addMs(int64_t n) const { return fromMs(ms_ + n); }
    int isoWeekday() const; // Monday 1 .. Sunday 7
    int hour() const { return msOfDay() / 3600000; }
    int minute() const { return (msOfDay() / 60000) % 60; }
    int second() const { return (msOfDay() / 1000) % 60; }

    // Formats with the fixed separators of the system; tokens yyyy mm dd hh nn ss zzz.
    QString format(const QString& pattern) const;

    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ms_ == b.ms_; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.ms_ <=> b.ms_; }

private:
    int64_t ms_ = 0;
};

// The one clock of the program. Tests pin it with Clock::set and let it run
// with Clock::reset.
namespace Clock {
DateTime now();
void set(DateTime fixed);
void advance(int64_t ms);
void reset();
bool isFixed();
}
