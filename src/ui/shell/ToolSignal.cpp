/*
 * Keeps one trace window that lists the lines emitted by the SignalLink. Open creates and connects
 * it the first time and afterwards only brings it forward; closing deletes it, and the destructor
 * resets Tool_Signal so that Open can make a new one. AddLine fills and trims the list, and the
 * check box both stops the trimming and is saved as a setting.
 */
#include "ui/shell/ToolSignal.h"
#include "core/signal/SignalLink.h"
#include "core/base/BusinessDay.h"
#include "core/rooms/RoomList.h"
#include <QCheckBox>
#include <QListWidget>
#include <QVBoxLayout>

TTool_Signal* Tool_Signal = nullptr;

TTool_Signal* TTool_Signal::Open(TRoomList& rooms, SignalLink& link, QWidget* owner) {
    if (!Tool_Signal) {
        Tool_Signal = new TTool_Signal(rooms, owner);
        // Connected only on creation, so repeated calls to Open do not make each line appear
        // twice.
        connect(&link, &SignalLink::traceLine, Tool_Signal, &TTool_Signal::AddLine);
    }
    Tool_Signal->show();
    Tool_Signal->raise();
    return Tool_Signal;
}

TTool_Signal::TTool_Signal(TRoomList& rooms, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint), rooms_(rooms) {
    // Without this a closed window would stay in memory and Tool_Signal would go on pointing to
    // it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("신호목록"));
    resize(200, 400);

    lbox_Signal = new QListWidget(this);
    chk_SignalSend = new QCheckBox(QStringLiteral("내용을 인터넷으로 전송"), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(lbox_Signal, 1);
    layout->addWidget(chk_SignalSend);

    signalSend_ = IsFlagOn(rooms_.Global->SignalSend);
    chk_SignalSend->setChecked(signalSend_);
    connect(chk_SignalSend, &QCheckBox::clicked, this, &TTool_Signal::chk_SignalSendClick);
}

TTool_Signal::~TTool_Signal() {
    // Compares first, so that destroying a separately constructed window leaves the pointer alone.
    if (Tool_Signal == this) Tool_Signal = nullptr;
}

void TTool_Signal::AddLine(const QString& text) {
    // Trimming follows the selected line, which is the last one unless the
    // installer has picked another to read it.
    if (!chk_SignalSend->isChecked() && lbox_Signal->currentRow() > 500) delete lbox_Signal->takeItem(0);
    lbox_Signal->addItem(text);
    // Moves the current row to the new line, which is the row the next trimming test reads.
    lbox_Signal->setCurrentRow(lbox_Signal->count() - 1);
}

void TTool_Signal::chk_SignalSendClick() {
    const bool on = chk_SignalSend->isChecked();
    // Skips the write when the box agrees with the state last loaded or stored.
    if (on == signalSend_) return;
    signalSend_ = on;
    rooms_.SetSetting(QStringLiteral("SignalSend"), QString::number(FlagValue(on)));
    // The record follows the row, so that a window opened later shows the new state.
    rooms_.Global->SignalSend = FlagValue(on);
}
