#pragma once
// Korean public holidays: nine solar and six lunar dates. The lunar ones are
// placed on the solar calendar of a year through the lunar table; in a year
// the table does not reach they are simply not marked.
#include <QDate>
#include <QString>
#include <array>
#include <optional>

struct LegalHoliday {
    const char* name; // UTF-8; the days beside 설날 and 추석 are named " "
    int month;
    int day;
    bool lunar;
};

extern const std::array<LegalHoliday, 15> LegalHolidays;

// The holidays placed on one solar year: the working copy that the calendar
// asks day by day. It is rebuilt when another year is asked for.
class HolidayTable {
public:
    // The name of the holiday on that day (" " for the days beside 설날 and
    // 추석), or nothing. The last matching entry of the table wins.
    std::optional<QString> holiday(const QDate& day);
    int year() const { return year_; }

private:
    void build(int year);
    struct Placed {
        int month = 0; // 0 matches no day: a lunar date that could not be placed
        int day = 0;
    };
    int year_ = 0;
    std::array<Placed, LegalHolidays.size()> placed_{};
};
