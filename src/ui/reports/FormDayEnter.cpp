/*
 * Runs a dialog for the stays of a single business day: reading them, marking finished ones,
 * opening one in detail, removing the marked ones and printing. fillDay is the one place that
 * replaces report_ and resizes marks_, so both always describe the rows now in SGrid. The last
 * grid row holds the totals and has no entry in report_.rows, which is why the row handlers
 * compare against that size. Marks live only in memory until spDelClick collects them, asks the
 * operator and passes them to RemoveStays. Changing the order or removing stays leads back to a
 * new fill.
 */
#include "ui/reports/FormDayEnter.h"
#include "ui/common/EntryHelpers.h"
#include "core/admin/ReservedCommands.h"
#include "core/base/MessageBoxes.h"
#include "core/db/Database.h"
#include "core/reports/RoomNumbers.h"
#include "core/rooms/RoomList.h"
#include "platform/ReportPrint.h"
#include "ui/reports/FormInTypeInfo.h"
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

// The text must be UTF-8, while the colour is read as Latin-1, which is enough for names such as
// "blue" or "red".
QLabel* bottomLabel(QWidget* parent, const char* text, const char* colour) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(QLatin1String(colour)));
    return l;
}
}

TForm_DayEnter::TForm_DayEnter(QWidget* owner, TRoomList& list, LoginPrompt& login)
    : DayReportWindow(owner, BusinessDays(list)), list_(list), login_(login) {
    setWindowTitle(QStringLiteral("일일 입실내역"));
    auto* layout = new QVBoxLayout(this);
    SGrid = MakeReportGrid(this, DailyStayHeads(), DailyStayWidths());
    SGrid->setObjectName(QStringLiteral("stayTable"));
    SGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A marked row is shown by the navy background from paintRow. With Qt's selection switched
    // off, a press cannot leave a second kind of highlight on the grid.
    SGrid->setSelectionMode(QAbstractItemView::NoSelection);
    SGrid->viewport()->setCursor(Qt::PointingHandCursor);
    layout->addWidget(SGrid, 1);

    auto* bottom = new QGridLayout;
    DP = dayPicker();
    Lbl_DateTerm = new QLabel(this);
    Lbl_DateTerm->setObjectName(QStringLiteral("dayRangeLabel"));
    bottom->addWidget(new QLabel(QStringLiteral("기준날짜"), this), 0, 0);
    bottom->addWidget(DP, 0, 1);
    bottom->addWidget(Lbl_DateTerm, 1, 0, 1, 2);
    Lbl_RCnt = new QLabel(this);
    Lbl_SCnt = new QLabel(this);
    Lbl_LSCnt = new QLabel(this);
    Lbl_Rest = new QLabel(this);
    Lbl_Sleep = new QLabel(this);
    Lbl_LSleep = new QLabel(this);
    // The object names are set apart from the member names, so a lookup by name, as with
    // findChild, keeps working when a member is renamed.
    const std::pair<QLabel*, const char*> totals[] = {{Lbl_RCnt, "dayUseCount"}, {Lbl_SCnt, "overnightCount"},
                                                     {Lbl_LSCnt, "longStayCount"}, {Lbl_Rest, "dayUseSum"},
                                                     {Lbl_Sleep, "overnightSum"}, {Lbl_LSleep, "longStaySum"}};
    for (const auto& [label, name] : totals) label->setObjectName(QLatin1String(name));
    // Caption, colour, count and sum of one kind of stay are kept together, so a change of order
    // moves the whole line. fillDay has its own arrays, which must keep the same order.
    const struct { const char* caption; const char* colour; QLabel* count; QLabel* sum; } lines[] = {
        {"대실", "blue", Lbl_RCnt, Lbl_Rest}, {"숙박", "red", Lbl_SCnt, Lbl_Sleep}, {"장기숙박", "red", Lbl_LSCnt, Lbl_LSleep}};
    // The three lines fill rows 0 to 2 of columns 2 to 4; right alignment and minimum widths keep
    // the figures in line as they change.
    for (int i = 0; i < 3; ++i) {
        bottom->addWidget(bottomLabel(this, lines[i].caption, lines[i].colour), i, 2);
        lines[i].count->setMinimumWidth(50);
        lines[i].count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lines[i].sum->setMinimumWidth(110);
        lines[i].sum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        bottom->addWidget(lines[i].count, i, 3);
        bottom->addWidget(lines[i].sum, i, 4);
    }
    bottom->setColumnStretch(5, 1);
    chk_Order = new QCheckBox(QStringLiteral("객실별 정렬"), this);
    spDel = new QPushButton(this);
    spDel->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    spDel->setToolTip(QStringLiteral("선택한 입실내역 삭제"));
    btn_Print = new QPushButton(QStringLiteral("인쇄"), this);
    btn_Close = new QPushButton(QStringLiteral("닫기"), this);
    lbl_Marked = new QLabel(this);
    chk_Order->setObjectName(QStringLiteral("byRoomCheck"));
    spDel->setObjectName(QStringLiteral("deleteButton"));
    btn_Print->setObjectName(QStringLiteral("printButton"));
    btn_Close->setObjectName(QStringLiteral("closeButton"));
    lbl_Marked->setObjectName(QStringLiteral("markedLabel"));
    lbl_Marked->setStyleSheet(QStringLiteral("color: #000080; font-weight: bold;"));
    bottom->addWidget(chk_Order, 0, 6);
    bottom->addWidget(lbl_Marked, 1, 6);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(spDel);
    buttons->addWidget(btn_Print);
    buttons->addWidget(btn_Close);
    // The button row was made without a parent; adding it here hands its ownership to the bottom
    // layout.
    bottom->addLayout(buttons, 2, 6);
    layout->addLayout(bottom);

    connect(chk_Order, &QCheckBox::clicked, this, &TForm_DayEnter::chk_OrderClick);
    connect(spDel, &QPushButton::clicked, this, &TForm_DayEnter::spDelClick);
    connect(btn_Print, &QPushButton::clicked, this, &TForm_DayEnter::printShownDay);
    connect(btn_Close, &QPushButton::clicked, this, &QDialog::reject);
    // The column is dropped because marking and opening concern the whole stay, wherever in the
    // row the mouse was.
    connect(SGrid, &QTableWidget::cellPressed, this, [this](int row, int) { SGridMouseDown(row); });
    connect(SGrid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { SGridDblClick(row); });

    // The width comes from the same list that sizes the columns, so a change there carries over to
    // the window. The extra 40 pixels leave space for the vertical scroll bar, which is always on,
    // and the margins.
    int width = 40;
    for (int w : DailyStayWidths()) width += w;
    resize(width, 640);
    // Filling must wait until here, since fillDay uses the check box, the grid and the labels made
    // above.
    showToday();
}

TForm_DayEnter::~TForm_DayEnter() = default;

void TForm_DayEnter::fillDay(const DailyStayQuery& day) {
    // The day arrives as a const reference, so the order from the check box is set on a copy.
    DailyStayQuery q = day;
    q.byRoom = chk_Order->isChecked();
    // Only DbError is handled here; the user is told and the method goes on with an empty report
    // instead of leaving the old day on screen.
    try {
        report_ = BuildDailyStays(list_.db(), RoomNumbersOf(list_), q);
    } catch (const DbError& e) {
        LogSilentFailure(DailyStaysSql(q), e);
        setReadFailed(true);
        ShowInfo(ReadFailedText(e.text));
        // The period is kept from the query, so the range label still names the day that could not
        // be read.
        report_ = DailyStayReport{q.start, q.end, {}, {}, {}, {}, 0, 0, 0};
        report_.totals = QStringList{QStringLiteral("합계")};
        // Padding to the full column count lets the totals row be handled like any other row of
        // the grid.
        report_.totals.resize(DailyStayColumn::Count);
    }
    Lbl_DateTerm->setText(report_.rangeText());
    QVector<QStringList> rows;
    for (const DailyStayRow& r : report_.rows) rows << r.cells;
    // The totals go in after the stays, so grid row r is report_.rows[r] for every stay. With five
    // stays the rows are 0 to 4 and the totals row is 5.
    rows << report_.totals;
    FillReportGrid(SGrid, rows);
    marks_ = QVector<bool>(rows.size(), false); // a fill clears every mark
    // The row remembered from the last press belongs to the old contents, and a later double-click
    // must not toggle a different stay at that place.
    pressToggled_ = -1;
    for (int r = 0; r < rows.size(); ++r) paintRow(r);
    lbl_Marked->clear();
    QLabel* counts[] = {Lbl_RCnt, Lbl_SCnt, Lbl_LSCnt};
    QLabel* sums[] = {Lbl_Rest, Lbl_Sleep, Lbl_LSleep};
    // Index 0 is day use, 1 overnight and 2 long stay, in both arrays and in the calls to the
    // report.
    for (int t = 0; t < 3; ++t) {
        counts[t]->setText(report_.countText(t));
        sums[t]->setText(report_.sumText(t));
    }
}

void TForm_DayEnter::paintRow(int row) {
    const bool marked = isMarked(row);
    // The totals row has no stay behind it, so its type is empty and is not looked up past the end
    // of report_.rows.
    const QString type = row < report_.rows.size() ? report_.rows[row].cells[DailyStayColumn::Type] : QString();
    const auto colour = DailyStayTextColour(type, marked);
    for (int c = 0; c < SGrid->columnCount(); ++c) {
        QTableWidgetItem* item = SGrid->item(row, c);
        if (!item) continue;
        const bool money = c >= DailyStayColumn::Charge && c <= DailyStayColumn::Cancel;
        // The number column keeps its button-like background even when marked; only its text turns
        // navy, and the tick is put in front.
        if (c == DailyStayColumn::Number) {
            // A tick before the number says plainly which stays are marked.
            if (row < report_.rows.size())
                item->setText((marked ? QStringLiteral("✔ ") : QString()) + report_.rows[row].cells[DailyStayColumn::Number]);
            item->setBackground(ReportColour(ButtonFace));
            item->setForeground(ReportColour(marked ? Navy : Black));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            continue;
        }
        item->setTextAlignment((money ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        item->setBackground(ReportColour(marked ? Navy : White));
        if (colour) item->setForeground(ReportColour(*colour));
        else item->setForeground(marked ? ReportColour(White) : palette().text());
    }
}

// Flips one mark, repaints just that row and counts the marks afresh, so the label cannot drift
// from marks_. At zero the label is emptied instead of showing a count of 0.
void TForm_DayEnter::toggleMark(int row) {
    marks_[row] = !marks_[row];
    paintRow(row);
    const int n = markedCount();
    lbl_Marked->setText(n > 0 ? QStringLiteral("표시 ") + QString::number(n) + QStringLiteral("건") : QString());
}

void TForm_DayEnter::SGridMouseDown(int row) {
    // The reset comes before the check, so a press on an unfinished stay or the totals row also
    // forgets the earlier toggle.
    pressToggled_ = -1;
    // Only finished stays can be marked; the totals row is past the stays.
    if (row < 0 || row >= report_.rows.size() || !report_.rows[row].finished) return;
    toggleMark(row);
    pressToggled_ = row;
}

// If row 4 was already marked, the press unmarks it and the double-click marks it again before the
// detail opens, so the mark ends as it began.
void TForm_DayEnter::SGridDblClick(int row) {
    // The first press of the double-click toggled the mark: looking at a
    // stay never marks or unmarks it.
    if (row == pressToggled_) toggleMark(row);
    pressToggled_ = -1;
    if (row < 0 || row >= report_.rows.size()) return;
    TForm_InTypeInfo::Open(this, list_, report_.rows[row].seq);
}

void TForm_DayEnter::spDelClick() {
    // Always a fresh login; the login toggle of the main window follows.
    PassReservedRule(ReservedCommand::HideOrDeleteStays, list_.session(), login_);
    const auto how = days().stayRemoval();
    if (!how) return;
    // What is passed on is the seq of each stay, not its grid row, because rows change with the
    // order and the day.
    QVector<int> seqs;
    for (int r = 0; r < report_.rows.size(); ++r)
        if (isMarked(r)) seqs << report_.rows[r].seq;
    if (seqs.isEmpty()) return;
    // Stays, their charges and events go: the operator sees how many first.
    if (!AskConfirm(StayRemovalQuestion(*how, int(seqs.size())))) return; // the marks stay
    QString error;
    // On failure the method returns before the refill, which would clear the marks.
    if (!RemoveStays(list_.db(), *how, seqs, &error)) {
        // Nothing changed: the marks stay for another try.
        LogSilentFailure(QStringLiteral("hide or delete stays"), DbError(error));
        ShowInfo(StayRemovalFailedText());
        return;
    }
    // The new fill shows what the database holds after the removal and starts with no marks.
    refill();
}

// The report from the last fill is used without another read, so the page carries the same stays
// and totals as the window, under the day they were filled for.
ReportPage TForm_DayEnter::printPage() const {
    return DailyStaysPage(report_, filledDay().toString(QStringLiteral("yyyy-MM-dd")));
}

