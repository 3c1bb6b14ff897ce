/*
 * Builds the booking form, fills it with defaults or from a stored booking, and writes the outcome
 * through the Reservations functions. The constructor creates the fields, presets or loads them,
 * and connects the signals last. Customers are known by their position in CustomerNames;
 * chosenIndex_ holds the picked position, and chosenMember turns it into a customer number when
 * saving. RunReserveDialog is the way in for callers: it asks ready() before showing the dialog
 * and reads the arrival after OK.
 */
#include "ui/reservations/FormReserve.h"
#include "core/people/Customers.h"
#include "core/reservations/Bookings.h"
#include "core/base/MessageBoxes.h"
#include "core/rooms/Room.h"
#include "core/rooms/RoomList.h"
#include "core/settings/RunState.h"
#include "ui/common/EntryHelpers.h"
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
// QSpinBox clamps whatever it is given to this range, so the amounts a save reads lie between 0
// and MaxAmount.
QSpinBox* amountBox(QWidget* parent) {
    auto* s = new QSpinBox(parent);
    s->setRange(0, Reservations::MaxAmount);
    s->setSingleStep(Reservations::AmountStep);
    s->setGroupSeparatorShown(true);
    return s;
}
// Entries have the form number=text, so "17=Kim" gives 17. An index outside the list, such as the
// -1 of an empty choice, or a number that does not parse gives 0, which the callers treat as no
// customer.
int seqAt(const QStringList& lookup, int index) {
    return index >= 0 && index < lookup.size() ? lookup[index].section(u'=', 0, 0).toInt() : 0;
}
// Takes everything after the first equals sign, so the value may contain one itself: "17=a=b"
// gives "a=b".
QString valueAt(const QStringList& lookup, int index) {
    return index >= 0 && index < lookup.size() ? lookup[index].section(u'=', 1) : QString();
}
}

TForm_Reserve::TForm_Reserve(QWidget* owner, TRoom& room, TDateTime date, int mode)
    : QDialog(owner), room_(room), mode_(mode) {
    setWindowTitle(QStringLiteral("객실 예약"));
    setMinimumWidth(280);
    auto* form = new QFormLayout(this);
    Lbl_RNum = new QLabel(room.Num, this);
    form->addRow(QStringLiteral("객실번호"), Lbl_RNum);
    DP = MakeDayPicker(this);
    DP->setDate(date.date());
    form->addRow(QStringLiteral("예약날짜"), DP);
    // The time starts at 18:00 whatever time the date argument carries; for a stored booking
    // loadExisting replaces it.
    TP = new QTimeEdit(QTime(18, 0), this);
    TP->setDisplayFormat(QStringLiteral("H:mm"));
    form->addRow(QStringLiteral("예약시간"), TP);
    SEdt_DayTerm = new QSpinBox(this);
    SEdt_DayTerm->setRange(1, Reservations::MaxNights);
    form->addRow(QStringLiteral("숙박기간"), SEdt_DayTerm);
    cbox_Member = new QComboBox(this);
    cbox_Member->setEditable(true);
    // An editable combo box brings its own completer, which would turn a typed new name into a
    // listed customer's.
    cbox_Member->setCompleter(nullptr);
    // Enter must not add the typed text as an entry: positions in the box have to match those in
    // CustomerNames.
    cbox_Member->setInsertPolicy(QComboBox::NoInsert);
    for (const QString& entry : CustomerNames) cbox_Member->addItem(entry.section(u'=', 1));
    // The first added entry becomes current by itself; -1 empties the box again, in step with
    // chosenIndex_.
    cbox_Member->setCurrentIndex(-1);
    form->addRow(QStringLiteral("고객정보"), cbox_Member);
    edt_Tel = new QLineEdit(this);
    form->addRow(QStringLiteral("연락처"), edt_Tel);
    SEdt_Cost = amountBox(this);
    form->addRow(QStringLiteral("객실요금"), SEdt_Cost);
    SEdt_ConCost = amountBox(this);
    form->addRow(QStringLiteral("선금"), SEdt_ConCost);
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

    if (mode == Existing) {
        loadExisting(date.date());
    } else {
        // The nights box already stands at 1 and its signal is not connected yet, so the price of
        // one night is set by hand.
        SEdt_Cost->setValue(Reservations::StayCost(room.Sleep, 1));
        DP->setEnabled(mode != NewForDay);
    }

    // activated comes only from the operator's pick, not from setCurrentIndex.
    connect(cbox_Member, &QComboBox::activated, this, &TForm_Reserve::cbox_MemberSelect);
    // Typing makes the box a new customer's name, whatever was picked before.
    connect(cbox_Member->lineEdit(), &QLineEdit::textEdited, this, [this] { chosenIndex_ = -1; });
    connect(SEdt_DayTerm, &QSpinBox::valueChanged, this, &TForm_Reserve::SEdt_DayTermChange);
    connect(btn_Save, &QPushButton::clicked, this, &TForm_Reserve::btn_SaveClick);
    connect(btn_Close, &QPushButton::clicked, this, &QDialog::reject);
}

// Either failure is told to the operator here and clears ready_, so the caller needs no message of
// its own.
void TForm_Reserve::loadExisting(const QDate& day) {
    std::optional<Reservations::Booking> b;
    try {
        b = Reservations::Covering(room_.List->db(), room_.RIndex, day);
    } catch (const DbError& e) {
        ShowInfo(QStringLiteral("예약 정보를 읽지 못했습니다. 데이터베이스 연결을 확인해 주십시오.\n") + e.text);
        ready_ = false;
        return;
    }
    if (!b) {
        ShowInfo(QStringLiteral("%1호 %2 예약 정보가 없습니다.").arg(room_.Num, day.toString(QStringLiteral("yyyy-MM-dd"))));
        ready_ = false;
        return;
    }
    // Saving needs both: the number finds the record, and the member goes back as it was read
    // because the customer box is locked.
    bookingSeq_ = b->seq;
    bookingMember_ = b->member;
    TP->setTime(b->arrival);
    // Member 0 is left out because seqAt also gives 0 for an entry without a usable number, which
    // would then match.
    for (int i = 0; i < CustomerNames.size(); ++i)
        if (b->member != 0 && seqAt(CustomerNames, i) == b->member) {
            cbox_Member->setCurrentIndex(i);
            chosenIndex_ = i;
        }
    edt_Tel->setText(b->tel);
    edt_Memo->setText(b->memo);
    SEdt_Cost->setValue(b->cost);
    SEdt_ConCost->setValue(b->conCost);
    {
        // With the signal connected, setting the nights would put the standard price over the
        // stored cost shown above.
        QSignalBlocker keepCost(SEdt_DayTerm);
        SEdt_DayTerm->setValue(Reservations::NightsFrom(*b, day));
    }
    for (QWidget* w : std::initializer_list<QWidget*>{DP, TP, SEdt_DayTerm, cbox_Member, edt_Tel}) w->setEnabled(false);
}

// Built from hour and minute only, the same way as the time that btn_SaveClick books.
TDateTime TForm_Reserve::arrival() const {
    return TDateTime::fromQDateTime(QDateTime(DP->date(), QTime(TP->time().hour(), TP->time().minute())));
}

// A pick counts only while the box still shows that entry's exact text. Picking a customer and
// then changing one letter gives 0, so the changed name is not booked under the picked customer.
int TForm_Reserve::chosenMember() const {
    if (chosenIndex_ < 0 || cbox_Member->currentText() != cbox_Member->itemText(chosenIndex_)) return 0;
    return seqAt(CustomerNames, chosenIndex_);
}

// The phone is read at the name's position, so both lists must keep the same order. A position
// past the end of the phones empties the field.
void TForm_Reserve::cbox_MemberSelect(int index) {
    chosenIndex_ = index;
    edt_Tel->setText(valueAt(CustomerPhones, index));
}

// This replaces a price entered by hand, so a special price has to be typed after the nights.
void TForm_Reserve::SEdt_DayTermChange(int nights) { SEdt_Cost->setValue(Reservations::StayCost(room_.Sleep, nights)); }

void TForm_Reserve::btn_SaveClick() {
    if (!TypedTextsFit({{QStringLiteral("고객정보"), cbox_Member->currentText().trimmed(), Customers::NameBytes, cbox_Member},
                        {QStringLiteral("연락처"), edt_Tel->text().trimmed(), Customers::TelBytes, edt_Tel},
                        {QStringLiteral("메모"), edt_Memo->text(), Reservations::MemoBytes, edt_Memo}}))
        return;
    if (mode_ == Existing) {
        // 0 means that no booking was loaded, so there is no record to update.
        if (bookingSeq_ == 0) return;
        try {
            // False is taken to mean that the booking is gone; the dialog then stays open, as it
            // does after a database error.
            if (!Reservations::Update(room_.List->db(), bookingSeq_, bookingMember_, SEdt_Cost->value(),
                                      SEdt_ConCost->value(), edt_Memo->text())) {
                ShowInfo(QStringLiteral("예약이 이미 취소되어 저장할 수 없습니다."));
                return;
            }
        } catch (const DbError& e) {
            ShowInfo(QStringLiteral("예약을 저장하지 못했습니다. 데이터베이스 연결을 확인해 주십시오.\n") + e.text);
            return;
        }
        accept();
        return;
    }
    Reservations::NewBooking b;
    b.rIndex = room_.RIndex;
    b.first = DP->date();
    b.nights = SEdt_DayTerm->value();
    b.arrival = QTime(TP->time().hour(), TP->time().minute());
    b.member = chosenMember();
    // The name is passed only without a picked customer, so a booking carries either a customer
    // number or a typed name.
    if (b.member == 0) b.typedName = cbox_Member->currentText();
    b.tel = edt_Tel->text();
    b.cost = SEdt_Cost->value();
    b.conCost = SEdt_ConCost->value();
    b.memo = edt_Memo->text();
    const Reservations::BookResult r = Reservations::Book(*room_.List, b);
    if (r.outcome != Reservations::Outcome::Saved) {
        ShowInfo(r.message()); // the dialog stays open with its input
        return;
    }
    // Lets bookingSeq() name the new booking after the dialog has closed.
    bookingSeq_ = r.seq;
    accept();
}

// The caller's arrival is written only when the result is true; after a failed load or a closed
// dialog it keeps its old value.
bool RunReserveDialog(QWidget* owner, TRoom& room, TDateTime date, int mode, TDateTime& arrival) {
    TForm_Reserve dlg(owner, room, date, mode);
    if (!dlg.ready() || dlg.exec() != QDialog::Accepted) return false;
    arrival = dlg.arrival();
    return true;
}
