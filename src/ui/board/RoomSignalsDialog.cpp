/*
 * Shows what happened in one room during one business day, as a grid above a day picker. The
 * constructor sets up the widgets and then requests today from the base window; the base supplies
 * a day to fillDay, which reads the events into history_ and fills the grid from there. Only the
 * room's index is kept, while the room list is held by reference and must outlive the window.
 */
#include "ui/board/RoomSignalsDialog.h"
#include "ui/common/EntryHelpers.h"
#include "core/base/MessageBoxes.h"
#include "core/db/Database.h"
#include "core/reports/DailyStays.h"
#include "core/reports/RoomNumbers.h"
#include "core/rooms/Room.h"
#include "core/rooms/RoomList.h"
#include "ui/reports/SignalGrid.h"
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

RoomSignalsDialog::RoomSignalsDialog(QWidget* owner, RoomList& list, const Room& room)
    : DayReportWindow(owner, BusinessDays(list)), list_(list), rIndex_(room.roomIndex) {
    setWindowTitle(QStringLiteral("\\"));
    auto* layout = new QVBoxLayout(this);
    signalTable = makeSignalGrid(this, roomSignalHeads(), roomSignalWidths(), 20);
    signalTable->setObjectName(QStringLiteral("signalTable"));
    layout->addWidget(signalTable, 1);
    auto* bottom = new QHBoxLayout;
    dayEdit = dayPicker();
    closeButton = new QPushButton(QStringLiteral("닫기"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    bottom->addWidget(new QLabel(QStringLiteral("기준날짜"), this));
    bottom->addWidget(dayEdit);
    bottom->addStretch(1);
    bottom->addWidget(closeButton);
    layout->addLayout(bottom);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    // Window width is the sum of the column widths plus 40 pixels.
    int width = 40;
    for (int w : roomSignalWidths()) width += w;
    resize(width, 480);
    // Must follow the setup above: a fill triggered here uses signalTable.
    showToday();
}

RoomSignalsDialog::~RoomSignalsDialog() = default;

// fills_ goes up before the read, so an attempt that fails counts too.
void RoomSignalsDialog::fillDay(const DailyStayQuery& day) {
    ++fills_;
    const SignalQuery q{day.start, day.end, rIndex_, false, false, day.withHidden};
    try {
        history_ = listRoomSignals(list_.db(), roomNumbersOf(list_), q, Clock::now());
    } catch (const DbError& e) {
        logSilentFailure(signalHistorySql(q), e);
        // After a failed read the history is emptied but keeps the requested period, so rows of an
        // earlier day cannot remain in the grid below, which is refilled either way.
        history_ = SignalHistory{q.start, q.end, {}, {}};
        showInfo(readFailedText(e.text));
        setReadFailed(true);
    }
    fillSignalGrid(signalTable, history_);
}
