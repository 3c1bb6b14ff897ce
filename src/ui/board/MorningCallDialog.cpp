/*
 * Sets or removes the morning call of one room. The constructor fills the day and time fields from
 * the room's present state and connects the buttons, after which saveEntry and clearMorningCall do
 * the work. Both write through storeMorningCall; a successful write is announced and accepts the
 * dialog, and a failed one is passed to refused(), which either closes the dialog or tells the
 * failure and leaves it open.
 */
#include "ui/board/MorningCallDialog.h"
#include "ui/common/EntryHelpers.h"
#include "core/base/MessageBoxes.h"
#include "core/rooms/MorningCall.h"
#include "core/rooms/RoomGuard.h"
#include "core/rooms/Room.h"
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

MorningCallDialog::MorningCallDialog(Room& room, QWidget* owner) : QDialog(owner), room_(room) {
    setWindowTitle(QStringLiteral("모닝콜"));
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QGridLayout;
    roomNumberLabel = new QLabel(room.roomNumber, this);
    roomNumberLabel->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px;"));
    dayEdit = makeDayPicker(this);
    timePicker = new QTimeEdit(this);
    timePicker->setDisplayFormat(QStringLiteral("H:mm"));
    fields->addWidget(new QLabel(QStringLiteral("객실번호"), this), 0, 0);
    fields->addWidget(roomNumberLabel, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("날짜"), this), 1, 0);
    fields->addWidget(dayEdit, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("시간"), this), 2, 0);
    fields->addWidget(timePicker, 2, 1);
    layout->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    saveButton = new QPushButton(QStringLiteral("저장"), this);
    saveButton->setDefault(true);
    clearCallButton = new QPushButton(QStringLiteral("모닝콜해제"), this);
    closeButton = new QPushButton(QStringLiteral("닫기"), this);
    for (QPushButton* b : {saveButton, clearCallButton, closeButton}) buttons->addWidget(b);
    layout->addLayout(buttons);

    // The fields start from the room's state at this moment. Removal is offered only if a call was
    // set then, and the button is not updated later.
    const MorningCallChoice start = morningCallOf(room, Clock::now());
    dayEdit->setDate(start.date);
    timePicker->setTime(start.time);
    clearCallButton->setEnabled(start.isSet);

    connect(saveButton, &QPushButton::clicked, this, &MorningCallDialog::saveEntry);
    connect(clearCallButton, &QPushButton::clicked, this, &MorningCallDialog::clearMorningCall);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

MorningCallDialog::~MorningCallDialog() = default;

// Called only after storeMorningCall returned false. If the room has no guard, or its guard has
// not refused, the failure text is shown and the dialog stays open.
void MorningCallDialog::refused() {
    // A room that changed under the dialog was told already: the dialog closes.
    if (const RoomGuard* g = RoomGuard::of(room_); g && g->refused()) {
        reject();
        return;
    }
    showInfo(morningCallFailedText());
}

// A refused write is told and leaves the dialog open: the operator may try
// again or close it, and the room keeps the call it had.
void MorningCallDialog::saveEntry() {
    DateTime at = morningCallAt(dayEdit->date(), timePicker->time());
    // The same reading of the clock is used for the check and for the question, so both judge the
    // chosen time alike.
    const DateTime now = Clock::now();
    if (const std::optional<DateTime> next = morningCallNextTime(at, now)) {
        // Cancel leaves the dialog open to pick another time.
        if (!askConfirm(morningCallPastQuestion(at, *next, now))) return;
        at = *next;
        // Keeps the day field in line with the time about to be stored, which matters if the store
        // is refused and the dialog stays open.
        dayEdit->setDate(at.date());
    }
    if (!storeMorningCall(room_, at)) {
        refused();
        return;
    }
    showInfo(morningCallSavedText());
    accept();
}

void MorningCallDialog::clearMorningCall() {
    // A default-constructed time means no call, so removing is a store like any other.
    if (!storeMorningCall(room_, DateTime())) {
        refused();
        return;
    }
    showInfo(morningCallClearedText());
    accept();
}
