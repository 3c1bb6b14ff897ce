// The settlement and extra-charge dialogs, offscreen, on a real database.
#include "ui/board/ExtraChargesDialog.h"
#include "ui/board/SettlementDialog.h"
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
// Stands in for the tile and keeps the last blink state the room asked for, so that a test can
// read it without any widget.
struct BlinkView : RoomView {
    bool blinking = false;
    void setInformationBlinking(bool on) override { blinking = on; }
};
}

TEST(SettlementDialog, DefaultsFollowInTypeAndNights) {
    RoomFixture f(1);
    SettlementDialog dlg(f.room(1), 0);
    EXPECT_EQ(dlg.roomNumberLabel->text(), QStringLiteral("101 호"));
    EXPECT_EQ(dlg.amountSpin->value(), 20000);
    // The steps build on each other: nights 0 means choose the type, any other value only turns
    // the nights spin under the type already chosen. So {3, 5} still runs as type 3 and gives 5 x
    // 40000 = 200000.
    const struct { int inType; int nights; int price; bool nightsEnabled; } steps[] = {
        {2, 0, 40000, false}, {3, 0, 80000, true}, {3, 5, 200000, true}, {1, 0, 20000, false},
    };
    for (const auto& s : steps) {
        if (s.nights) dlg.nightsSpin->setValue(s.nights);
        else { dlg.inTypeGroup->button(s.inType)->setChecked(true); dlg.inTypeChosen(s.inType); }
        EXPECT_EQ(dlg.amountSpin->value(), s.price) << s.inType << s.nights;
        EXPECT_EQ(dlg.nightsSpin->isEnabled(), s.nightsEnabled);
    }
    // A long stay at a very high rate is clamped, never wrapped.
    f.room(1).overnightWeekdayRate = 900000;
    // setChecked() does not emit clicked(), so the tests call inTypeChosen() themselves after
    // checking a button.
    dlg.inTypeGroup->button(3)->setChecked(true);
    dlg.inTypeChosen(3);
    dlg.nightsSpin->setValue(365);
    // 365 nights at 900000 would come to 328500000; the amount stops at 1000000.
    EXPECT_EQ(dlg.amountSpin->value(), 1000000);
}

TEST(SettlementDialog, VacantRoomOvernightDeferredBlinks) {
    RoomFixture f(1);
    BlinkView view;
    // Has to be in place before saveEntry(), which is when the room reports the blinking.
    f.room(1).view_ = &view;
    SettlementDialog dlg(f.room(1), 0);
    dlg.inTypeGroup->button(2)->setChecked(true);
    dlg.inTypeChosen(2);
    dlg.paymentGroup->button(2)->setChecked(true);
    dlg.saveEntry();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    Room& r = f.room(1);
    EXPECT_EQ(r.statusCode, RoomStatus::Overnight);
    // Paying later enters the 40000 as both prepaid and deferred and leaves the total at 0: the
    // total holds only money already received.
    EXPECT_EQ(r.prepaid, 40000);
    EXPECT_EQ(r.deferred, 40000);
    EXPECT_EQ(r.totalAmount, 0);
    // The stored CashType equals the id of the checked payment button. staySeq is read after
    // saving, because the save opens the stay.
    EXPECT_EQ(f.scalar(QStringLiteral("Select CashType From Enter Where Seq=") + QString::number(r.staySeq)), 2);
    EXPECT_TRUE(view.blinking);
}

TEST(SettlementDialog, OpenLongStayShowsItsNightsAndKeepsItsType) {
    RoomFixture f(1);
    Room& r = f.room(1);
    r.inTypeCode = StayType::LongStay;
    // Opens the stay that the dialog is to find; ASSERT, since without it r.staySeq would not name
    // a stay.
    ASSERT_TRUE(r.applySettlement(0, StayType::LongStay, 4, 160000, PaymentType::Prepaid, 0, QStringLiteral("출장")));
    // Passing the stay's number instead of 0 makes the dialog show that stay: its 4 nights, 160000
    // and memo replace the defaults, and the other type can no longer be picked.
    SettlementDialog dlg(r, r.staySeq);
    EXPECT_EQ(dlg.inTypeGroup->checkedId(), 3);
    EXPECT_FALSE(dlg.inTypeGroup->button(1)->isEnabled());
    EXPECT_EQ(dlg.nightsSpin->value(), 4);
    EXPECT_EQ(dlg.amountSpin->value(), 160000);
    EXPECT_EQ(dlg.memoEdit->text(), QStringLiteral("출장"));
}

TEST(ExtraChargeDialog, BookDeleteAndStoreTheSumOnClose) {
    RoomFixture f(1);
    // The second article has Mode 2 and is left out of the combo, so index 2 below is the third
    // one at 12000, not the one at 500.
    f.list->db().writeAll({QStringLiteral("Insert Into Goods(Name, OutPrice, Mode) Values('맥주', 3000, 1)"),
                           QStringLiteral("Insert Into Goods(Name, OutPrice, Mode) Values('세제', 500, 2)"),
                           QStringLiteral("Insert Into Goods(Name, OutPrice, Mode) Values('컵라면', 12000, 1)")});
    Room& r = f.room(1);
    // The signal opens the stay that the charges are booked on and that r.staySeq names further
    // down.
    r.handleSignal(SignalValue::GuestPresent); // prepaid 20000
    {
        // The inner block ends the dialog before the stored sums are read, since they are written
        // when it closes.
        ExtraChargesDialog dlg(r);
        ASSERT_EQ(dlg.goodsCombo->count(), 3); // "품목선택" and the two sale goods
        // The combo still stands on its prompt, so the save is refused with a message and no Cash
        // row is written.
        dlg.saveEntry();
        EXPECT_EQ(f.messages.infos, QStringList{QStringLiteral("추가품목을 선택해 주셔야 합니다.")});
        EXPECT_EQ(f.count(QStringLiteral("Cash")), 0);

        dlg.goodsCombo->setCurrentIndex(1);
        dlg.quantitySpin->setValue(2);
        // 2 x 3000, worked out by the dialog from the article and the quantity.
        EXPECT_EQ(dlg.extraCostSpin->value(), 6000);
        dlg.paymentGroup->button(2)->setChecked(true);
        dlg.saveEntry();
        EXPECT_EQ(r.deferred, 6000);
        // The quantity is not set again, yet 12000 is booked below: by then it is back at 1.
        dlg.goodsCombo->setCurrentIndex(2);
        dlg.paymentGroup->button(1)->setChecked(true);
        dlg.saveEntry(); // prepaid, 12000
        // 20000 for the room plus the prepaid 12000. The deferred 6000 stays out of the total but
        // does count in sum(), 6000 + 12000 = 18000.
        EXPECT_EQ(r.totalAmount, 32000);
        ASSERT_EQ(dlg.chargeTable->rowCount(), 2);
        EXPECT_EQ(dlg.chargeTable->item(1, 4)->text(), QStringLiteral("12,000"));
        EXPECT_EQ(dlg.sum(), 18000);

        // Row 1 is the prepaid charge, so deleting it takes 12000 off the total, while the
        // deferred row stays as it was.
        dlg.chargeTable->selectRow(1);
        f.messages.answer = true;
        dlg.deleteCharge();
        EXPECT_EQ(r.totalAmount, 20000);
        EXPECT_EQ(dlg.chargeTable->rowCount(), 1);
        EXPECT_EQ(f.scalar(QStringLiteral("Select Count(*) From Cash Where CashType=2 and Cost=6000 and Qty=2")), 1);
    }
    // What is left after the deletion is the single 6000 charge, and both the stay and the room's
    // status row must carry it.
    EXPECT_EQ(f.scalar(QStringLiteral("Select AddMoney From Enter Where Seq=") + QString::number(r.staySeq)), 6000);
    EXPECT_EQ(f.scalar(QStringLiteral("Select OutMoney From RStatus Where RIndex=1")), 6000);
    EXPECT_EQ(f.scalar(QStringLiteral("Select TotalMoney From RStatus Where RIndex=1")), 20000);
}

TEST(ExtraChargeDialog, FailedInsertChangesNothingAndClosingUntouchedWritesNothing) {
    RoomFixture f(1);
    f.list->db().write(QStringLiteral("Insert Into Goods(Name, OutPrice, Mode) Values('맥주', 3000, 1)"));
    Room& r = f.room(1);
    r.handleSignal(SignalValue::GuestPresent);
    // 77 matches no sum of charges, so a dialog that wrote its own sum on closing would be caught
    // by the changed value.
    f.list->db().write(QStringLiteral("Update Enter Set AddMoney=77"));
    { ExtraChargesDialog untouched(r); }
    EXPECT_EQ(f.scalar(QStringLiteral("Select AddMoney From Enter")), 77);

    f.list->db().write(QStringLiteral("CREATE EXCEPTION NoCash 'no'"));
    // The trigger makes the database itself refuse each insert, so the dialog meets a real failed
    // write. The room's total must then stay at 20000, with one message shown.
    f.list->db().write(QStringLiteral("CREATE TRIGGER Cash_Refuse FOR Cash BEFORE INSERT AS BEGIN EXCEPTION NoCash; END"));
    ExtraChargesDialog dlg(r);
    dlg.goodsCombo->setCurrentIndex(1);
    dlg.saveEntry();
    EXPECT_EQ(r.totalAmount, 20000);
    EXPECT_EQ(dlg.changes(), 0);
    EXPECT_EQ(f.messages.infos.size(), 1);
}

TEST(SettlementDialog, MemoIsKeptWithinItsColumnAndAFailedSaveCanBeRetried) {
    RoomFixture f(1);
    SettlementDialog dlg(f.room(1), 0);
    // Typed or pasted past the column's 200 bytes: kept as typed, refused on saving.
    dlg.memoEdit->setText(QString(150, u'가'));
    dlg.saveEntry();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.memoEdit->text(), QString(150, u'가'));
    ASSERT_EQ(f.messages.infos.size(), 1);
    EXPECT_TRUE(f.messages.infos[0].contains(QStringLiteral("200바이트"))) << qPrintable(f.messages.infos[0]);
    EXPECT_EQ(f.count(QStringLiteral("Enter")), 0);
    // Hangul syllables count as two bytes here: 1 + 99 x 2 = 199 fits into 200, while the 150
    // syllables above came to 300.
    dlg.memoEdit->setText(QStringLiteral("x") + QString(99, u'가'));
    // The first save meets a refusing database; the second one goes through once.
    f.list->db().write(QStringLiteral("CREATE EXCEPTION NoStay 'no'"));
    f.list->db().write(QStringLiteral("CREATE TRIGGER Enter_Refuse FOR Enter BEFORE INSERT AS BEGIN EXCEPTION NoStay; END"));
    dlg.saveEntry();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    // The room in memory must not run ahead of the database: after a refused insert it is still
    // vacant with a total of 0.
    EXPECT_EQ(f.room(1).statusCode, RoomStatus::Vacant);
    EXPECT_EQ(f.room(1).totalAmount, 0);
    f.list->db().write(QStringLiteral("DROP TRIGGER Enter_Refuse"));
    // The same dialog is saved again without retyping anything. Exactly one Enter row shows that
    // the failed attempt left nothing behind.
    dlg.saveEntry();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(f.count(QStringLiteral("Enter")), 1);
    EXPECT_EQ(f.room(1).totalAmount, 20000);
    EXPECT_EQ(f.scalar(QStringLiteral("Select TotalMoney From RStatus Where RIndex=1")), 20000);
}

// A database that cannot answer the dialogs' reads: a message, no crash, and
// no dialog on guessed values.
TEST(MoneyDialogs, FailingReadsAreToldAndNothingEscapes) {
    RoomFixture f(1);
    f.list->db().write(QStringLiteral("Insert Into Goods(Name, OutPrice, Mode) Values('맥주', 3000, 1)"));
    Room& r = f.room(1);
    r.handleSignal(SignalValue::GuestPresent);
    {
        // Closing after a booking whose sums cannot be read back: told, not thrown.
        ExtraChargesDialog dlg(r);
        ASSERT_TRUE(dlg.ready());
        dlg.goodsCombo->setCurrentIndex(1);
        dlg.saveEntry();
        // Renaming the column after the booking leaves the charge stored but makes each later
        // query for Cost fail, so it is the closing that meets the error.
        f.list->db().write(QStringLiteral("ALTER TABLE Cash ALTER COLUMN Cost TO Cost_Moved"));
        dlg.reject();
        EXPECT_FALSE(f.messages.infos.isEmpty());
    }
    // Emptied so that the counts below cover only the two dialogs that follow, one message each.
    f.messages.infos.clear();
    f.list->db().write(QStringLiteral("ALTER TABLE Goods ALTER COLUMN OutPrice TO OutPrice_Moved"));
    // Here the constructor's own read fails. It does not throw; ready() turns false, and callers
    // have to check that before showing the dialog.
    ExtraChargesDialog add(r);
    EXPECT_FALSE(add.ready());
    EXPECT_EQ(f.messages.infos.size(), 1);
    f.list->db().write(QStringLiteral("ALTER TABLE Enter ALTER COLUMN Memo TO Memo_Moved"));
    SettlementDialog amount(r, r.staySeq);
    EXPECT_FALSE(amount.ready());
    EXPECT_EQ(f.messages.infos.size(), 2);
}
