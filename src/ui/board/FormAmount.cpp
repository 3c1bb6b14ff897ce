/*
 * Settles a room: gathers stay type, nights, price, payment type, customer and memo, and hands
 * them to ApplySettlement in one call. For a stay number other than 0 the constructor loads the
 * fields from that stay; for 0 it starts from the day-use price. Clicking a stay type or changing
 * the nights replaces the price with a computed one, which can still be edited. A failed save
 * keeps the dialog open unless the room guard has refused the room.
 */
#include "ui/board/FormAmount.h"
#include "core/rooms/RecordErrors.h"
#include "ui/common/TypedText.h"
#include "core/rooms/Room.h"
#include "core/rooms/RoomGuard.h"
#include "core/rooms/StayMoney.h"
#include "core/settings/RunState.h"
#include "core/base/MessageBoxes.h"
#include "core/rooms/RoomList.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {
// Builds one form line of radio buttons with ids from 1, which the dialog uses directly as stay
// and payment types. names must not be empty, since the first button is checked without a test.
QButtonGroup* choices(QWidget* parent, QFormLayout* form, const QString& label, const QStringList& names) {
    auto* group = new QButtonGroup(parent);
    auto* row = new QWidget(parent);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < names.size(); ++i) {
        auto* b = new QRadioButton(names[i], row);
        group->addButton(b, i + 1);
        h->addWidget(b);
    }
    group->button(1)->setChecked(true);
    form->addRow(label, row);
    return group;
}
}

TForm_Amount::TForm_Amount(TRoom& room, int eSeq, QWidget* parent) : QDialog(parent), room_(room), eSeq_(eSeq) {
    setWindowTitle(QStringLiteral("정산"));
    auto* form = new QFormLayout(this);
    Lbl_RNum = new QLabel(room.Num + QStringLiteral(" 호"), this);
    form->addRow(QStringLiteral("객실번호"), Lbl_RNum);
    rg_InType = choices(this, form, QStringLiteral("입실형식"), {QStringLiteral("대실"), QStringLiteral("숙박"), QStringLiteral("장기")});
    SEdt_DayTerm = new QSpinBox(this);
    SEdt_DayTerm->setRange(1, 365);
    SEdt_DayTerm->setEnabled(false);
    form->addRow(QStringLiteral("숙박기간"), SEdt_DayTerm);
    SEdt_Cost = new QSpinBox(this);
    SEdt_Cost->setRange(0, MaxDialogAmount);
    SEdt_Cost->setSingleStep(1000);
    SEdt_Cost->setGroupSeparatorShown(true);
    form->addRow(QStringLiteral("객실요금"), SEdt_Cost);
    rg_CashType = choices(this, form, QStringLiteral("입금형식"), {QStringLiteral("선불"), QStringLiteral("후불"), QStringLiteral("카드")});
    cbox_Member = new QComboBox(this);
    // Entries read "number=name" and only the name is shown: "7=abc" gives "abc". An entry without
    // "=" is shown whole, because indexOf gives -1 and the text is then taken from 0.
    for (const QString& entry : CustomerNames) cbox_Member->addItem(entry.mid(entry.indexOf(u'=') + 1));
    // The first item added became the current one; this clears it, so that no customer is chosen
    // unasked.
    cbox_Member->setCurrentIndex(-1);
    form->addRow(QStringLiteral("고객정보"), cbox_Member);
    edt_Memo = new QLineEdit(this);
    form->addRow(QStringLiteral("메모"), edt_Memo);
    btn_Save = new QPushButton(QStringLiteral("저장"), this);
    btn_Save->setDefault(true);
    btn_Close = new QPushButton(QStringLiteral("닫기"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btn_Save);
    buttons->addWidget(btn_Close);
    form->addRow(buttons);

    StayForSettlement stay;
    try {
        // Stay number 0 has nothing to load, so the dialog is ready at once.
        if (eSeq != 0) stay = LoadStayForSettlement(*room.List, eSeq);
        ready_ = true;
    } catch (const DbError& e) {
        // Settling on guessed values could overwrite the stay: the dialog does not open.
        ShowInfo(QStringLiteral("입실 정보를 읽지 못했습니다. 데이터베이스 연결을 확인해 주십시오.\n") + e.text);
    }
    if (eSeq != 0) {
        // button() returns null for a type that has no button, and the first choice then stays
        // checked.
        if (QAbstractButton* b = rg_InType->button(stay.inType)) b->setChecked(true);
        if (QAbstractButton* b = rg_CashType->button(stay.cashType)) b->setChecked(true);
        // A long stay is shown with its nights worked out from its start and the room's STime, and
        // its type can no longer be changed here.
        if (stay.inType == itLongStay) {
            SEdt_DayTerm->setValue(LongStayNights(stay.inTime, room.STime));
            SEdt_DayTerm->setEnabled(true);
            for (QAbstractButton* b : rg_InType->buttons()) b->setEnabled(false);
        }
        SEdt_Cost->setValue(stay.inMoney);
        // Matches the number before "=". Member 0 stands for no customer, and text that is no
        // number also converts to 0, so 0 must not select a row.
        for (int i = 0; i < CustomerNames.size(); ++i)
            if (CustomerNames[i].section(u'=', 0, 0).toInt() == stay.member && stay.member != 0) cbox_Member->setCurrentIndex(i);
        edt_Memo->setText(stay.memo);
    } else {
        SEdt_Cost->setValue(SettlementPrice(room, itDayUse, 1));
    }

    // Connected only now, so that setting the nights of a loaded stay does not replace its stored
    // price.
    connect(rg_InType, &QButtonGroup::idClicked, this, &TForm_Amount::rg_InTypeClick);
    connect(SEdt_DayTerm, &QSpinBox::valueChanged, this, &TForm_Amount::SEdt_DayTermChange);
    connect(btn_Save, &QPushButton::clicked, this, &TForm_Amount::btn_SaveClick);
    connect(btn_Close, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm_Amount::rg_InTypeClick(int inType) {
    SEdt_DayTerm->setEnabled(inType == itLongStay);
    if (inType == itLongStay) {
        // Without the block, the change to 2 nights would work out the price once in
        // SEdt_DayTermChange and again below.
        QSignalBlocker block(SEdt_DayTerm);
        SEdt_DayTerm->setValue(2);
    }
    SEdt_Cost->setValue(SettlementPrice(room_, inType, SEdt_DayTerm->value()));
}

// The type can be fixed here because the spin is enabled only for a long stay.
void TForm_Amount::SEdt_DayTermChange(int nights) { SEdt_Cost->setValue(SettlementPrice(room_, itLongStay, nights)); }

void TForm_Amount::btn_SaveClick() {
    const int pos = cbox_Member->currentIndex();
    // Combo rows follow CustomerNames, so the row leads back to the entry and its number: "7=abc"
    // gives 7. No selection gives 0.
    const int member = pos >= 0 && pos < CustomerNames.size() ? CustomerNames[pos].section(u'=', 0, 0).toInt() : 0;
    const QString memo = edt_Memo->text();
    // Checked before anything is written; a memo that does not fit leaves the dialog as it is.
    if (!TypedTextsFit({{QStringLiteral("메모"), memo, StayMemoBytes, edt_Memo}})) return;
    // A failed settlement is rolled back whole and the room read back, so the
    // dialog stays open and "저장" may simply be pressed again.
    bool saved = false;
    // saved starts as false, so an error that cuts ApplySettlement short counts as a failed save.
    ShowingRecordErrors([&] {
        saved = room_.ApplySettlement(eSeq_, rg_InType->checkedId(), SEdt_DayTerm->value(), SEdt_Cost->value(),
                                      rg_CashType->checkedId(), member, memo);
    });
    // A room without a guard, or with one that did not refuse, gets the general message and leaves
    // the dialog open.
    if (!saved) {
        // The room changed while the dialog was up: the operator was told, and
        // the dialog's values belong to a room that is no more.
        if (const RoomGuard* g = RoomGuard::of(room_); g && g->refused()) {
            reject();
            return;
        }
        ShowInfo(QStringLiteral("정산 내용을 저장하지 못했습니다. 데이터베이스 연결을 확인해 주십시오."));
        return;
    }
    accept();
}
