// The settlement and extra-charge dialogs, offscreen, on a real database.
#include "ui/board/FormAdd.h"
#include "ui/board/FormAmount.h"
#include "core/settings/RunState.h"
#include "support/RoomFixture.h"
#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {
struct BlinkView : RoomView {
    bool blinking = false;
    void setInformationBlinking(bool on) override { blinking = on; }
};
}

TEST(SettlementDialog, DefaultsFollowInTypeAndNights) {
    RoomFixture f(1);
    TForm_Amount dlg(f.room(1), 0);
    EXPECT_EQ(dlg.Lbl_RNum->text(), QStringLiteral("101 호"));
    EXPECT_EQ(dlg.SEdt_Cost->value(), 20000);
    const struct { int inType; int nights; int price; bool nightsEnabled; } steps[] = {
        {2, 0, 40000, false}, {3, 0, 80000, true}, {3, 5, 200000, true}, {1, 0, 20000, false},
    };
    for (const auto& s : steps) {
        if (s.nights) dlg.SEdt_DayTerm->setValue(s.nights);
        else { dlg.rg_InType->button(s.inType)->setChecked(true); dlg.rg_InTypeClick(s.inType); }
        EXPECT_EQ(dlg.SEdt_Cost->value(), s.price) << s.inType << s.nights;
        EXPECT_EQ(dlg.SEdt_DayTerm->isEnabled(), s.nightsEnabled);
    }
    // A long stay at a very high rate is clamped, never wrapped.
    f.room(1).Sleep = 900000;
    dlg.rg_InType->button(3)->setChecked(true);
    dlg.rg_InTypeClick(3);
    dlg.SEdt_DayTerm->setValue(365);
    EXPECT_EQ(dlg.SEdt_Cost->value(), 1000000);
}

TEST(SettlementDialog, VacantRoomOvernightDeferredBlinks) {
    RoomFixture f(1);
    BlinkView view;
    f.room(1).View = &view;
    TForm_Amount dlg(f.room(1), 0);
    dlg.rg_InType->button(2)->setChecked(true);
    dlg.rg_InTypeClick(2);
    dlg.rg_CashType->button(2)->setChecked(true);
    dlg.btn_SaveClick();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    TRoom& r = f.room(1);
    EXPECT_EQ(r.Status, 5);
    EXPECT_EQ(r.InMoney, 40000);
    EXPECT_EQ(r.OutMoney, 40000);
    EXPECT_EQ(r.TotalMoney, 0);
    EXPECT_EQ(f.scalar(QStringLiteral("Select CashType From Enter Where Seq=") + QString::number(r.ESeq)), 2);
    EXPECT_TRUE(view.blinking);
}

TEST(SettlementDialog, OpenLongStayShowsItsNightsAndKeepsItsType) {
    RoomFixture f(1);
    TRoom& r = f.room(1);
    r.InType = 3;
    ASSERT_TRUE(r.ApplySettlement(0, 3, 4, 160000, 1, 0, QStringLiteral("출장")));
    TForm_Amount dlg(r, r.ESeq);
    EXPECT_EQ(dlg.rg_InType->checkedId(), 3);
    EXPECT_FALSE(dlg.rg_InType->button(1)->isEnabled());
    EXPECT_EQ(dlg.SEdt_DayTerm->value(), 4);
    EXPECT_EQ(dlg.SEdt_Cost->value(), 160000);
    EXPECT_EQ(dlg.edt_Memo->text(), QStringLiteral("출장"));
}

TEST(ExtraChargeDialog, BookDeleteAndStoreTheSumOnClose) {
    RoomFixture f(1);
    f.list->db().writeAll({QStringLiteral("Insert Into Goods(Name, OutPrice, Mode) Values('맥주', 3000, 1)"),
                           QStringLiteral("Insert Into Goods(Name, OutPrice, Mode) Values('세제', 500, 2)"),
                           QStringLiteral("Insert Into Goods(Name, OutPrice, Mode) Values('컵라면', 12000, 1)")});
    TRoom& r = f.room(1);
    r.HandleSignalValue(3); // prepaid 20000
    {
        TForm_Add dlg(r);
        ASSERT_EQ(dlg.cbox_Goods->count(), 3); // "품목선택" and the two sale goods
        dlg.btn_SaveClick();
        EXPECT_EQ(f.messages.infos, QStringList{QStringLiteral("추가품목을 선택해 주셔야 합니다.")});
        EXPECT_EQ(f.count(QStringLiteral("Cash")), 0);

        dlg.cbox_Goods->setCurrentIndex(1);
        dlg.SEdt_Qty->setValue(2);
        EXPECT_EQ(dlg.SEdt_AddCost->value(), 6000);
        dlg.rg_CashType->button(2)->setChecked(true);
        dlg.btn_SaveClick();
        EXPECT_EQ(r.OutMoney, 6000);
        dlg.cbox_Goods->setCurrentIndex(2);
        dlg.rg_CashType->button(1)->setChecked(true);
        dlg.btn_SaveClick(); // prepaid, 12000
        EXPECT_EQ(r.TotalMoney, 32000);
        ASSERT_EQ(dlg.SGrid->rowCount(), 2);
        EXPECT_EQ(dlg.SGrid->item(1, 4)->text(), QStringLiteral("12,000"));
        EXPECT_EQ(dlg.sum(), 18000);

        dlg.SGrid->selectRow(1);
        f.messages.answer = true;
        dlg.btn_DeleteClick();
        EXPECT_EQ(r.TotalMoney, 20000);
        EXPECT_EQ(dlg.SGrid->rowCount(), 1);
        EXPECT_EQ(f.scalar(QStringLiteral("Select Count(*) From Cash Where CashType=2 and Cost=6000 and Qty=2")), 1);
    }
    EXPECT_EQ(f.scalar(QStringLiteral("Select AddMoney From Enter Where Seq=") + QString::number(r.ESeq)), 6000);
    EXPECT_EQ(f.scalar(QStringLiteral("Select OutMoney From RStatus Where RIndex=1")), 6000);
    EXPECT_EQ(f.scalar(QStringLiteral("Select TotalMoney From RStatus Where RIndex=1")), 20000);
}

TEST(ExtraChargeDialog, FailedInsertChangesNothingAndClosingUntouchedWritesNothing) {
    RoomFixture f(1);
    f.list->db().write(QStringLiteral("Insert Into Goods(Name, OutPrice, Mode) Values('맥주', 3000, 1)"));
    TRoom& r = f.room(1);
    r.HandleSignalValue(3);
    f.list->db().write(QStringLiteral("Update Enter Set AddMoney=77"));
    { TForm_Add untouched(r); }
    EXPECT_EQ(f.scalar(QStringLiteral("Select AddMoney From Enter")), 77);

    f.list->db().write(QStringLiteral("CREATE EXCEPTION NoCash 'no'"));
    f.list->db().write(QStringLiteral("CREATE TRIGGER Cash_Refuse FOR Cash BEFORE INSERT AS BEGIN EXCEPTION NoCash; END"));
    TForm_Add dlg(r);
    dlg.cbox_Goods->setCurrentIndex(1);
    dlg.btn_SaveClick();
    EXPECT_EQ(r.TotalMoney, 20000);
    EXPECT_EQ(dlg.changes(), 0);
    EXPECT_EQ(f.messages.infos.size(), 1);
}

TEST(SettlementDialog, MemoIsKeptWithinItsColumnAndAFailedSaveCanBeRetried) {
    RoomFixture f(1);
    TForm_Amount dlg(f.room(1), 0);
    // Typed or pasted past the column's 200 bytes: kept as typed, refused on saving.
    dlg.edt_Memo->setText(QString(150, u'가'));
    dlg.btn_SaveClick();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.edt_Memo->text(), QString(150, u'가'));
    ASSERT_EQ(f.messages.infos.size(), 1);
    EXPECT_TRUE(f.messages.infos[0].contains(QStringLiteral("200바이트"))) << qPrintable(f.messages.infos[0]);
    EXPECT_EQ(f.count(QStringLiteral("Enter")), 0);
    dlg.edt_Memo->setText(QStringLiteral("x") + QString(99, u'가'));
    // The first save meets a refusing database; the second one goes through once.
    f.list->db().write(QStringLiteral("CREATE EXCEPTION NoStay 'no'"));
    f.list->db().write(QStringLiteral("CREATE TRIGGER Enter_Refuse FOR Enter BEFORE INSERT AS BEGIN EXCEPTION NoStay; END"));
    dlg.btn_SaveClick();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(f.room(1).Status, 1);
    EXPECT_EQ(f.room(1).TotalMoney, 0);
    f.list->db().write(QStringLiteral("DROP TRIGGER Enter_Refuse"));
    dlg.btn_SaveClick();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(f.count(QStringLiteral("Enter")), 1);
    EXPECT_EQ(f.room(1).TotalMoney, 20000);
    EXPECT_EQ(f.scalar(QStringLiteral("Select TotalMoney From RStatus Where RIndex=1")), 20000);
}

// A database that cannot answer the dialogs' reads: a message, no crash, and
// no dialog on guessed values.
TEST(MoneyDialogs, FailingReadsAreToldAndNothingEscapes) {
    RoomFixture f(1);
    f.list->db().write(QStringLiteral("Insert Into Goods(Name, OutPrice, Mode) Values('맥주', 3000, 1)"));
    TRoom& r = f.room(1);
    r.HandleSignalValue(3);
    {
        // Closing after a booking whose sums cannot be read back: told, not thrown.
        TForm_Add dlg(r);
        ASSERT_TRUE(dlg.ready());
        dlg.cbox_Goods->setCurrentIndex(1);
        dlg.btn_SaveClick();
        f.list->db().write(QStringLiteral("ALTER TABLE Cash ALTER COLUMN Cost TO Cost_Moved"));
        dlg.reject();
        EXPECT_FALSE(f.messages.infos.isEmpty());
    }
    f.messages.infos.clear();
    f.list->db().write(QStringLiteral("ALTER TABLE Goods ALTER COLUMN OutPrice TO OutPrice_Moved"));
    TForm_Add add(r);
    EXPECT_FALSE(add.ready());
    EXPECT_EQ(f.messages.infos.size(), 1);
    f.list->db().write(QStringLiteral("ALTER TABLE Enter ALTER COLUMN Memo TO Memo_Moved"));
    TForm_Amount amount(r, r.ESeq);
    EXPECT_FALSE(amount.ready());
    EXPECT_EQ(f.messages.infos.size(), 2);
}
