// Every window on a database whose reads fail (its tables gone, as a broken
// or foreign file has them): each says that it could not read, a print says
// why it prints nothing, and the window stays open for the operator to close.
#include "support/AdminTestSupport.h"
#include "support/RoomFixture.h"
#include "ui/board/FormRoomSignal.h"
#include "ui/config/FormRoomTexts.h"
#include "ui/people/FormEmpInOut.h"
#include "ui/people/FormMList.h"
#include "ui/reports/FormDayEnter.h"
#include "ui/reports/FormDayRoom.h"
#include "ui/reports/FormMonthEnter.h"
#include "ui/reports/FormSignal.h"
#include "ui/reservations/FormRList.h"
#include "ui/sales/FormDayInout.h"
#include "ui/sales/FormExpense.h"
#include "ui/sales/FormMonthInout.h"
#include "ui/sales/GoodsForms.h"
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Each window names what it could not read ("내역", "예약 내역").
const QString ReadFailed = QStringLiteral("내역을 읽지 못했습니다. 데이터베이스 연결을 확인해 주십시오.");
const QString PrintRefused = QStringLiteral("내역을 읽지 못해 인쇄할 수 없습니다. 데이터베이스 연결을 확인");

struct Window {
    const char* name;
    std::function<std::unique_ptr<QDialog>(RoomFixture&, LoginPrompt&)> open;
    std::function<void(QDialog&)> print; // empty: the window prints nothing
};
template <class D> D& as(QDialog& d) { return static_cast<D&>(d); }
}

TEST(ReadFailure, EveryWindowSaysItAndPrintsNothingAndStaysOpen) {
    const Window windows[] = {
        {"일일 입실내역", [](RoomFixture& f, LoginPrompt& l) { return std::make_unique<TForm_DayEnter>(nullptr, *f.list, l); },
         [](QDialog& d) { as<TForm_DayEnter>(d).btn_PrintClick(); }},
        {"객실별 입실내역", [](RoomFixture& f, LoginPrompt&) { return std::make_unique<TForm_DayRoom>(nullptr, *f.list); },
         [](QDialog& d) { as<TForm_DayRoom>(d).RzBitBtn1Click(); }},
        {"월 입실내역", [](RoomFixture& f, LoginPrompt&) { return std::make_unique<TForm_MonthEnter>(nullptr, *f.list); },
         [](QDialog& d) { as<TForm_MonthEnter>(d).RzBitBtn1Click(); }},
        {"전체 신호내역", [](RoomFixture& f, LoginPrompt&) { return std::make_unique<TForm_Signal>(nullptr, *f.list); },
         [](QDialog& d) { as<TForm_Signal>(d).btn_PrintClick(); }},
        {"일 판매/지출", [](RoomFixture& f, LoginPrompt&) { return std::make_unique<TForm_DayInout>(nullptr, *f.list); },
         [](QDialog& d) { as<TForm_DayInout>(d).BitBtn1Click(); }},
        {"출퇴근관리", [](RoomFixture& f, LoginPrompt&) { return std::make_unique<TForm_EmpInOut>(nullptr, f.list.get()); },
         [](QDialog& d) { as<TForm_EmpInOut>(d).RzBitBtn1Click(); }},
        {"예약등록/조회", [](RoomFixture& f, LoginPrompt&) { return std::make_unique<TForm_RList>(nullptr, *f.list); },
         [](QDialog& d) {
             as<TForm_RList>(d).print = [](const ReportPage&) { ADD_FAILURE() << "printed an unread month"; };
             as<TForm_RList>(d).BitBtn1Click();
         }},
        {"월 판매/지출", [](RoomFixture& f, LoginPrompt&) { return std::make_unique<TForm_MonthInout>(nullptr, *f.list); }, {}},
        {"지출 등록", [](RoomFixture& f, LoginPrompt&) { return std::make_unique<TForm_Expense>(nullptr, *f.list); }, {}},
        {"판매 상품내역", [](RoomFixture& f, LoginPrompt&) { return std::make_unique<TForm_GList>(nullptr, f.list->db()); }, {}},
        {"고객조회", [](RoomFixture& f, LoginPrompt&) { return std::make_unique<TForm_MList>(nullptr, *f.list); }, {}},
        {"객실 신호내역", [](RoomFixture& f, LoginPrompt&) { return std::make_unique<TForm_RoomSignal>(nullptr, *f.list, f.room(1)); }, {}},
    };
    for (const Window& w : windows) {
        RoomFixture f(2);
        ScriptedLogin login;
        f.list->db().write(QStringLiteral("Insert Into Emp(Name) Values('김직원')")); // the attendance sheet reads their days
        f.list->LoadEmployees();
        for (const char* table : {"Enter", "Cash", "Room", "Expense", "KReserve", "EmpWork", "Goods", "Member"})
            f.list->db().write(QStringLiteral("Drop Table ") + QString::fromLatin1(table));
        std::unique_ptr<QDialog> window = w.open(f, login);
        ASSERT_FALSE(f.messages.infos.isEmpty()) << w.name;
        EXPECT_TRUE(f.messages.infos.first().contains(ReadFailed)) << w.name << ": " << qPrintable(f.messages.infos.first());
        if (w.print) {
            f.messages.infos.clear();
            w.print(*window);
            ASSERT_EQ(f.messages.infos.size(), 1) << w.name;
            EXPECT_TRUE(f.messages.infos[0].contains(PrintRefused)) << w.name << ": " << qPrintable(f.messages.infos[0]);
        }
        window->show();
        EXPECT_TRUE(window->isVisible()) << w.name;
        window->reject();
    }
}

TEST(ReadFailure, RoomMemosUnreadAreNotOverwritten) {
    RoomFixture f(2);
    f.list->db().write(QStringLiteral("Update RConfig Set Memo = '창가' Where RIndex = 1"));
    f.list->db().write(QStringLiteral("Alter Table RConfig Alter Column Memo To Memo_Gone"));
    TForm_RoomMemo memos(nullptr, *f.list);
    ASSERT_EQ(f.messages.infos.size(), 1);
    EXPECT_TRUE(f.messages.infos[0].startsWith(QStringLiteral("객실메모를 읽지 못했습니다.")));
    EXPECT_FALSE(memos.Btn_Save->isEnabled());
    memos.Btn_SaveClick();
    f.list->db().write(QStringLiteral("Alter Table RConfig Alter Column Memo_Gone To Memo"));
    EXPECT_EQ(f.list->db().read(QStringLiteral("Select Memo From RConfig Where RIndex = 1")).value(0, 0).toText(),
              QStringLiteral("창가"));
}
