/*
 * Lists the events of one room for one business day in a grid with a day picker below it. The
 * constructor builds the widgets and asks the base window for today; the base hands a day to
 * fillDay, which queries the database into history_ and then draws the grid from it. The room is
 * remembered by its index, not by reference.
 */
#include "ui/board/FormRoomSignal.h"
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

TForm_RoomSignal::TForm_RoomSignal(QWidget* owner, TRoomList& list, const TRoom& room)
    : DayReportWindow(owner, BusinessDays(list)), list_(list), rIndex_(room.RIndex) {
    setWindowTitle(QStringLiteral("\\"));
    auto* layout = new QVBoxLayout(this);
    SGrid2 = MakeSignalGrid(this, RoomSignalHeads(), RoomSignalWidths(), 20);
    SGrid2->setObjectName(QStringLiteral("signalTable"));
    layout->addWidget(SGrid2, 1);
    auto* bottom = new QHBoxLayout;
    DP = dayPicker();
    btn_Close = new QPushButton(QStringLiteral("닫기"), this);
    btn_Close->setObjectName(QStringLiteral("closeButton"));
    bottom->addWidget(new QLabel(QStringLiteral("기준날짜"), this));
    bottom->addWidget(DP);
    bottom->addStretch(1);
    bottom->addWidget(btn_Close);
    layout->addLayout(bottom);
    connect(btn_Close, &QPushButton::clicked, this, &QDialog::reject);

    // The window is made as wide as all columns together plus 40 pixels.
    int width = 40;
    for (int w : RoomSignalWidths()) width += w;
    resize(width, 480);
    // Stays last, because a fill started from here writes into SGrid2, which must exist by then.
    showToday();
}

TForm_RoomSignal::~TForm_RoomSignal() = default;

// Counts the attempt before reading, so failed reads are included in fills_.
void TForm_RoomSignal::fillDay(const DailyStayQuery& day) {
    ++fills_;
    const SignalQuery q{day.start, day.end, rIndex_, false, false, day.withHidden};
    try {
        history_ = ListRoomSignals(list_.db(), RoomNumbersOf(list_), q, Clock::now());
    } catch (const DbError& e) {
        LogSilentFailure(SignalHistorySql(q), e);
        // An empty history for the same period replaces the old one; otherwise the previous day's
        // rows would stay in the grid under the new date. The grid is filled on both paths.
        history_ = SignalHistory{q.start, q.end, {}, {}};
        ShowInfo(ReadFailedText(e.text));
        setReadFailed(true);
    }
    FillSignalGrid(SGrid2, history_);
}
