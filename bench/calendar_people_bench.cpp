// innboard_calendar_bench: what the calendar memo and the attendance sheet
// cost on a real embedded database (forced writes off, as in the tests).
//   month cells: the holiday name and memo lines of the 42 cells of a month
//   (one repaint), after the month's memos are read once;
//   sheet: the attendance sheet of a month for six employees with every
//   day filled; entry: one time entered (read of the day's row + write).
#include "core/calendar/Holidays.h"
#include "core/calendar/LunarTable.h"
#include "core/calendar/MemoCache.h"
#include "core/db/Schema.h"
#include "core/people/Attendance.h"
#include "core/people/Employees.h"
#include "core/rooms/RoomList.h"
#include "core/settings/LocalSettings.h"
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {
using Clk = std::chrono::steady_clock;
double us(Clk::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

template <class F> double median(int runs, F f) {
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = Clk::now();
        f(i);
        t.push_back(us(Clk::now() - t0));
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
    const QString programDir = dir.path() + u'/';
    QDir().mkpath(programDir + QStringLiteral("data"));
    createInstallation(programDir + QStringLiteral("data/innboard.gdb"), LocalSettings::databaseUser(),
                       LocalSettings::databasePassword(), false);
    RoomList list(QString(), programDir);
    list.settingsStore().load();

    volatile int sink = 0;
    const double convert = median(201, [&](int i) {
        for (int y = 1881; y <= 2043; ++y) sink = sink + lunarToSolar(y, 8, 15 - i % 2)->day();
    }) / 163.0;

    MemoCache memos(list);
    for (int d = 1; d <= 30; d += 3) memos.save({QStringLiteral("memo line one"), QStringLiteral("two")}, QDate(2024, 9, d));
    HolidayTable holidays;
    const double cells = median(201, [&](int i) {
        const QDate first(2024, 9, 1); // the same month: the cache holds it
        for (int c = 0; c < 42; ++c) {
            const QDate day = first.addDays(c % 30);
            QStringList lines;
            memos.memoLines(day, lines);
            sink = sink + int(holidays.holiday(day).has_value()) + int(lines.size());
        }
    });

    for (int e = 0; e < 6; ++e) {
        Employee emp;
        emp.name = QStringLiteral("E") + QString::number(e);
        Employees::save(list, emp);
    }
    const double entry = median(61, [&](int i) {
        const int employee = 5 + i % 6;
        const QDate day(2024, 9, 1 + i / 6 % 30);
        Attendance::enter(list, employee, i % 2 ? Attendance::Side::Out : Attendance::Side::In, day, QTime(9, 0));
    });
    for (int e = 0; e < 6; ++e)
        for (int d = 1; d <= 30; ++d) {
            Attendance::enter(list, 5 + e, Attendance::Side::In, QDate(2024, 9, d), QTime(8, 0));
            Attendance::enter(list, 5 + e, Attendance::Side::Out, QDate(2024, 9, d), QTime(17, 0));
        }
    const double sheet = median(31, [&](int) { sink = sink + int(Attendance::build(list.db(), list.lookups().employees, 2024, 9).rows.size()); });

    list.db().close();
    printf("lunar conversion: %.3f us, month cells: %.1f us, sheet: %.0f us, entry: %.0f us\n", convert, cells, sheet,
           entry);
    return sink == -1;
}
