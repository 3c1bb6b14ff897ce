// The monthly attendance sheet and the entry of times, against a real database file.
#include "core/people/Attendance.h"
#include "core/people/Employees.h"
#include "core/catalog/NamedReports.h"
#include "support/AdminTestSupport.h"
#include <gtest/gtest.h>

namespace {
using Attendance::Side;

// A database with the first count names registered as employees. The four operator accounts hold
// numbers 1 to 4, so the staff get 5, 6 and so on in the order of the names. There are seven
// names, so count must not exceed 7.
struct Staff : AdminDatabase {
    explicit Staff(int count = 2) {
        const char* names[] = {"김", "이", "박", "최", "정", "강", "조"};
        for (int i = 0; i < count; ++i) {
            Employee e;
            e.name = QString::fromUtf8(names[i]);
            Employees::save(*list, e);
        }
    }
    // The day is the one the shift belongs to, not necessarily the calendar day of the time. The
    // returned row carries the times after any move across midnight.
    std::optional<Attendance::DayRow> enter(int employee, Side side, QDate day, int h, int m) {
        return Attendance::enter(*list, employee, side, day, QTime(h, m));
    }
    // Counts over the whole table, without regard to day or employee, so it shows whether an entry
    // added a row or reused one.
    int rowCount() { return list->db().read(QStringLiteral("Select count(*) From EmpWork")).value(0, 0).toInt(); }
};
DateTime at(int y, int mo, int d, int h, int mi) { return DateTime::fromDate(y, mo, d, h, mi); }
}

TEST(Attendance, OneRowPerDayOfTheMonthAndTwoColumnsPerEmployee) {
    Staff staff;
    // A leap year and a common one, so the number of rows has to come from the calendar.
    for (const auto& [year, days] : {std::pair{2024, 29}, std::pair{2025, 28}}) {
        const Attendance::Sheet s = Attendance::build(staff.list->db(), staff.list->lookups().employees, year, 2);
        EXPECT_EQ(s.title, QStringLiteral("출퇴근 관리"));
        EXPECT_EQ(s.dateText, QString::number(year) + QStringLiteral("년 2월"));
        EXPECT_EQ(s.heads, (QStringList{QStringLiteral("날짜"), QStringLiteral("김 출근"), QStringLiteral("퇴근"),
                                        QStringLiteral("이 출근"), QStringLiteral("퇴근")}));
        ASSERT_EQ(s.rows.size(), days);
        // With nothing entered, a row is the day label and four empty cells: two for each of the
        // two employees.
        EXPECT_EQ(s.rows.last(), (QStringList{QString::number(days) + QStringLiteral("일"), {}, {}, {}, {}}));
    }
}

TEST(Attendance, ClockInAndOutShareTheDaysRow) {
    Staff staff;
    const QDate day(2024, 2, 29);
    ASSERT_TRUE(staff.enter(6, Side::In, day, 9, 0));
    ASSERT_TRUE(staff.enter(6, Side::Out, day, 18, 30));
    ASSERT_TRUE(staff.enter(6, Side::In, day, 8, 55)); // a second clock-in overwrites the first
    EXPECT_EQ(staff.rowCount(), 1);
    const Attendance::Sheet s = Attendance::build(staff.list->db(), staff.list->lookups().employees, 2024, 2);
    // Row 28 is the 29th, as rows count from 0. Employee 6 is second in the list, so the times
    // stand in columns 3 and 4, and employee 5's cells stay empty.
    EXPECT_EQ(s.rows[28], (QStringList{QStringLiteral("29일"), {}, {}, QStringLiteral("02-29 08:55"), QStringLiteral("02-29 18:30")}));
    // Shown again in the next month: nothing there.
    EXPECT_EQ(Attendance::build(staff.list->db(), staff.list->lookups().employees, 2024, 3).rows[0][3], QString());
}

TEST(Attendance, AClockOutAfterMidnightStaysUnderTheShiftsDay) {
    Staff staff;
    const QDate day(2024, 2, 29);
    ASSERT_TRUE(staff.enter(5, Side::In, day, 22, 0));
    // 06:10 is earlier than the 22:00 clock-in, so it is taken as the next morning. The day passed
    // is still the 29th, and the stored time becomes 1 March.
    const auto row = staff.enter(5, Side::Out, day, 6, 10);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->eTime, at(2024, 3, 1, 6, 10));
    const Attendance::Sheet feb = Attendance::build(staff.list->db(), staff.list->lookups().employees, 2024, 2);
    EXPECT_EQ(feb.rows[28][1], QStringLiteral("02-29 22:00"));
    EXPECT_EQ(feb.rows[28][2], QStringLiteral("03-01 06:10"));
    // The clock-out falls on 1 March, yet that day's cell stays empty: a row is placed by its
    // shift's day, not by the date of its times.
    EXPECT_TRUE(Attendance::build(staff.list->db(), staff.list->lookups().employees, 2024, 3).rows[0][2].isEmpty());
}

TEST(Attendance, AClockOutEnteredFirstGetsItsRowAndMovesWithALaterClockIn) {
    Staff staff;
    const QDate day(2024, 5, 10);
    // Without a clock-in there is nothing to compare with, so the row is made with an empty STime.
    ASSERT_TRUE(staff.enter(5, Side::Out, day, 2, 0));
    EXPECT_EQ(staff.list->db().read(QStringLiteral("Select STime, ETime From EmpWork")).value(0, 0).isNull(), true);
    auto row = staff.enter(5, Side::In, day, 21, 0); // the night shift began on the 10th
    ASSERT_TRUE(row);
    // 02:00 is before 21:00, so the clock-out already stored moves on to the 11th.
    EXPECT_EQ(row->eTime, at(2024, 5, 11, 2, 0));
    row = staff.enter(5, Side::In, day, 1, 0); // corrected: it began after midnight
    ASSERT_TRUE(row);
    // 02:00 is now after the 01:00 clock-in, so the clock-out moves back to the 10th. The move has
    // to work in both directions.
    EXPECT_EQ(row->eTime, at(2024, 5, 10, 2, 0));
    EXPECT_EQ(staff.rowCount(), 1);
    const DbResult r = staff.list->db().read(QStringLiteral("Select STime, ETime, WDate From EmpWork"));
    EXPECT_EQ(r.value(0, 0).toDateTime(), at(2024, 5, 10, 1, 0));
    EXPECT_EQ(r.value(0, 1).toDateTime(), at(2024, 5, 10, 2, 0));
    // WDate stays at midnight of the shift's day through the corrections.
    EXPECT_EQ(r.value(0, 2).toDateTime(), at(2024, 5, 10, 0, 0));
}

TEST(Attendance, ColumnsBelongToEmployeesInListOrder) {
    // The numbers 5 and 9 are not adjacent, so an employee must be looked up by place in the list,
    // not worked out from the column. Column 4 is the second pair's second half: employee 9, Out.
    const QList<EmployeeRecord> names{{5, QStringLiteral("김")}, {9, QStringLiteral("이")}};
    const struct { int column; int employee; Side side; } owned[] = {
        {1, 5, Side::In}, {2, 5, Side::Out}, {3, 9, Side::In}, {4, 9, Side::Out}};
    for (const auto& c : owned) {
        const auto t = Attendance::targetOfColumn(c.column, names);
        ASSERT_TRUE(t) << c.column;
        EXPECT_EQ(t->employee, c.employee);
        EXPECT_EQ(t->side, c.side);
    }
    // Column 0 is the date, and two employees end at column 4, so 5 is the first one past the
    // sheet.
    for (int column : {-1, 0, 5, 6}) EXPECT_FALSE(Attendance::targetOfColumn(column, names)) << column;
    EXPECT_FALSE(Attendance::targetOfColumn(1, {}));
}

TEST(Attendance, ThePrintoutCarriesTheFirstSixEmployees) {
    Staff staff(7);
    ASSERT_TRUE(staff.enter(10, Side::In, QDate(2024, 2, 1), 9, 0));  // the sixth
    ASSERT_TRUE(staff.enter(11, Side::In, QDate(2024, 2, 1), 9, 0));  // the seventh
    const Attendance::Sheet s = Attendance::build(staff.list->db(), staff.list->lookups().employees, 2024, 2);
    // One date column and two for each of seven employees make 15; the printed page stops at six,
    // which makes 13.
    EXPECT_EQ(s.heads.size(), 15);
    const Attendance::Sheet printed = Attendance::printedPage(s);
    EXPECT_EQ(printed.heads.size(), 13);
    // The sixth employee's pair starts at column 1 + 2 * 5 = 11.
    EXPECT_EQ(printed.heads[11], QStringLiteral("강 출근"));
    EXPECT_EQ(printed.rows[0].size(), 13);
    EXPECT_EQ(printed.rows[0][11], QStringLiteral("02-01 09:00"));
}

TEST(Attendance, ADeletedEmployeeLeavesTheSheetButKeepsTheRows) {
    Staff staff;
    ASSERT_TRUE(staff.enter(5, Side::In, QDate(2024, 2, 1), 9, 0));
    ASSERT_TRUE(Employees::remove(*staff.list, 5));
    const Attendance::Sheet s = Attendance::build(staff.list->db(), staff.list->lookups().employees, 2024, 2);
    EXPECT_EQ(s.heads, (QStringList{QStringLiteral("날짜"), QStringLiteral("이 출근"), QStringLiteral("퇴근")}));
    // The heading goes with the employee, but the attendance row stays in EmpWork.
    EXPECT_EQ(staff.rowCount(), 1);
}

TEST(Attendance, MonthOnTheCommandLine) {
    // Only four digits, a hyphen and two digits pass, with a month from 01 to 12. 1999-12 has the
    // right form and is still refused, so the year has a lower bound too.
    const struct { const char* text; QDate month; } table[] = {
        {"2024-02", QDate(2024, 2, 1)}, {"2031-12", QDate(2031, 12, 1)}, {"2024-13", {}}, {"2024-00", {}},
        {"1999-12", {}}, {"2024-2", {}}, {"24-02", {}}, {"2024-02-01", {}}, {"", {}}, {"2024-02; rm", {}},
    };
    for (const auto& c : table) {
        const std::optional<QDate> m = Attendance::parseMonth(QString::fromUtf8(c.text));
        // A refused text becomes a null QDate, which equals the empty date in the table.
        EXPECT_EQ(m.value_or(QDate()), c.month) << c.text;
    }
}

TEST(AttendanceReport, TheNamedReportPrintsTheMonthAtTheFixedPlaces) {
    TestSupport::FreshDatabase fresh;
    auto db = fresh.open();
    // Number 5 is given explicitly, to lie above the operator accounts, which are not employees.
    db->write(QStringLiteral("Insert Into Emp(Seq, ID, Name) Values(5, 'kim', '김철수')"));
    ReportRequest request;
    request.date = DateTime::fromDate(2024, 2, 1);
    // The report is built from the database alone, without a room list and its lookups.
    const std::optional<ReportPage> page = buildNamedReport(*db, QStringLiteral("attendance"), request);
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(page->title, QStringLiteral("출퇴근 관리"));
    EXPECT_EQ(page->dateText, QStringLiteral("2024년 2월"));
    EXPECT_EQ(page->rows.size(), 29); // a leap February
    ASSERT_FALSE(page->columns.isEmpty());
    EXPECT_EQ(page->columns.first().left, 5);
    EXPECT_EQ(page->heads.size(), page->columns.size());
    EXPECT_TRUE(page->heads.join(u' ').contains(QStringLiteral("김철수"))) << page->heads.join(u' ').toStdString();
}
