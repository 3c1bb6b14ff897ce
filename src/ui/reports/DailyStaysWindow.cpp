/*
 * Builds the window that lists one business day's stays and lets the operator mark finished ones
 * for removal. A fill runs fillDay, which reads the day into report_, writes one grid row for each
 * stay plus a totals row, and resets the marks. From then on report_.rows, marks_ and the grid
 * rows share one index, with the totals row just past the last stay. A press goes through
 * markClicked to toggleMark and paintRow, and a double-click goes to openStay. removeMarked turns
 * the marks into seq values, removes those stays and fills again.
 */
#include "ui/reports/DailyStaysWindow.h"
#include "ui/common/EntryHelpers.h"
#include "core/admin/ReservedCommands.h"
#include "core/base/MessageBoxes.h"
#include "core/db/Database.h"
#include "core/reports/RoomNumbers.h"
#include "core/rooms/RoomList.h"
#include "platform/ReportPrint.h"
#include "ui/reports/StayDetailDialog.h"
#include "ui/reports/ReportGrid.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
constexpr quint32 Navy = 0x000080, White = 0xFFFFFF, ButtonFace = 0xF0F0F0, Black = 0x000000;

// The caption is decoded as UTF-8 because the callers pass Korean text in plain char literals. The
// colour goes straight into a style sheet, so it must be a colour name or code that Qt style
// sheets accept.
QLabel* bottomLabel(QWidget* parent, const char* text, const char* colour) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(QLatin1String(colour)));
    return l;
}
}

DailyStaysWindow::DailyStaysWindow(QWidget* owner, RoomList& list, LoginPrompt& login)
    : DayReportWindow(owner, BusinessDays(list)), list_(list), login_(login) {
    setWindowTitle(QStringLiteral("일일 입실내역"));
    auto* layout = new QVBoxLayout(this);
    stayTable = makeReportGrid(this, dailyStayHeads(), dailyStayWidths());
    stayTable->setObjectName(QStringLiteral("stayTable"));
    stayTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stayTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Qt's own selection is off because paintRow shows the marks through item colours, and a
    // selection highlight would be drawn over them.
    stayTable->setSelectionMode(QAbstractItemView::NoSelection);
    stayTable->viewport()->setCursor(Qt::PointingHandCursor);
    layout->addWidget(stayTable, 1);

    auto* bottom = new QGridLayout;
    dayEdit = dayPicker();
    dayRangeLabel = new QLabel(this);
    dayRangeLabel->setObjectName(QStringLiteral("dayRangeLabel"));
    bottom->addWidget(new QLabel(QStringLiteral("기준날짜"), this), 0, 0);
    bottom->addWidget(dayEdit, 0, 1);
    bottom->addWidget(dayRangeLabel, 1, 0, 1, 2);
    dayUseCountLabel = new QLabel(this);
    overnightCountLabel = new QLabel(this);
    longStayCountLabel = new QLabel(this);
    dayUseSumLabel = new QLabel(this);
    overnightSumLabel = new QLabel(this);
    longStaySumLabel = new QLabel(this);
    const std::pair<QLabel*, const char*> totals[] = {{dayUseCountLabel, "dayUseCount"}, {overnightCountLabel, "overnightCount"},
                                                     {longStayCountLabel, "longStayCount"}, {dayUseSumLabel, "dayUseSum"},
                                                     {overnightSumLabel, "overnightSum"}, {longStaySumLabel, "longStaySum"}};
    for (const auto& [label, name] : totals) label->setObjectName(QLatin1String(name));
    // Each entry ties a caption to its count and sum labels. The order of the entries is the order
    // of the rows on screen and matches the index t in fillDay.
    const struct { const char* caption; const char* colour; QLabel* count; QLabel* sum; } lines[] = {
        {"대실", "blue", dayUseCountLabel, dayUseSumLabel}, {"숙박", "red", overnightCountLabel, overnightSumLabel}, {"장기숙박", "red", longStayCountLabel, longStaySumLabel}};
    // Entry i takes row i of the bottom grid, with caption, count and sum in columns 2, 3 and 4.
    // The date controls already hold columns 0 and 1.
    for (int i = 0; i < 3; ++i) {
        bottom->addWidget(bottomLabel(this, lines[i].caption, lines[i].colour), i, 2);
        lines[i].count->setMinimumWidth(50);
        lines[i].count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lines[i].sum->setMinimumWidth(110);
        lines[i].sum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        bottom->addWidget(lines[i].count, i, 3);
        bottom->addWidget(lines[i].sum, i, 4);
    }
    // The empty column 5 takes the spare width, which pushes the check box and the buttons in
    // column 6 to the right edge.
    bottom->setColumnStretch(5, 1);
    orderCheck = new QCheckBox(QStringLiteral("객실별 정렬"), this);
    removeMarkedButton = new QPushButton(this);
    removeMarkedButton->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    removeMarkedButton->setToolTip(QStringLiteral("선택한 입실내역 삭제"));
    printButton = new QPushButton(QStringLiteral("인쇄"), this);
    closeButton = new QPushButton(QStringLiteral("닫기"), this);
    markedLabel = new QLabel(this);
    orderCheck->setObjectName(QStringLiteral("byRoomCheck"));
    removeMarkedButton->setObjectName(QStringLiteral("deleteButton"));
    printButton->setObjectName(QStringLiteral("printButton"));
    closeButton->setObjectName(QStringLiteral("closeButton"));
    markedLabel->setObjectName(QStringLiteral("markedLabel"));
    markedLabel->setStyleSheet(QStringLiteral("color: #000080; font-weight: bold;"));
    bottom->addWidget(orderCheck, 0, 6);
    bottom->addWidget(markedLabel, 1, 6);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(removeMarkedButton);
    buttons->addWidget(printButton);
    buttons->addWidget(closeButton);
    bottom->addLayout(buttons, 2, 6);
    layout->addLayout(bottom);

    connect(orderCheck, &QCheckBox::clicked, this, &DailyStaysWindow::orderToggled);
    connect(removeMarkedButton, &QPushButton::clicked, this, &DailyStaysWindow::removeMarked);
    connect(printButton, &QPushButton::clicked, this, &DailyStaysWindow::printShownDay);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // The press signal is used, not the click, so that markClicked has recorded its row in
    // pressToggled_ before openStay looks at it.
    connect(stayTable, &QTableWidget::cellPressed, this, [this](int row, int) { markClicked(row); });
    connect(stayTable, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { openStay(row); });

    // The horizontal scroll bar is off, so the window opens wide enough for the columns plus 40
    // pixels. Columns adding up to 800 would give a width of 840.
    int width = 40;
    for (int w : dailyStayWidths()) width += w;
    resize(width, 640);
    // This stays last: fillDay reads orderCheck and writes to the grid and the labels, so they
    // must all exist before a day is filled.
    showToday();
}

DailyStaysWindow::~DailyStaysWindow() = default;

void DailyStaysWindow::fillDay(const DailyStayQuery& day) {
    DailyStayQuery q = day;
    // The order is part of the query, which is why toggling the check box fills the day again
    // instead of sorting the grid.
    q.byRoom = orderCheck->isChecked();
    try {
        report_ = buildDailyStays(list_.db(), roomNumbersOf(list_), q);
    } catch (const DbError& e) {
        // The statement is built from q, not day, so the log shows the query that failed, with its
        // order.
        logSilentFailure(dailyStaysSql(q), e);
        setReadFailed(true);
        showInfo(readFailedText(e.text));
        // After a failed read the window holds an empty report for the same period. The rest of
        // the method then runs as usual and no stays of an earlier day remain to be marked or
        // removed.
        report_ = DailyStayReport{q.start, q.end, {}, {}, {}, {}, 0, 0, 0};
        report_.totals = QStringList{QStringLiteral("합계")};
        // The totals row needs a cell for every column; the ones after its caption stay blank.
        report_.totals.resize(DailyStayColumn::Count);
    }
    dayRangeLabel->setText(report_.rangeText());
    QVector<QStringList> rows;
    for (const DailyStayRow& r : report_.rows) rows << r.cells;
    rows << report_.totals;
    // The grid gets its items before paintRow runs, since paintRow only changes items that exist.
    fillReportGrid(stayTable, rows);
    // The totals row gets an entry too, so three stays give four marks. Its entry stays false
    // because markClicked refuses that row.
    marks_ = QVector<bool>(rows.size(), false); // a fill clears every mark
    pressToggled_ = -1;
    for (int r = 0; r < rows.size(); ++r) paintRow(r);
    markedLabel->clear();
    QLabel* counts[] = {dayUseCountLabel, overnightCountLabel, longStayCountLabel};
    QLabel* sums[] = {dayUseSumLabel, overnightSumLabel, longStaySumLabel};
    for (int t = 0; t < 3; ++t) {
        counts[t]->setText(report_.countText(t));
        sums[t]->setText(report_.sumText(t));
    }
}

// Sets text, colours and alignment of one row from report_ and its mark. It may be repeated at
// will, because the number cell is rebuilt from the report and ticks never pile up.
void DailyStaysWindow::paintRow(int row) {
    const bool marked = isMarked(row);
    const QString type = row < report_.rows.size() ? report_.rows[row].cells[DailyStayColumn::Type] : QString();
    const auto colour = dailyStayTextColour(type, marked);
    for (int c = 0; c < stayTable->columnCount(); ++c) {
        QTableWidgetItem* item = stayTable->item(row, c);
        if (!item) continue;
        // This range test relies on the money columns lying side by side from Charge to Cancel.
        const bool money = c >= DailyStayColumn::Charge && c <= DailyStayColumn::Cancel;
        if (c == DailyStayColumn::Number) {
            // A tick before the number says plainly which stays are marked.
            if (row < report_.rows.size())
                item->setText((marked ? QStringLiteral("✔ ") : QString()) + report_.rows[row].cells[DailyStayColumn::Number]);
            item->setBackground(reportColour(ButtonFace));
            item->setForeground(reportColour(marked ? Navy : Black));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            continue;
        }
        item->setTextAlignment((money ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        item->setBackground(reportColour(marked ? Navy : White));
        // A colour chosen for the type of stay wins. Without one the text is white on the navy of
        // a marked row, or the palette's normal colour.
        if (colour) item->setForeground(reportColour(*colour));
        else item->setForeground(marked ? reportColour(White) : palette().text());
    }
}

// The row must be a valid index into marks_, as it is used unchecked.
void DailyStaysWindow::toggleMark(int row) {
    marks_[row] = !marks_[row];
    paintRow(row);
    const int n = markedCount();
    markedLabel->setText(n > 0 ? QStringLiteral("표시 ") + QString::number(n) + QStringLiteral("건") : QString());
}

void DailyStaysWindow::markClicked(int row) {
    pressToggled_ = -1;
    // Only finished stays can be marked; the totals row is past the stays.
    if (row < 0 || row >= report_.rows.size() || !report_.rows[row].finished) return;
    toggleMark(row);
    pressToggled_ = row;
}

// With finished, unmarked row 2, the press marks it and sets pressToggled_ to 2; the double-click
// then unmarks it and opens the detail. On an unfinished stay the press toggled nothing, so there
// is nothing to take back.
void DailyStaysWindow::openStay(int row) {
    // The first press of the double-click toggled the mark: looking at a
    // stay never marks or unmarks it.
    if (row == pressToggled_) toggleMark(row);
    pressToggled_ = -1;
    if (row < 0 || row >= report_.rows.size()) return;
    StayDetailDialog::showStay(this, list_, report_.rows[row].seq);
}

void DailyStaysWindow::removeMarked() {
    // Always a fresh login; the login toggle of the main window follows.
    passReservedRule(ReservedCommand::HideOrDeleteStays, list_.session(), login_);
    const auto how = days().stayRemoval();
    // Without a removal mode for these days nothing is removed, and the marks are left as they
    // are.
    if (!how) return;
    // Rows become seq values here: with seq 41, 42 and 43 in the grid and rows 0 and 2 marked, the
    // list is 41 and 43.
    QVector<int> seqs;
    for (int r = 0; r < report_.rows.size(); ++r)
        if (isMarked(r)) seqs << report_.rows[r].seq;
    if (seqs.isEmpty()) return;
    // Stays, their charges and events go: the operator sees how many first.
    if (!askConfirm(stayRemovalQuestion(*how, int(seqs.size())))) return; // the marks stay
    QString error;
    if (!removeStays(list_.db(), *how, seqs, &error)) {
        // Nothing changed: the marks stay for another try.
        logSilentFailure(QStringLiteral("hide or delete stays"), DbError(error));
        showInfo(stayRemovalFailedText());
        return;
    }
    // Reading the day again drops the removed stays, brings the totals up to date and clears the
    // marks.
    refill();
}

// The page is made from report_ and the filled day, not from the grid, so the ticks that paintRow
// adds do not reach the printout.
ReportPage DailyStaysWindow::printPage() const {
    return dailyStaysPage(report_, filledDay().toString(QStringLiteral("yyyy-MM-dd")));
}

