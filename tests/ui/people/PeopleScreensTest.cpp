// The employee register and the attendance sheet, offscreen, on a real database file.
#include "ui/people/EmployeesWindow.h"
#include "support/NamedChild.h"
#include "support/LookupTexts.h"
#include "ui/people/AttendanceWindow.h"
#include "ui/people/EmployeeDialog.h"
#include "core/people/Employees.h"
#include "support/AdminTestSupport.h"
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimeEdit>
#include <gtest/gtest.h>

namespace {
// Runs the employee register, the employee dialog and the attendance sheet against a database that
// holds only what the test puts in. Staff freezes the clock at 20 February 2024 and saves its
// employees before a window is built, because the windows show that data and that month. The tests
// then press the real buttons and check table cells, the shared employee lookup list and EmpWork
// row counts. Dialogs and printing go through replaceable hooks (openDialog, print), so no modal
// loop or printer is involved.
struct ClockGuard {
    explicit ClockGuard(DateTime t) { Clock::set(t); }
    ~ClockGuard() { Clock::reset(); }
};

struct Staff : AdminDatabase {
    // As a member it is set up after the AdminDatabase base but before the constructor body, so
    // the employees are saved under the frozen time. February 2024 has 29 days, which gives the
    // attendance sheet its 29 rows.
    ClockGuard clock{DateTime::fromDate(2024, 2, 20, 8, 30)};
    MessageRecorder messages;
    explicit Staff(int count = 2) {
        // The lookup list is read from the database before the first save, so the names the tests
        // find in it later got there through saves.
        list->lookups().employees = Employees::names(list->db());
        for (int i = 0; i < count; ++i) {
            Employee e;
            e.name = QStringLiteral("직원") + QString::number(i + 1);
            e.jumin = QStringLiteral("900101-1234567");
            Employees::save(*list, e);
        }
    }
};

// A cell that was never filled has no item, and item() then returns null. Missing and blank cells
// both read as an empty string here.
QString cell(QTableWidget* g, int r, int c) { return g->item(r, c) ? g->item(r, c)->text() : QString(); }
}

TEST(FormEmp, ListsEmployeesWithTheResidentNumberMasked) {
    Staff staff;
    EmployeesWindow form(nullptr, staff.list.get());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("고용인 관리"));
    EXPECT_EQ(form.size(), QSize(696, 480));
    ASSERT_EQ(named<QTableWidget>(form, "employeeTable")->rowCount(), 2);
    // Column 0 counts rows from 1. It is not the employee's Seq, which starts at 5 in this
    // database, as the next test shows.
    EXPECT_EQ(cell(named<QTableWidget>(form, "employeeTable"), 1, 0), QStringLiteral("2"));
    EXPECT_EQ(cell(named<QTableWidget>(form, "employeeTable"), 1, 1), QStringLiteral("직원2"));
    EXPECT_EQ(cell(named<QTableWidget>(form, "employeeTable"), 1, 3), QStringLiteral("900101-*******"));
    EXPECT_TRUE(named<QTableWidget>(form, "employeeTable")->isColumnHidden(6));
    const int widths[] = {60, 100, 120, 150, 110, 120};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(named<QTableWidget>(form, "employeeTable")->columnWidth(c), widths[c]);
}

TEST(FormEmp, RegisterEditAndDeleteThroughTheButtons) {
    Staff staff(1);
    EmployeesWindow form(nullptr, staff.list.get());
    QList<int> opened;
    // Stands in for the modal dialog: it builds the real one, types a name and saves at once. Seq
    // 0 means a new employee. The returned bool tells the window whether the entry was accepted.
    form.openDialog = [&](int seq) {
        opened << seq;
        EmployeeDialog dialog(&form, staff.list.get(), seq);
        dialog.nameEdit->setText(seq == 0 ? QStringLiteral("새직원") : QStringLiteral("고친이름"));
        dialog.saveEntry();
        return dialog.result() == QDialog::Accepted;
    };
    named<QPushButton>(form, "registerButton")->click();
    ASSERT_EQ(named<QTableWidget>(form, "employeeTable")->rowCount(), 2);
    // Edit works on the current row. Row 1 is the employee just registered, so the dialog must be
    // asked for Seq 6.
    named<QTableWidget>(form, "employeeTable")->setCurrentCell(1, 1);
    named<QPushButton>(form, "editButton")->click();
    EXPECT_EQ(opened, (QList<int>{0, 6}));
    EXPECT_EQ(cell(named<QTableWidget>(form, "employeeTable"), 1, 1), QStringLiteral("고친이름"));
    // The shared lookup list must follow both the insert and the rename, without being reloaded by
    // the test.
    EXPECT_EQ(seqNames(staff.list->lookups().employees), (QStringList{QStringLiteral("5=직원1"), QStringLiteral("6=고친이름")}));

    named<QTableWidget>(form, "employeeTable")->setCurrentCell(0, 1);
    // Declining the question must leave both rows; the same click with a yes then removes row 0
    // only.
    staff.messages.answer = false;
    named<QPushButton>(form, "deleteButton")->click();
    EXPECT_EQ(named<QTableWidget>(form, "employeeTable")->rowCount(), 2);
    staff.messages.answer = true;
    named<QPushButton>(form, "deleteButton")->click();
    EXPECT_EQ(staff.messages.confirms.last(), QStringLiteral("선택한 데이터를 삭제 하시겠습니까?"));
    ASSERT_EQ(named<QTableWidget>(form, "employeeTable")->rowCount(), 1);
    EXPECT_EQ(cell(named<QTableWidget>(form, "employeeTable"), 0, 1), QStringLiteral("고친이름"));
}

TEST(FormEmpInsert, ShowsTheWholeRecordAndKeepsItOpenWhenTheSaveFails) {
    Staff staff(1);
    EmployeeDialog dialog(nullptr, staff.list.get(), 5);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("고용인 등록"));
    EXPECT_EQ(dialog.residentNumberEdit->text(), QStringLiteral("900101-1234567"));
    EXPECT_EQ(dialog.dayEdit->date(), QDate(2024, 2, 20)); // no date stored: the picker shows today
    // The database refuses the write (a text too long for its column is refused before any write).
    staff.list->db().write(QStringLiteral("Create Exception No_Staff 'refused'"));
    // The trigger fires on updates alone, so the record could still be inserted and read. Saving
    // the existing Seq 5 is an update and reaches it.
    staff.list->db().write(QStringLiteral("Create Trigger Emp_Refuse For Emp Before Update As Begin Exception No_Staff; End"));
    dialog.nameEdit->setText(QStringLiteral("고친이름"));
    dialog.saveEntry();
    EXPECT_EQ(staff.messages.infos, QStringList{QStringLiteral("고용인 정보를 저장하지 못했습니다.")});
    EXPECT_EQ(dialog.nameEdit->text(), QStringLiteral("고친이름"));
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // The lookup list still has the old name: a refused write must not leak into the names held in
    // memory.
    EXPECT_EQ(seqNames(staff.list->lookups().employees), QStringList{QStringLiteral("5=직원1")});
}

TEST(FormEmpInOut, ShowsTheMonthAndEntersTimesInTheChosenCell) {
    Staff staff;
    AttendanceWindow form(nullptr, staff.list.get());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("출퇴근 관리"));
    EXPECT_EQ(form.yearSpin->minimum(), 2000);
    EXPECT_EQ(form.yearSpin->maximum(), 2034);
    ASSERT_EQ(form.attendanceTable->rowCount(), 29);
    // One day column plus two for each employee: 1 + 2 × 2 = 5. Arrivals stand in the odd columns
    // and departures in the even ones, so column 3 is the second employee's arrival.
    ASSERT_EQ(form.attendanceTable->columnCount(), 5);
    EXPECT_EQ(form.attendanceTable->horizontalHeaderItem(3)->text(), QStringLiteral("직원2 출근"));
    EXPECT_EQ(form.attendanceTable->columnWidth(0), 70);
    EXPECT_EQ(form.attendanceTable->columnWidth(1), 100);
    EXPECT_EQ(cell(form.attendanceTable, 28, 0), QStringLiteral("29일"));

    // Rows count from 0, so row 4 is the 5th of the month.
    form.attendanceTable->setCurrentCell(4, 3);
    form.timePicker->setTime(QTime(22, 0));
    form.enterTimeButton->click();
    EXPECT_EQ(cell(form.attendanceTable, 4, 3), QStringLiteral("02-05 22:00"));
    form.attendanceTable->setCurrentCell(4, 4);
    // 06:15 is earlier than the 22:00 arrival, so the departure must be dated the next day while
    // staying in the row of the 5th.
    form.timePicker->setTime(QTime(6, 15));
    form.enterTimeButton->click();
    EXPECT_EQ(cell(form.attendanceTable, 4, 4), QStringLiteral("02-06 06:15")); // after midnight, under the 5th

    // The day column and a month without the time change nothing.
    form.attendanceTable->setCurrentCell(6, 0);
    form.enterTimeButton->click();
    // Arrival and departure share one EmpWork row, and the click on the day column added none.
    EXPECT_EQ(staff.list->db().read(QStringLiteral("Select count(*) From EmpWork")).value(0, 0).toInt(), 1);
    form.monthSpin->setValue(3);
    EXPECT_EQ(form.attendanceTable->rowCount(), 31);
    EXPECT_EQ(cell(form.attendanceTable, 4, 3), QString());
    form.monthSpin->setValue(2);
    EXPECT_EQ(cell(form.attendanceTable, 4, 4), QStringLiteral("02-06 06:15"));
}

TEST(FormEmpInOut, NoEmployeesNoEntry) {
    Staff staff(0);
    AttendanceWindow form(nullptr, staff.list.get());
    EXPECT_EQ(form.attendanceTable->columnCount(), 1);
    // With no employees the day column is all there is, so the button has no cell to enter a time
    // in.
    form.attendanceTable->setCurrentCell(0, 0);
    form.enterTimeButton->click();
    EXPECT_EQ(staff.list->db().read(QStringLiteral("Select count(*) From EmpWork")).value(0, 0).toInt(), 0);
}

TEST(FormEmpInOut, PrintsTheDayColumnAndTheFirstSixEmployees) {
    Staff staff(7);
    AttendanceWindow form(nullptr, staff.list.get());
    // On screen all seven employees appear: 1 + 7 × 2 = 15 columns. The printed sheet stops at
    // six, 1 + 6 × 2 = 13 heads.
    EXPECT_EQ(form.attendanceTable->columnCount(), 15);
    Attendance::Sheet printed;
    form.print = [&](const Attendance::Sheet& s) { printed = s; };
    form.printButton->click();
    EXPECT_EQ(printed.heads.size(), 13);
    EXPECT_EQ(printed.title, QStringLiteral("출퇴근 관리"));
    EXPECT_EQ(printed.dateText, QStringLiteral("2024년 2월"));
    EXPECT_EQ(printed.rows.size(), 29);
}
