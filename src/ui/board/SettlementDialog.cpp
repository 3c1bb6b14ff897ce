/*
 * Builds a form for one room's stay, fills it from the open stay or with a proposed price, and
 * hands the entered values to the room. Choosing an in-type or changing the nights replaces the
 * amount with the result of settlementPrice(), so an amount typed by hand lasts only if it is
 * typed after them. Saving checks the memo first, then calls applySettlement(); the dialog closes
 * on success or when the room was refused, and stays open on other failures. Callers must check
 * ready(), because a failed read does not stop the constructor.
 */
#include "ui/board/SettlementDialog.h"
#include "core/rooms/RecordErrors.h"
#include "ui/common/CustomerPicker.h"
#include "ui/common/TypedText.h"
#include "core/rooms/Room.h"
#include "core/rooms/RoomGuard.h"
#include "core/rooms/StayMoney.h"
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
QButtonGroup* choices(QWidget* parent, QFormLayout* form, const QString& label, const QStringList& names) {
    auto* group = new QButtonGroup(parent);
    auto* row = new QWidget(parent);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < names.size(); ++i) {
        auto* b = new QRadioButton(names[i], row);
        // Ids start at 1 because they double as the stored codes: the second name gets id 2, and
        // saveEntry() casts the checked id straight to the enum.
        group->addButton(b, i + 1);
        h->addWidget(b);
    }
    // The first choice is preselected so that checkedId() never yields -1; names must therefore
    // not be empty.
    group->button(1)->setChecked(true);
    form->addRow(label, row);
    return group;
}
}

SettlementDialog::SettlementDialog(Room& room, int eSeq, QWidget* parent) : QDialog(parent), room_(room), eSeq_(eSeq) {
    setWindowTitle(QStringLiteral("정산"));
    auto* form = new QFormLayout(this);
    roomNumberLabel = new QLabel(room.roomNumber + QStringLiteral(" 호"), this);
    form->addRow(QStringLiteral("객실번호"), roomNumberLabel);
    inTypeGroup = choices(this, form, QStringLiteral("입실형식"), {QStringLiteral("대실"), QStringLiteral("숙박"), QStringLiteral("장기")});
    nightsSpin = new QSpinBox(this);
    nightsSpin->setRange(1, 365);
    nightsSpin->setEnabled(false);
    form->addRow(QStringLiteral("숙박기간"), nightsSpin);
    amountSpin = new QSpinBox(this);
    amountSpin->setRange(0, MaxDialogAmount);
    amountSpin->setSingleStep(1000);
    amountSpin->setGroupSeparatorShown(true);
    form->addRow(QStringLiteral("객실요금"), amountSpin);
    paymentGroup = choices(this, form, QStringLiteral("입금형식"), {QStringLiteral("선불"), QStringLiteral("후불"), QStringLiteral("카드")});
    customerCombo = customerPicker_ = new CustomerPicker(room.roomList->lookups().customers, this);
    form->addRow(QStringLiteral("고객정보"), customerCombo);
    memoEdit = new QLineEdit(this);
    form->addRow(QStringLiteral("메모"), memoEdit);
    saveButton = new QPushButton(QStringLiteral("저장"), this);
    saveButton->setDefault(true);
    closeButton = new QPushButton(QStringLiteral("닫기"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(saveButton);
    buttons->addWidget(closeButton);
    form->addRow(buttons);

    StayForSettlement stay;
    try {
        if (eSeq != 0) stay = loadStayForSettlement(*room.roomList, eSeq);
        // Reached for a new stay or after a successful read; an exception skips it, leaves ready_
        // false and the stay at its defaults.
        ready_ = true;
    } catch (const DbError& e) {
        // Settling on guessed values could overwrite the stay: the dialog does not open.
        showInfo(QStringLiteral("입실 정보를 읽지 못했습니다. 데이터베이스 연결을 확인해 주십시오.\n") + e.text);
    }
    if (eSeq != 0) {
        // button() gives null for a code without a button, and the first choice then stays
        // checked.
        if (QAbstractButton* b = inTypeGroup->button(storedCode(stay.inType))) b->setChecked(true);
        if (QAbstractButton* b = paymentGroup->button(storedCode(stay.cashType))) b->setChecked(true);
        if (stay.inType == StayType::LongStay) {
            // The nights go in before the amount and before the signals are connected, so the
            // stored price is not replaced by a calculated one.
            nightsSpin->setValue(longStayNights(stay.inTime, room.statusTime));
            nightsSpin->setEnabled(true);
            for (QAbstractButton* b : inTypeGroup->buttons()) b->setEnabled(false);
        }
        amountSpin->setValue(stay.inMoney);
        if (const int i = customerPicker_->indexOf(stay.member); i >= 0) customerPicker_->setCurrentIndex(i);
        memoEdit->setText(stay.memo);
    } else {
        // Matches the preselected first in-type and the lowest number of nights.
        amountSpin->setValue(settlementPrice(room, StayType::DayUse, 1));
    }

    // Connected only now, since setValue() above would otherwise run nightsChanged(). idClicked
    // reports the operator's clicks, not setChecked() calls.
    connect(inTypeGroup, &QButtonGroup::idClicked, this, &SettlementDialog::inTypeChosen);
    connect(nightsSpin, &QSpinBox::valueChanged, this, &SettlementDialog::nightsChanged);
    connect(saveButton, &QPushButton::clicked, this, &SettlementDialog::saveEntry);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

void SettlementDialog::inTypeChosen(int id) {
    // The buttons' ids are the in-types' stored numbers.
    const StayType inType = StayType(id);
    nightsSpin->setEnabled(inType == StayType::LongStay);
    if (inType == StayType::LongStay) {
        // Without the blocker, a change to 2 would run nightsChanged() and work out the price once
        // here and again below.
        QSignalBlocker block(nightsSpin);
        nightsSpin->setValue(2);
    }
    amountSpin->setValue(settlementPrice(room_, inType, nightsSpin->value()));
}

void SettlementDialog::nightsChanged(int nights) { amountSpin->setValue(settlementPrice(room_, StayType::LongStay, nights)); }

void SettlementDialog::saveEntry() {
    const int member = customerPicker_->seqAt(customerPicker_->currentIndex());
    const QString memo = memoEdit->text();
    // A memo that does not fit ends the save before the room is touched, and the dialog stays
    // open.
    if (!typedTextsFit({{QStringLiteral("메모"), memo, StayMemoBytes, memoEdit}})) return;
    // A failed settlement is rolled back whole and the room read back, so the
    // dialog stays open and "저장" may simply be pressed again.
    bool saved = false;
    showingRecordErrors([&] {
        saved = room_.applySettlement(eSeq_, StayType(inTypeGroup->checkedId()), nightsSpin->value(), amountSpin->value(),
                                      PaymentType(paymentGroup->checkedId()), member, memo);
    });
    if (!saved) {
        // The room changed while the dialog was up: the operator was told, and
        // the dialog's values belong to a room that is no more.
        if (const RoomGuard* g = RoomGuard::of(room_); g && g->refused()) {
            // Closes with the rejected result, so a caller using exec() does not take this for a
            // saved settlement.
            reject();
            return;
        }
        showInfo(QStringLiteral("정산 내용을 저장하지 못했습니다. 데이터베이스 연결을 확인해 주십시오."));
        return;
    }
    accept();
}
