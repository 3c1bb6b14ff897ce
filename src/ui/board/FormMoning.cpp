/*
 * Sets or removes one room's morning call through a small modal form. The constructor presets the
 * day and time fields from the room's current state, and the two action buttons then lead to
 * btn_SaveClick and btn_MCancelClick. Both end in StoreMorningCall: success is announced and
 * accepts the dialog, while failure goes to refused(), which decides whether the dialog stays
 * open.
 */
#include "ui/board/FormMoning.h"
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

TForm_Moning::TForm_Moning(TRoom& room, QWidget* owner) : QDialog(owner), room_(room) {
    setWindowTitle(QStringLiteral("모닝콜"));
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QGridLayout;
    Lbl_RNum = new QLabel(room.Num, this);
    Lbl_RNum->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px;"));
    DP = MakeDayPicker(this);
    TP = new QTimeEdit(this);
    TP->setDisplayFormat(QStringLiteral("H:mm"));
    fields->addWidget(new QLabel(QStringLiteral("객실번호"), this), 0, 0);
    fields->addWidget(Lbl_RNum, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("날짜"), this), 1, 0);
    fields->addWidget(DP, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("시간"), this), 2, 0);
    fields->addWidget(TP, 2, 1);
    layout->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    btn_Save = new QPushButton(QStringLiteral("저장"), this);
    btn_Save->setDefault(true);
    btn_MCancel = new QPushButton(QStringLiteral("모닝콜해제"), this);
    btn_Close = new QPushButton(QStringLiteral("닫기"), this);
    for (QPushButton* b : {btn_Save, btn_MCancel, btn_Close}) buttons->addWidget(b);
    layout->addLayout(buttons);

    // The remove button is enabled only if the room had a call when the dialog opened; it is not
    // updated afterwards.
    const MorningCallChoice start = MorningCallOf(room, Clock::now());
    DP->setDate(start.date);
    TP->setTime(start.time);
    btn_MCancel->setEnabled(start.isSet);

    connect(btn_Save, &QPushButton::clicked, this, &TForm_Moning::btn_SaveClick);
    connect(btn_MCancel, &QPushButton::clicked, this, &TForm_Moning::btn_MCancelClick);
    connect(btn_Close, &QPushButton::clicked, this, &QDialog::reject);
}

TForm_Moning::~TForm_Moning() = default;

// Runs after StoreMorningCall returned false. Without a guard on the room, or with one that has
// not refused, the failure is told here and the dialog stays open.
void TForm_Moning::refused() {
    // A room that changed under the dialog was told already: the dialog closes.
    if (const RoomGuard* g = RoomGuard::of(room_); g && g->refused()) {
        reject();
        return;
    }
    ShowInfo(MorningCallFailedText());
}

// A refused write is told and leaves the dialog open: the operator may try
// again or close it, and the room keeps the call it had.
void TForm_Moning::btn_SaveClick() {
    TDateTime at = MorningCallAt(DP->date(), TP->time());
    // One clock reading serves both the check and the question, so they cannot disagree about what
    // is past.
    const TDateTime now = Clock::now();
    if (const std::optional<TDateTime> next = MorningCallNextTime(at, now)) {
        // Cancel leaves the dialog open to pick another time.
        if (!AskConfirm(MorningCallPastQuestion(at, *next, now))) return;
        at = *next;
        // Only the day field is moved to the agreed time, so if the store is then refused the open
        // dialog shows the day that was tried.
        DP->setDate(at.date());
    }
    if (!StoreMorningCall(room_, at)) {
        refused();
        return;
    }
    ShowInfo(MorningCallSavedText());
    accept();
}

void TForm_Moning::btn_MCancelClick() {
    // A default-constructed time stands for no call, so removal takes the same store path as
    // saving.
    if (!StoreMorningCall(room_, TDateTime())) {
        refused();
        return;
    }
    ShowInfo(MorningCallClearedText());
    accept();
}
