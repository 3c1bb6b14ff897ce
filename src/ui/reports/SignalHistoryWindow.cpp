/*
 * Lists the signals of one business day for all rooms or one, with counts and shares below. A
 * change of the room or of a check box asks the base class for a refill; fillDay then builds a
 * query from the controls, reads history_ and passes it to the grid and the summary. filledRoom_
 * remembers the room of the last fill, so that choosing the same room again does not read the
 * database. The preview and the PDF both go through signalReport, and writePdf takes its page from
 * history_ by way of printPage.
 */
#include "ui/reports/SignalHistoryWindow.h"
#include "ui/common/EntryHelpers.h"
#include "core/base/MessageBoxes.h"
#include "core/db/Database.h"
#include "core/reports/DailyStays.h"
#include "core/reports/RoomNumbers.h"
#include "core/rooms/RoomList.h"
#include "platform/PortraitReportPrinter.h"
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
    // showSummary only changes the texts of existing items, so every cell gets its item here.
    auto* grid = new QTableWidget(3, 4, parent);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QVector<int> widths = signalSummaryWidths();
    int width = 2;
    for (int c = 0; c < widths.size(); ++c) {
        grid->setColumnWidth(c, widths[c]);
        width += widths[c];
    }
    grid->setFixedSize(width, 3 * 20 + 2);
    const QStringList heads = signalCountHeads(), rowHeads = signalSummaryRowHeads();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            // The corner (0, 0) matches neither title case and stays blank; the titles are shifted
            // by one, so cell (0, 1) takes heads[0] and cell (1, 0) takes rowHeads[0].
            auto* item = new QTableWidgetItem(r == 0 && c > 0 ? heads[c - 1] : c == 0 && r > 0 ? rowHeads[r - 1] : QString());
            item->setTextAlignment(Qt::AlignCenter);
            if (r == 0 || c == 0) item->setBackground(grid->palette().button());
            grid->setItem(r, c, item);
        }
    return grid;
}
}

SignalHistoryWindow::SignalHistoryWindow(QWidget* owner, RoomList& list) : DayReportWindow(owner, BusinessDays(list)), list_(list) {
    setWindowTitle(QStringLiteral("전체객실 신호내역"));
    auto* layout = new QVBoxLayout(this);
    signalTable = makeSignalGrid(this, signalHeads(), signalWidths(), 19);
    signalTable->setObjectName(QStringLiteral("signalTable"));
    layout->addWidget(signalTable, 1);

    auto* bottom = new QGridLayout;
    dayEdit = dayPicker();
    roomCombo = new QComboBox(this);
    roomCombo->setObjectName(QStringLiteral("roomChoice"));
    // Has to stay the first entry, since index 0 is passed on as the query's room and stands for
    // all rooms. The list is filled before the signals are connected, because adding the first
    // entry moves the current index from -1 to 0.
    roomCombo->addItem(QStringLiteral("전체객실"));
    roomCombo->addItems(roomNumbersOf(list_)); // entry k is the room with RIndex k
    bottom->addWidget(new QLabel(QStringLiteral("기준날짜"), this), 0, 0);
    bottom->addWidget(dayEdit, 0, 1);
    bottom->addWidget(new QLabel(QStringLiteral("객실선택"), this), 1, 0);
    bottom->addWidget(roomCombo, 1, 1);
    summaryTable = makeSummary(this);
    summaryTable->setObjectName(QStringLiteral("signalSummaryTable"));
    bottom->addWidget(summaryTable, 0, 2, 2, 1);
    roomCheck = new QCheckBox(QStringLiteral("입실별 정렬"), this);
    doorCheck = new QCheckBox(QStringLiteral("도어정보 제거"), this);
    roomCheck->setObjectName(QStringLiteral("byStayCheck"));
    doorCheck->setObjectName(QStringLiteral("withoutDoorCheck"));
    bottom->addWidget(roomCheck, 0, 3);
    bottom->addWidget(doorCheck, 1, 3);
    printButton = new QPushButton(QStringLiteral("인쇄"), this);
    closeButton = new QPushButton(QStringLiteral("닫기"), this);
    printButton->setObjectName(QStringLiteral("printButton"));
    closeButton->setObjectName(QStringLiteral("closeButton"));
    bottom->addWidget(printButton, 0, 4);
    bottom->addWidget(closeButton, 1, 4);
    bottom->setColumnStretch(3, 1);
    layout->addLayout(bottom);

    connect(roomCombo, &QComboBox::currentIndexChanged, this, &SignalHistoryWindow::roomChosen);
    connect(roomCheck, &QCheckBox::clicked, this, &SignalHistoryWindow::fill);
    connect(doorCheck, &QCheckBox::clicked, this, &SignalHistoryWindow::fill);
    connect(printButton, &QPushButton::clicked, this, &SignalHistoryWindow::printShownDay);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    int width = 40;
    for (int w : signalWidths()) width += w;
    // The columns plus 40 decide the width, but never below 640: columns of 500 give 540, so the
    // window opens at 640.
    resize(std::max(width, 640), 640);
    showToday();
}

SignalHistoryWindow::~SignalHistoryWindow() = default;

SignalQuery SignalHistoryWindow::query() const {
    // The date goes through days() to become the start and end of a business day, which also says
    // whether hidden stays are included. The values below are positional and must follow the
    // member order of SignalQuery.
    const DailyStayQuery day = days().dayOf(dayEdit->date());
    return {day.start, day.end, roomCombo->currentIndex(), roomCheck->isChecked(), doorCheck->isChecked(), day.withHidden};
}

void SignalHistoryWindow::fillDay(const DailyStayQuery&) {
    // Set before the read, so a failed read counts as well and choosing the same room again does
    // not repeat it.
    filledRoom_ = roomCombo->currentIndex();
    const SignalQuery q = query();
    try {
        history_ = listRoomSignals(list_.db(), roomNumbersOf(list_), q, Clock::now());
    } catch (const DbError& e) {
        logSilentFailure(signalHistorySql(q), e);
        setReadFailed(true);
        showInfo(readFailedText(e.text));
        // An empty history with the asked range clears the rows of the previous fill.
        history_ = SignalHistory{q.start, q.end, {}, {}};
    }
    fillSignalGrid(signalTable, history_);
    showSummary();
}

void SignalHistoryWindow::showSummary() {
    // Column 0 holds the titles, so count k goes to column k + 1.
    for (int k = 0; k < SignalCount::Count; ++k) {
        summaryTable->item(1, k + 1)->setText(QString::number(history_.counts[size_t(k)]));
        summaryTable->item(2, k + 1)->setText(history_.rateText(k));
    }
}

void SignalHistoryWindow::roomChosen() {
    if (roomCombo->currentIndex() != filledRoom_) fill();
}

ReportPage SignalHistoryWindow::printPage() const {
    return signalHistoryPage(history_, filledDay().toString(QStringLiteral("yyyy-MM-dd")));
}

namespace {
// Preview and PDF both come through here, so both get the layout chosen for the page.
PortraitReportPrinter signalReport(const ReportPage& page) { return PortraitReportPrinter(page, PortraitReportPrinter::layoutFor(page)); }
}

bool SignalHistoryWindow::writePdf(const QString& path, QString* error) const {
    return signalReport(printPage()).writePdf(path, error);
}

void SignalHistoryWindow::preview(const ReportPage& page) { signalReport(page).preview(this); }
