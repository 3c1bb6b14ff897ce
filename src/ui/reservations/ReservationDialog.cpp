/*
 * Takes the details of one room's booking, new or stored, and passes them to the Reservations
 * functions. The constructor lays out the fields and then either calls loadExisting or sets the
 * price of one night; the handlers keep the phone and the price in step with later input. A
 * CustomerPicker supplies the customers, and chosenIndex_ remembers which of its entries was
 * picked, so that saveEntry can tell a known customer from a typed name. runReserveDialog creates
 * the dialog, shows it only if ready() holds, and hands the arrival back.
 */
#include "ui/reservations/ReservationDialog.h"
#include "core/people/Customers.h"
#include "core/reservations/Bookings.h"
#include "core/base/MessageBoxes.h"
#include "core/rooms/Room.h"
#include "core/rooms/RoomList.h"
#include "ui/common/EntryHelpers.h"
#include "ui/common/CustomerPicker.h"
#include "ui/common/TypedText.h"
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>

namespace {
// The spin box holds its value within these limits, so saveEntry needs no amount check of its own.
QSpinBox* amountBox(QWidget* parent) {
    auto* s = new QSpinBox(parent);
    s->setRange(0, Reservations::MaxAmount);
    s->setSingleStep(Reservations::AmountStep);
    s->setGroupSeparatorShown(true);
    return s;
}
}

ReservationDialog::ReservationDialog(QWidget* owner, Room& room, DateTime date, int mode)
    : QDialog(owner), room_(room), mode_(mode) {
    setWindowTitle(QStringLiteral("객실 예약"));
    setMinimumWidth(280);
    auto* form = new QFormLayout(this);
    roomNumberLabel = new QLabel(room.roomNumber, this);
    form->addRow(QStringLiteral("객실번호"), roomNumberLabel);
    dayEdit = makeDayPicker(this);
    dayEdit->setDate(date.date());
    form->addRow(QStringLiteral("예약날짜"), dayEdit);
    // 18:00 is the starting time for a new booking; the time part of the date argument is not
    // used.
    timePicker = new QTimeEdit(QTime(18, 0), this);
    timePicker->setDisplayFormat(QStringLiteral("H:mm"));
    form->addRow(QStringLiteral("예약시간"), timePicker);
    nightsSpin = new QSpinBox(this);
    nightsSpin->setRange(1, Reservations::MaxNights);
    form->addRow(QStringLiteral("숙박기간"), nightsSpin);
    // Two pointers to one widget: customerCombo serves the ordinary combo box calls,
    // customerPicker_ the lookups between entry and customer.
    customerCombo = customerPicker_ = new CustomerPicker(room.roomList->lookups().customers, this);
    customerCombo->setEditable(true);
    // Without this the box's built-in completer would extend a typed name to that of a listed
    // customer.
    customerCombo->setCompleter(nullptr);
    // Keeps typed text out of the list, so that entry positions go on matching the picker's
    // records.
    customerCombo->setInsertPolicy(QComboBox::NoInsert);
    // Starts with no entry selected, as chosenIndex_ has to agree with what the box shows.
    customerCombo->setCurrentIndex(-1);
    form->addRow(QStringLiteral("고객정보"), customerCombo);
    phoneEdit = new QLineEdit(this);
    form->addRow(QStringLiteral("연락처"), phoneEdit);
    amountSpin = amountBox(this);
    form->addRow(QStringLiteral("객실요금"), amountSpin);
    depositSpin = amountBox(this);
    form->addRow(QStringLiteral("선금"), depositSpin);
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

    // Both branches run before the signals are connected, so filling the fields does not set off
    // the handlers.
    if (mode == Existing) {
        loadExisting(date.date());
    } else {
        amountSpin->setValue(Reservations::stayCost(room.overnightWeekdayRate, 1));
        dayEdit->setEnabled(mode != NewForDay);
    }

    // Reacts to the operator's pick alone; a selection made by code does not send activated.
    connect(customerCombo, &QComboBox::activated, this, &ReservationDialog::customerChosen);
    // Typing makes the box a new customer's name, whatever was picked before.
    connect(customerCombo->lineEdit(), &QLineEdit::textEdited, this, [this] { chosenIndex_ = -1; });
    connect(nightsSpin, &QSpinBox::valueChanged, this, &ReservationDialog::nightsChanged);
    connect(saveButton, &QPushButton::clicked, this, &ReservationDialog::saveEntry);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Finds the booking by room and day, not by its number, so any day the booking covers can open it.
// When the read fails or finds nothing, the operator is told and ready_ turns false.
void ReservationDialog::loadExisting(const QDate& day) {
    std::optional<Reservations::Booking> b;
    try {
        b = Reservations::covering(room_.roomList->db(), room_.roomIndex, day);
    } catch (const DbError& e) {
        showInfo(QStringLiteral("예약 정보를 읽지 못했습니다. 데이터베이스 연결을 확인해 주십시오.\n") + e.text);
        ready_ = false;
        return;
    }
    if (!b) {
        showInfo(QStringLiteral("%1호 %2 예약 정보가 없습니다.").arg(room_.roomNumber, day.toString(QStringLiteral("yyyy-MM-dd"))));
        ready_ = false;
        return;
    }
    // Kept for saveEntry: the number selects the record, and the member is written back unchanged.
    bookingSeq_ = b->seq;
    bookingMember_ = b->member;
    timePicker->setTime(b->arrival);
    // A negative position means that the picker has no entry for this member; the box then stays
    // empty and chosenIndex_ stays at -1.
    if (const int i = customerPicker_->indexOf(b->member); i >= 0) {
        customerCombo->setCurrentIndex(i);
        chosenIndex_ = i;
    }
    phoneEdit->setText(b->tel);
    memoEdit->setText(b->memo);
    amountSpin->setValue(b->cost);
    depositSpin->setValue(b->conCost);
    {
        // Keeps nightsChanged from replacing the stored cost, which may differ from the standard
        // price.
        QSignalBlocker keepCost(nightsSpin);
        nightsSpin->setValue(Reservations::nightsFrom(*b, day));
    }
    // Reservations::update takes none of these values, so a change to them would be lost on
    // saving.
    for (QWidget* w : std::initializer_list<QWidget*>{dayEdit, timePicker, nightsSpin, customerCombo, phoneEdit}) w->setEnabled(false);
}

// Hour and minute alone are used, so the arrival reported to the caller equals the one that was
// booked.
DateTime ReservationDialog::arrival() const {
    return DateTime::fromQDateTime(QDateTime(dayEdit->date(), QTime(timePicker->time().hour(), timePicker->time().minute())));
}

// Returns a customer number only if the text still equals the picked entry. Once a pick has been
// edited, typing the old name back also gives 0, because the edit has reset chosenIndex_.
int ReservationDialog::chosenMember() const {
    if (chosenIndex_ < 0 || customerCombo->currentText() != customerCombo->itemText(chosenIndex_)) return 0;
    return customerPicker_->seqAt(chosenIndex_);
}

// An entry without a record clears the phone, so that the number of an earlier pick does not stay
// beside the new name.
void ReservationDialog::customerChosen(int index) {
    chosenIndex_ = index;
    const CustomerRecord* c = customerPicker_->recordAt(index);
    phoneEdit->setText(c ? c->phone : QString());
}

// Each change of the nights recalculates the whole price and overwrites an amount typed before it.
void ReservationDialog::nightsChanged(int nights) { amountSpin->setValue(Reservations::stayCost(room_.overnightWeekdayRate, nights)); }

void ReservationDialog::saveEntry() {
    // The byte limits are checked before either way of saving, so a text that is too long reaches
    // neither update nor book.
    if (!typedTextsFit({{QStringLiteral("고객정보"), customerCombo->currentText().trimmed(), Customers::NameBytes, customerCombo},
                        {QStringLiteral("연락처"), phoneEdit->text().trimmed(), Customers::telBytes, phoneEdit},
                        {QStringLiteral("메모"), memoEdit->text(), Reservations::MemoBytes, memoEdit}}))
        return;
    if (mode_ == Existing) {
        if (bookingSeq_ == 0) return;
        try {
            // The record may have disappeared since it was loaded; false reports that, while a
            // failed connection arrives as DbError.
            if (!Reservations::update(room_.roomList->db(), bookingSeq_, bookingMember_, amountSpin->value(),
                                      depositSpin->value(), memoEdit->text())) {
                showInfo(QStringLiteral("예약이 이미 취소되어 저장할 수 없습니다."));
                return;
            }
        } catch (const DbError& e) {
            showInfo(QStringLiteral("예약을 저장하지 못했습니다. 데이터베이스 연결을 확인해 주십시오.\n") + e.text);
            return;
        }
        accept();
        return;
    }
    Reservations::NewBooking b;
    b.rIndex = room_.roomIndex;
    b.first = dayEdit->date();
    b.nights = nightsSpin->value();
    b.arrival = QTime(timePicker->time().hour(), timePicker->time().minute());
    b.member = chosenMember();
    // typedName stays unset for a picked customer, whose number identifies them.
    if (b.member == 0) b.typedName = customerCombo->currentText();
    b.tel = phoneEdit->text();
    b.cost = amountSpin->value();
    b.conCost = depositSpin->value();
    b.memo = memoEdit->text();
    const Reservations::BookResult r = Reservations::book(*room_.roomList, b);
    if (r.outcome != Reservations::Outcome::Saved) {
        showInfo(r.message()); // the dialog stays open with its input
        return;
    }
    // Stored before accept(), so the number is there as soon as the dialog reports OK.
    bookingSeq_ = r.seq;
    accept();
}

// arrival is an output only on success; on false the caller finds it unchanged. The dialog lives
// on this stack frame, so its fields can still be read after exec() returns.
bool runReserveDialog(QWidget* owner, Room& room, DateTime date, int mode, DateTime& arrival) {
    ReservationDialog dlg(owner, room, date, mode);
    if (!dlg.ready() || dlg.exec() != QDialog::Accepted) return false;
    arrival = dlg.arrival();
    return true;
}
