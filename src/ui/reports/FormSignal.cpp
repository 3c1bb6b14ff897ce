/*
 * Lists the room events of one business day, for one room or all, with a summary of counts and
 * shares. query() collects the state of the day picker, the room choice and the two check boxes.
 * fillDay() runs that query and keeps the result in history_, from which the table, the summary
 * and the printout are all made. A new room or a click on a check box fills again, so what is
 * printed matches the last fill.
 */
#include "ui/reports/FormSignal.h"
#include "ui/common/EntryHelpers.h"
#include "core/base/MessageBoxes.h"
#include "core/db/Database.h"
#include "core/reports/DailyStays.h"
#include "core/reports/RoomNumbers.h"
#include "core/rooms/RoomList.h"
#include "platform/PrintDayInOut.h"
#include "ui/reports/ReportGrid.h"
#include "ui/reports/SignalGrid.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// The summary: counts in row 1, shares in row 2, titles around them.
QTableWidget* makeSummary(QWidget* parent) {
    auto* grid = new QTableWidget(3, 4, parent);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QVector<int> widths = SignalSummaryWidths();
    int width = 2;
    for (int c = 0; c < widths.size(); ++c) {
        grid->setColumnWidth(c, widths[c]);
        width += widths[c];
    }
    // Fits the table exactly, as it cannot scroll: 3 rows of 20 plus 2 make 62 pixels in height.
    grid->setFixedSize(width, 3 * 20 + 2);
    const QStringList heads = SignalCountHeads(), rowHeads = SignalSummaryRowHeads();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            // The corner stays empty, so both title lists are shifted by one: column 1 shows
            // heads[0] and row 2 shows rowHeads[1].
            auto* item = new QTableWidgetItem(r == 0 && c > 0 ? heads[c - 1] : c == 0 && r > 0 ? rowHeads[r - 1] : QString());
            item->setTextAlignment(Qt::AlignCenter);
            if (r == 0 || c == 0) item->setBackground(grid->palette().button());
            // Each cell gets its item here, because showSummary() writes into them without a null
            // check.
            grid->setItem(r, c, item);
        }
    return grid;
}
}

TForm_Signal::TForm_Signal(QWidget* owner, TRoomList& list) : DayReportWindow(owner, BusinessDays(list)), list_(list) {
    setWindowTitle(QStringLiteral("전체객실 신호내역"));
    auto* layout = new QVBoxLayout(this);
    SGrid = MakeSignalGrid(this, SignalHeads(), SignalWidths(), 19);
    SGrid->setObjectName(QStringLiteral("signalTable"));
    layout->addWidget(SGrid, 1);

    auto* bottom = new QGridLayout;
    DP = dayPicker();
    cbox_Num = new QComboBox(this);
    cbox_Num->setObjectName(QStringLiteral("roomChoice"));
    // Takes index 0, so that the room numbers start at 1 and the index can go into the query
    // unchanged.
    cbox_Num->addItem(QStringLiteral("전체객실"));
    cbox_Num->addItems(RoomNumbersOf(list_)); // entry k is the room with RIndex k
    bottom->addWidget(new QLabel(QStringLiteral("기준날짜"), this), 0, 0);
    bottom->addWidget(DP, 0, 1);
    bottom->addWidget(new QLabel(QStringLiteral("객실선택"), this), 1, 0);
    bottom->addWidget(cbox_Num, 1, 1);
    SGrid2 = makeSummary(this);
    SGrid2->setObjectName(QStringLiteral("signalSummaryTable"));
    bottom->addWidget(SGrid2, 0, 2, 2, 1);
    chk_Room = new QCheckBox(QStringLiteral("입실별 정렬"), this);
    chk_Door = new QCheckBox(QStringLiteral("도어정보 제거"), this);
    chk_Room->setObjectName(QStringLiteral("byStayCheck"));
    chk_Door->setObjectName(QStringLiteral("withoutDoorCheck"));
    bottom->addWidget(chk_Room, 0, 3);
    bottom->addWidget(chk_Door, 1, 3);
    RzBitBtn1 = new QPushButton(QStringLiteral("인쇄"), this);
    btn_Close = new QPushButton(QStringLiteral("닫기"), this);
    RzBitBtn1->setObjectName(QStringLiteral("printButton"));
    btn_Close->setObjectName(QStringLiteral("closeButton"));
    bottom->addWidget(RzBitBtn1, 0, 4);
    bottom->addWidget(btn_Close, 1, 4);
    bottom->setColumnStretch(3, 1);
    layout->addLayout(bottom);

    // Connected after the entries are in, because adding the first one already moves the index
    // from -1 to 0.
    connect(cbox_Num, &QComboBox::currentIndexChanged, this, &TForm_Signal::cbox_NumChange);
    // clicked, unlike toggled, does not fire when code calls setChecked(), so only a click fills
    // again.
    connect(chk_Room, &QCheckBox::clicked, this, &TForm_Signal::Fill);
    connect(chk_Door, &QCheckBox::clicked, this, &TForm_Signal::Fill);
    connect(RzBitBtn1, &QPushButton::clicked, this, &TForm_Signal::printShownDay);
    connect(btn_Close, &QPushButton::clicked, this, &QDialog::reject);

    int width = 40;
    for (int w : SignalWidths()) width += w;
    // Never narrower than 640: columns of 560 plus 40 would give 600 and are raised to 640.
    resize(std::max(width, 640), 640);
    showToday();
}

TForm_Signal::~TForm_Signal() = default;

// Reads the controls as they are at the moment of the call, which may differ from what the table
// shows.
SignalQuery TForm_Signal::query() const {
    const DailyStayQuery day = days().dayOf(DP->date());
    // The values are matched to the fields of SignalQuery by position. Three of them are bools, so
    // swapping two would still compile.
    return {day.start, day.end, cbox_Num->currentIndex(), chk_Room->isChecked(), chk_Door->isChecked(), day.withHidden};
}

// The day passed in is not used: query() works it out again from DP, so DP must already show the
// day to be filled.
void TForm_Signal::fillDay(const DailyStayQuery&) {
    // Noted before the read, so that choosing the same room again does not fill again even if the
    // read fails.
    filledRoom_ = cbox_Num->currentIndex();
    const SignalQuery q = query();
    try {
        history_ = ListRoomSignals(list_.db(), RoomNumbersOf(list_), q, Clock::now());
    } catch (const DbError& e) {
        LogSilentFailure(SignalHistorySql(q), e);
        setReadFailed(true);
        ShowInfo(ReadFailedText(e.text));
        // Keeps the asked range but has no events and zero counts, so nothing of the previous day
        // stays on show.
        history_ = SignalHistory{q.start, q.end, {}, {}};
    }
    FillSignalGrid(SGrid, history_);
    showSummary();
}

void TForm_Signal::showSummary() {
    for (int k = 0; k < SignalCount::Count; ++k) {
        // Count k belongs in column k + 1, since column 0 holds the row titles: count 0 is written
        // to column 1, with its share below.
        SGrid2->item(1, k + 1)->setText(QString::number(history_.counts[size_t(k)]));
        SGrid2->item(2, k + 1)->setText(history_.rateText(k));
    }
}

void TForm_Signal::cbox_NumChange() {
    // Skips the fill when the index is back at the room already shown.
    if (cbox_Num->currentIndex() != filledRoom_) Fill();
}

ReportPage TForm_Signal::printPage() const {
    return SignalHistoryPage(history_, filledDay().toString(QStringLiteral("yyyy-MM-dd")));
}

namespace {
// The one place where the layout is picked for a page, shared by writePdf() and preview() so that
// the file and the preview match.
TPrint_DayInOut signalReport(const ReportPage& page) { return TPrint_DayInOut(page, TPrint_DayInOut::LayoutFor(page)); }
}

bool TForm_Signal::writePdf(const QString& path, QString* error) const {
    return signalReport(printPage()).writePdf(path, error);
}

// Overrides the base window's preview, so that the print button uses the two-column report.
void TForm_Signal::preview(const ReportPage& page) { signalReport(page).preview(this); }
