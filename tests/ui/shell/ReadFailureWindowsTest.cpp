// Every window on a database whose reads fail (its tables gone, as a broken
// or foreign file has them): each says that it could not read, a print says
// why it prints nothing, and the window stays open for the operator to close.
#include "support/AdminTestSupport.h"
#include "core/people/Employees.h"
#include "support/RoomFixture.h"
#include "ui/board/RoomSignalsDialog.h"
#include "ui/config/RoomTextsDialog.h"
#include "ui/people/AttendanceWindow.h"
#include "ui/people/CustomersWindow.h"
#include "ui/reports/DailyStaysWindow.h"
#include "ui/reports/RoomDaySheetWindow.h"
#include "ui/reports/MonthlyStaysWindow.h"
#include "ui/reports/SignalHistoryWindow.h"
#include "ui/reservations/ReservationCalendarWindow.h"
#include "ui/sales/DailyLedgerWindow.h"
#include "ui/sales/ExpensesWindow.h"
#include "ui/sales/MonthlyLedgerWindow.h"
#include "ui/sales/ExpenseItemsWindow.h"
#include "ui/sales/SaleGoodsWindow.h"
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Each window names what it could not read ("내역", "예약 내역").
const QString ReadFailed = QStringLiteral("내역을 읽지 못했습니다. 데이터베이스 연결을 확인해 주십시오.");
// Both texts are looked for with contains(), so a word in front of 내역, as in 예약 내역, still matches.
// This one also stops at 확인, which leaves the end of the sentence open.
const QString PrintRefused = QStringLiteral("내역을 읽지 못해 인쇄할 수 없습니다. 데이터베이스 연결을 확인");

// One row of the table: how to build a window and how to ask it for its report. Both go through
// QDialog, which has no printReport() of its own, so windows with different constructors can share
// one loop.
struct Window {
    const char* name;
    // Only the daily stays window uses the login prompt; the other rows leave the parameter
    // unnamed.
    std::function<std::unique_ptr<QDialog>(RoomFixture&, LoginPrompt&)> open;
    std::function<void(QDialog&)> print; // empty: the window prints nothing
};
// The cast is not checked at run time, so a row's print must name the same class that its open
// creates.
template <class D> D& as(QDialog& d) { return static_cast<D&>(d); }
}

TEST(ReadFailure, EveryWindowSaysItAndPrintsNothingAndStaysOpen) {
    // A new row needs the tables its window reads to be in the drop list below, or its read
    // succeeds and no message comes.
    const Window windows[] = {
        {"일일 입실내역", [](RoomFixture& f, LoginPrompt& l) { return std::make_unique<DailyStaysWindow>(nullptr, *f.list, l); },
         [](QDialog& d) { as<DailyStaysWindow>(d).printReport(); }},
        {"객실별 입실내역", [](RoomFixture& f, LoginPrompt&) { return std::make_unique<RoomDaySheetWindow>(nullptr, *f.list); },
         [](QDialog& d) { as<RoomDaySheetWindow>(d).printReport(); }},
        {"월 입실내역", [](RoomFixture& f, LoginPrompt&) { return std::make_unique<MonthlyStaysWindow>(nullptr, *f.list); },
         [](QDialog& d) { as<MonthlyStaysWindow>(d).printReport(); }},
        {"전체 신호내역", [](RoomFixture& f, LoginPrompt&) { return std::make_unique<SignalHistoryWindow>(nullptr, *f.list); },
         [](QDialog& d) { as<SignalHistoryWindow>(d).printReport(); }},
        {"일 판매/지출", [](RoomFixture& f, LoginPrompt&) { return std::make_unique<DailyLedgerWindow>(nullptr, *f.list); },
         [](QDialog& d) { as<DailyLedgerWindow>(d).printReport(); }},
        {"출퇴근관리", [](RoomFixture& f, LoginPrompt&) { return std::make_unique<AttendanceWindow>(nullptr, f.list.get()); },
         [](QDialog& d) { as<AttendanceWindow>(d).printReport(); }},
        {"예약등록/조회", [](RoomFixture& f, LoginPrompt&) { return std::make_unique<ReservationCalendarWindow>(nullptr, *f.list); },
         [](QDialog& d) {
             // Replaced before printReport() runs, so a page that reaches printing fails the test
             // instead of going to a printer. ADD_FAILURE records the failure and lets the loop go
             // on.
             as<ReservationCalendarWindow>(d).print = [](const ReportPage&) { ADD_FAILURE() << "printed an unread month"; };
             as<ReservationCalendarWindow>(d).printReport();
         }},
        {"월 판매/지출", [](RoomFixture& f, LoginPrompt&) { return std::make_unique<MonthlyLedgerWindow>(nullptr, *f.list); }, {}},
        {"지출 등록", [](RoomFixture& f, LoginPrompt&) { return std::make_unique<ExpensesWindow>(nullptr, *f.list); }, {}},
        {"판매 상품내역", [](RoomFixture& f, LoginPrompt&) { return std::make_unique<SaleGoodsWindow>(nullptr, f.list->db()); }, {}},
        {"고객조회", [](RoomFixture& f, LoginPrompt&) { return std::make_unique<CustomersWindow>(nullptr, *f.list); }, {}},
        {"객실 신호내역", [](RoomFixture& f, LoginPrompt&) { return std::make_unique<RoomSignalsDialog>(nullptr, *f.list, f.room(1)); }, {}},
    };
    for (const Window& w : windows) {
        // A new fixture for each window, so neither the dropped tables nor the recorded messages
        // carry over to the next row.
        RoomFixture f(2);
        ScriptedLogin login;
        f.list->db().write(QStringLiteral("Insert Into Emp(Name) Values('김직원')")); // the attendance sheet reads their days
        // The employee went in by plain SQL, so the names held in the lookups are read again. Emp
        // is not dropped: the employee stays known while the days in EmpWork cannot be read.
        f.list->lookups().employees = Employees::names(f.list->db());
        // Dropped only after the fixture has loaded its rooms; f.room(1) still works from memory
        // when a window asks for it.
        for (const char* table : {"Enter", "Cash", "Room", "Expense", "KReserve", "EmpWork", "Goods", "Member"})
            f.list->db().write(QStringLiteral("Drop Table ") + QString::fromLatin1(table));
        // Declared after f and login, so the window is destroyed before the objects it was given.
        std::unique_ptr<QDialog> window = w.open(f, login);
        // The message is expected from the constructor alone: the window is not shown yet and
        // nothing was called on it. ASSERT also keeps first() from running on an empty list.
        ASSERT_FALSE(f.messages.infos.isEmpty()) << w.name;
        EXPECT_TRUE(f.messages.infos.first().contains(ReadFailed)) << w.name << ": " << qPrintable(f.messages.infos.first());
        if (w.print) {
            // Opening may leave more than one message; clearing them makes the count of one below
            // stand for the print alone.
            f.messages.infos.clear();
            w.print(*window);
            ASSERT_EQ(f.messages.infos.size(), 1) << w.name;
            EXPECT_TRUE(f.messages.infos[0].contains(PrintRefused)) << w.name << ": " << qPrintable(f.messages.infos[0]);
        }
        // show() returns at once, where exec() would wait for an operator.
        window->show();
        EXPECT_TRUE(window->isVisible()) << w.name;
        window->reject();
    }
}

TEST(ReadFailure, RoomMemosUnreadAreNotOverwritten) {
    RoomFixture f(2);
    f.list->db().write(QStringLiteral("Update RConfig Set Memo = '창가' Where RIndex = 1"));
    // Renaming the column makes the dialog's read fail but keeps the stored memo, so the test can
    // name it back and compare.
    f.list->db().write(QStringLiteral("Alter Table RConfig Alter Column Memo To Memo_Gone"));
    RoomMemosDialog memos(nullptr, *f.list);
    ASSERT_EQ(f.messages.infos.size(), 1);
    EXPECT_TRUE(f.messages.infos[0].startsWith(QStringLiteral("객실메모를 읽지 못했습니다.")));
    EXPECT_FALSE(memos.saveButton->isEnabled());
    // Called directly, past the disabled button: saveTexts() itself must also leave the memo
    // alone.
    memos.saveTexts();
    f.list->db().write(QStringLiteral("Alter Table RConfig Alter Column Memo_Gone To Memo"));
    EXPECT_EQ(f.list->db().read(QStringLiteral("Select Memo From RConfig Where RIndex = 1")).value(0, 0).toText(),
              QStringLiteral("창가"));
}
