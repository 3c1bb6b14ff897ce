/*
 * Shows the stays of one business day as a grid, with a small turnover table, a day picker and
 * print and close buttons. The constructor builds and connects the widgets and then asks for
 * today. fillDay() reads the day into sheet_, or puts a layout without stays there when the read
 * fails, and copies it into both tables; printPage() prints from the same sheet_. A stay cell
 * carries its number under StayRole: the delegate uses it to choose how to draw, and the double
 * click uses it to open the detail.
 */
#include "ui/reports/FormDayRoom.h"
#include "ui/common/EntryHelpers.h"
#include "core/base/MessageBoxes.h"
#include "core/db/Database.h"
#include "core/reports/RoomNumbers.h"
#include "core/rooms/RoomList.h"
#include "platform/ReportPrint.h"
#include "ui/reports/FormInTypeInfo.h"
#include "ui/reports/ReportGrid.h"
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Just fits the two lines of a stay: the time starts 14 pixels down and is 14 high, so it ends at
// 28.
constexpr int RowHeight = 28;

// Headings on button face; a stay as its type (blue for day-use, red for
// overnight) over its check-in time, on white.
class DayRoomCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Draws the whole cell itself without calling the base class, so a background, alignment or
    // selection state set on an item would not show.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QRect r = option.rect;
        const bool stay = index.data(TForm_DayRoom::StayRole).toInt() > 0;
        const QString text = index.data(Qt::DisplayRole).toString();
        // An empty cell in column 0 still counts as a heading; in the other columns an empty cell
        // is plain white.
        const bool heading = !stay && (index.column() == 0 || !text.isEmpty());
        p->save();
        p->fillRect(r, heading ? option.palette.button() : QBrush(Qt::white));
        QFont f = option.font;
        f.setPointSize(9);
        p->setFont(f);
        if (stay) {
            // The cell text holds both parts with a bar between them: "A|14:30" gives the type "A"
            // and the time "14:30". Without a bar the time is empty.
            const QString type = text.section(u'|', 0, 0), time = text.section(u'|', 1, 1);
            p->setPen(ReportColour(DayRoomTypeColour(type)));
            p->drawText(QRect(r.left(), r.top() + 2, r.width(), 14), Qt::AlignHCenter | Qt::AlignTop, type);
            p->setPen(Qt::black);
            p->drawText(QRect(r.left(), r.top() + 14, r.width(), 14), Qt::AlignHCenter | Qt::AlignTop, time);
        } else {
            p->setPen(Qt::black);
            p->drawText(r.adjusted(0, 6, 0, 0), Qt::AlignHCenter | Qt::AlignTop, text);
        }
        p->restore();
    }
};

// Gives every cell an item at once, because fillDay() later calls setText() on them without a null
// check.
QTableWidget* makeSummary(QWidget* parent) {
    auto* grid = new QTableWidget(3, 6, parent);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int width = 2;
    const QVector<int> widths = TurnoverWidths();
    for (int c = 0; c < widths.size(); ++c) {
        grid->setColumnWidth(c, widths[c]);
        width += widths[c];
    }
    // The scroll bars are off, so the size has to cover the whole table: 3 rows of 20 plus 2 make
    // 62 pixels.
    grid->setFixedSize(width, 3 * 20 + 2);
    const QStringList heads = TurnoverHeads(), rowHeads = TurnoverRowHeads();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c) {
            // Row 0 takes the six headings, corner included. Below it column 0 takes rowHeads[0]
            // and rowHeads[1], and the other cells stay blank until a day is filled.
            auto* item = new QTableWidgetItem(r == 0 ? heads[c] : c == 0 ? rowHeads[r - 1] : QString());
            item->setTextAlignment(Qt::AlignCenter);
            if (r == 0 || c == 0) item->setBackground(grid->palette().button());
            grid->setItem(r, c, item);
        }
    return grid;
}
}

TForm_DayRoom::TForm_DayRoom(QWidget* owner, TRoomList& list) : DayReportWindow(owner, BusinessDays(list)), list_(list) {
    setWindowTitle(QStringLiteral("일일 입실내역(객실별)"));
    auto* layout = new QVBoxLayout(this);
    SGrid = new QTableWidget(0, DayRoomShape::Columns, this);
    SGrid->setObjectName(QStringLiteral("roomSheetTable"));
    SGrid->horizontalHeader()->hide();
    SGrid->verticalHeader()->hide();
    SGrid->verticalHeader()->setDefaultSectionSize(RowHeight);
    SGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SGrid->setSelectionMode(QAbstractItemView::NoSelection);
    // Without this scroll bar, columns beyond the window's edge are hard to reach, so the width
    // summed below has to cover them all.
    SGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SGrid->setStyleSheet(QStringLiteral("QTableWidget { gridline-color: palette(dark); }"));
    SGrid->viewport()->setCursor(Qt::PointingHandCursor);
    // setItemDelegate() does not take ownership; SGrid as the parent is what deletes the delegate.
    SGrid->setItemDelegate(new DayRoomCellDelegate(SGrid));
    const QVector<int> widths = DayRoomWidths();
    int width = 56; // margins, frame and the vertical scroll bar
    for (int c = 0; c < widths.size(); ++c) {
        SGrid->setColumnWidth(c, widths[c]);
        width += widths[c];
    }
    layout->addWidget(SGrid, 1);

    auto* bottom = new QGridLayout;
    DP = dayPicker();
    Lbl_DateTerm = new QLabel(this);
    Lbl_DateTerm->setObjectName(QStringLiteral("dayRangeLabel"));
    bottom->addWidget(new QLabel(QStringLiteral("기준날짜"), this), 0, 0);
    bottom->addWidget(DP, 0, 1);
    bottom->addWidget(Lbl_DateTerm, 1, 0, 1, 2);
    SGrid2 = makeSummary(this);
    SGrid2->setObjectName(QStringLiteral("turnoverTable"));
    bottom->addWidget(SGrid2, 0, 2, 2, 1);
    RzBitBtn1 = new QPushButton(QStringLiteral("인쇄"), this);
    btn_Close = new QPushButton(QStringLiteral("닫기"), this);
    RzBitBtn1->setObjectName(QStringLiteral("printButton"));
    btn_Close->setObjectName(QStringLiteral("closeButton"));
    // The empty column 3 takes the spare width and keeps the buttons at the right edge.
    bottom->setColumnStretch(3, 1);
    bottom->addWidget(RzBitBtn1, 0, 4);
    bottom->addWidget(btn_Close, 1, 4);
    layout->addLayout(bottom);

    connect(SGrid, &QTableWidget::cellDoubleClicked, this, &TForm_DayRoom::SGridDblClick);
    connect(RzBitBtn1, &QPushButton::clicked, this, &TForm_DayRoom::printShownDay);
    connect(btn_Close, &QPushButton::clicked, this, &QDialog::reject);

    resize(width, 680);
    // Comes last because fillDay() writes to the range label and both tables, which must exist by
    // then.
    showToday();
}

TForm_DayRoom::~TForm_DayRoom() = default;

void TForm_DayRoom::fillDay(const DailyStayQuery& q) {
    const QStringList rooms = RoomNumbersOf(list_);
    try {
        sheet_ = BuildDayRooms(list_.db(), rooms, q, Clock::now());
    } catch (const DbError& e) {
        LogSilentFailure(DayRoomStaysSql(q), e);
        setReadFailed(true);
        ShowInfo(ReadFailedText(e.text));
        // The rooms are still shown, without stays. The layout gets its start and end from the
        // query because the range label and the printout are made from sheet_ too.
        sheet_ = DayRoomLayout(rooms);
        sheet_.start = q.start;
        sheet_.end = q.end;
    }
    Lbl_DateTerm->setText(sheet_.rangeText());
    // Deletes the old items together with their StayRole numbers, so no cell can open a stay of
    // the day shown before.
    SGrid->clearContents();
    SGrid->setRowCount(sheet_.rowCount());
    for (int r = 0; r < sheet_.rowCount(); ++r)
        for (int c = 0; c < DayRoomShape::Columns; ++c) {
            const DayRoomCell& cell = sheet_.cells[r][c];
            auto* item = new QTableWidgetItem(cell.text);
            // Headings and blanks get no number, so reading StayRole from them gives 0.
            if (cell.isStay()) item->setData(StayRole, cell.seq);
            SGrid->setItem(r, c, item);
        }
    const QStringList counts = sheet_.summary.countTexts(), rates = sheet_.summary.rateTexts();
    // Row 1 has only three counts, row 2 has five rates: column 3 shows counts[2] over rates[2],
    // column 4 a blank over rates[3].
    for (int c = 1; c <= 5; ++c) {
        SGrid2->item(1, c)->setText(c <= 3 ? counts[c - 1] : QString());
        SGrid2->item(2, c)->setText(rates[c - 1]);
    }
}

// The stay number comes from the cell's data, never from its text.
void TForm_DayRoom::SGridDblClick(int row, int column) {
    const QTableWidgetItem* item = SGrid->item(row, column);
    // A missing item and a cell without a number both end up as 0, and then nothing opens.
    const int seq = item ? item->data(StayRole).toInt() : 0;
    if (seq > 0) TForm_InTypeInfo::Open(this, list_, seq);
}

ReportPage TForm_DayRoom::printPage() const {
    return DayRoomsPage(sheet_, filledDay().toString(QStringLiteral("yyyy-MM-dd")));
}

