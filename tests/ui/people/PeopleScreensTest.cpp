// The employee register and the attendance sheet, offscreen, on a real database file.
#include "ui/people/FormEmp.h"
#include "ui/people/FormEmpInOut.h"
#include "ui/people/FormEmpInsert.h"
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
struct ClockGuard {
    explicit ClockGuard(TDateTime t) { Clock::set(t); }
    ~ClockGuard() { Clock::reset(); }
};

struct Staff : AdminDatabase {
    ClockGuard clock{TDateTime::fromDate(2024, 2, 20, 8, 30)};
    MessageRecorder messages;
    explicit Staff(int count = 2) {
        list->LoadEmployees();
        for (int i = 0; i < count; ++i) {
            Employee e;
            e.name = QStringLiteral("직원") + QString::number(i + 1);
            e.jumin = QStringLiteral("900101-1234567");
            Employees::Save(*list, e);
        }
    }
};

QString cell(QTableWidget* g, int r, int c) { return g->item(r, c) ? g->item(r, c)->text() : QString(); }
}

TEST(FormEmp, ListsEmployeesWithTheResidentNumberMasked) {
    Staff staff;
    TForm_Emp form(nullptr, staff.list.get());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("고용인 관리"));
    EXPECT_EQ(form.size(), QSize(696, 480));
    ASSERT_EQ(form.SGrid->rowCount(), 2);
    EXPECT_EQ(cell(form.SGrid, 1, 0), QStringLiteral("2"));
    EXPECT_EQ(cell(form.SGrid, 1, 1), QStringLiteral("직원2"));
    EXPECT_EQ(cell(form.SGrid, 1, 3), QStringLiteral("900101-*******"));
    EXPECT_TRUE(form.SGrid->isColumnHidden(6));
    const int widths[] = {60, 100, 120, 150, 110, 120};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(form.SGrid->columnWidth(c), widths[c]);
}

TEST(FormEmp, RegisterEditAndDeleteThroughTheButtons) {
    Staff staff(1);
    TForm_Emp form(nullptr, staff.list.get());
    QList<int> opened;
    form.openDialog = [&](int seq) {
        opened << seq;
        TForm_EmpInsert dialog(&form, staff.list.get(), seq);
        dialog.edt_Name->setText(seq == 0 ? QStringLiteral("새직원") : QStringLiteral("고친이름"));
        dialog.btn_SaveClick();
        return dialog.result() == QDialog::Accepted;
    };
    form.BitBtn3->click();
    ASSERT_EQ(form.SGrid->rowCount(), 2);
    form.SGrid->setCurrentCell(1, 1);
    form.BitBtn1->click();
    EXPECT_EQ(opened, (QList<int>{0, 6}));
    EXPECT_EQ(cell(form.SGrid, 1, 1), QStringLiteral("고친이름"));
    EXPECT_EQ(EmployeeNames, (QStringList{QStringLiteral("5=직원1"), QStringLiteral("6=고친이름")}));

    form.SGrid->setCurrentCell(0, 1);
    staff.messages.answer = false;
    form.BitBtn2->click();
    EXPECT_EQ(form.SGrid->rowCount(), 2);
    staff.messages.answer = true;
    form.BitBtn2->click();
    EXPECT_EQ(staff.messages.confirms.last(), QStringLiteral("선택한 데이터를 삭제 하시겠습니까?"));
    ASSERT_EQ(form.SGrid->rowCount(), 1);
    EXPECT_EQ(cell(form.SGrid, 0, 1), QStringLiteral("고친이름"));
}

TEST(FormEmpInsert, ShowsTheWholeRecordAndKeepsItOpenWhenTheSaveFails) {
    Staff staff(1);
    TForm_EmpInsert dialog(nullptr, staff.list.get(), 5);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("고용인 등록"));
    EXPECT_EQ(dialog.edt_Jumin->text(), QStringLiteral("900101-1234567"));
    EXPECT_EQ(dialog.DP->date(), QDate(2024, 2, 20)); // no date stored: the picker shows today
    // The database refuses the write (a text too long for its column is refused before any write).
    staff.list->db().write(QStringLiteral("Create Exception No_Staff 'refused'"));
    staff.list->db().write(QStringLiteral("Create Trigger Emp_Refuse For Emp Before Update As Begin Exception No_Staff; End"));
    dialog.edt_Name->setText(QStringLiteral("고친이름"));
    dialog.btn_SaveClick();
    EXPECT_EQ(staff.messages.infos, QStringList{QStringLiteral("고용인 정보를 저장하지 못했습니다.")});
    EXPECT_EQ(dialog.edt_Name->text(), QStringLiteral("고친이름"));
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(EmployeeNames, QStringList{QStringLiteral("5=직원1")});
}

TEST(FormEmpInOut, ShowsTheMonthAndEntersTimesInTheChosenCell) {
    Staff staff;
    TForm_EmpInOut form(nullptr, staff.list.get());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("출퇴근 관리"));
    EXPECT_EQ(form.sedt_Y->minimum(), 2000);
    EXPECT_EQ(form.sedt_Y->maximum(), 2034);
    ASSERT_EQ(form.SGrid->rowCount(), 29);
    ASSERT_EQ(form.SGrid->columnCount(), 5);
    EXPECT_EQ(form.SGrid->horizontalHeaderItem(3)->text(), QStringLiteral("직원2 출근"));
    EXPECT_EQ(form.SGrid->columnWidth(0), 70);
    EXPECT_EQ(form.SGrid->columnWidth(1), 100);
    EXPECT_EQ(cell(form.SGrid, 28, 0), QStringLiteral("29일"));

    form.SGrid->setCurrentCell(4, 3);
    form.TP->setTime(QTime(22, 0));
    form.RzBitBtn2->click();
    EXPECT_EQ(cell(form.SGrid, 4, 3), QStringLiteral("02-05 22:00"));
    form.SGrid->setCurrentCell(4, 4);
    form.TP->setTime(QTime(6, 15));
    form.RzBitBtn2->click();
    EXPECT_EQ(cell(form.SGrid, 4, 4), QStringLiteral("02-06 06:15")); // after midnight, under the 5th

    // The day column and a month without the time change nothing.
    form.SGrid->setCurrentCell(6, 0);
    form.RzBitBtn2->click();
    EXPECT_EQ(staff.list->db().read(QStringLiteral("Select count(*) From EmpWork")).value(0, 0).toInt(), 1);
    form.sedt_M->setValue(3);
    EXPECT_EQ(form.SGrid->rowCount(), 31);
    EXPECT_EQ(cell(form.SGrid, 4, 3), QString());
    form.sedt_M->setValue(2);
    EXPECT_EQ(cell(form.SGrid, 4, 4), QStringLiteral("02-06 06:15"));
}

TEST(FormEmpInOut, NoEmployeesNoEntry) {
    Staff staff(0);
    TForm_EmpInOut form(nullptr, staff.list.get());
    EXPECT_EQ(form.SGrid->columnCount(), 1);
    form.SGrid->setCurrentCell(0, 0);
    form.RzBitBtn2->click();
    EXPECT_EQ(staff.list->db().read(QStringLiteral("Select count(*) From EmpWork")).value(0, 0).toInt(), 0);
}

TEST(FormEmpInOut, PrintsTheDayColumnAndTheFirstSixEmployees) {
    Staff staff(7);
    TForm_EmpInOut form(nullptr, staff.list.get());
    EXPECT_EQ(form.SGrid->columnCount(), 15);
    Attendance::Sheet printed;
    form.print = [&](const Attendance::Sheet& s) { printed = s; };
    form.RzBitBtn1->click();
    EXPECT_EQ(printed.heads.size(), 13);
    EXPECT_EQ(printed.title, QStringLiteral("출퇴근 관리"));
    EXPECT_EQ(printed.dateText, QStringLiteral("2024년 2월"));
    EXPECT_EQ(printed.rows.size(), 29);
}
