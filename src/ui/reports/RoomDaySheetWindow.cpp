/*
 * Shows one business day as a grid of rooms with their stays, above a small turnover table, and
 * opens a stay when its cell is double-clicked. The constructor lays out the tables; fillDay then
 * turns the query from the base class into sheet_ and copies it to the cells, the range label and
 * the summary. A stay cell carries its number under StayRole, which both the cell painter and
 * openStay read to tell stays from headings and blanks. Printing works from the same sheet_, so
 * paper and screen come from one read.
 */
#include "ui/reports/RoomDaySheetWindow.h"
#include "ui/common/EntryHelpers.h"
#include "core/base/MessageBoxes.h"
#include "core/db/Database.h"
#include "core/reports/RoomNumbers.h"
#include "core/rooms/RoomList.h"
#include "platform/ReportPrint.h"
#include "ui/reports/StayDetailDialog.h"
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
// Room for the two text lines a stay cell draws, 14 pixels each.
constexpr int RowHeight = 28;

// Headings on button face; a stay as its type (blue for day-use, red for
// overnight) over its check-in time, on white.
class DayRoomCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QRect r = option.rect;
        // StayRole is set only on stay cells; elsewhere data() gives an invalid variant whose
        // toInt() is 0.
        const bool stay = index.data(RoomDaySheetWindow::StayRole).toInt() > 0;
        const QString text = index.data(Qt::DisplayRole).toString();
        // Column 0 is painted as a heading even when blank; other blank cells stay white, so
        // unused space looks empty.
        const bool heading = !stay && (index.column() == 0 || !text.isEmpty());
        // save() and restore() keep the font and pen set here from leaking into the next cell, as
        // the view paints its cells with one painter.
        p->save();
        p->fillRect(r, heading ? option.palette.button() : QBrush(Qt::white));
        QFont f = option.font;
        f.setPointSize(9);
        p->setFont(f);
        if (stay) {
            // The cell text holds both lines split by a bar: "대실|14:05" gives the type "대실" and
            // the time "14:05". The first is drawn from 2 pixels below the top, the second from
            // 14.
            const QString type = text.section(u'|', 0, 0), time = text.section(u'|', 1, 1);
            p->setPen(reportColour(dayRoomTypeColour(type)));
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

// Creates all 18 items at once, because fillDay later sets texts through item(r, c) without making
// any. Row 0 takes the column titles and column 0 the row titles: cell (2, 0) gets rowHeads[1].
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
    const QVector<int> widths = turnoverWidths();
    for (int c = 0; c < widths.size(); ++c) {
        grid->setColumnWidth(c, widths[c]);
        width += widths[c];
    }
    // Both scroll bars are off, so the fixed size has to hold everything: three rows of 20 plus 2
    // for the frame make 62.
    grid->setFixedSize(width, 3 * 20 + 2);
    const QStringList heads = turnoverHeads(), rowHeads = turnoverRowHeads();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c) {
            auto* item = new QTableWidgetItem(r == 0 ? heads[c] : c == 0 ? rowHeads[r - 1] : QString());
            item->setTextAlignment(Qt::AlignCenter);
            if (r == 0 || c == 0) item->setBackground(grid->palette().button());
            grid->setItem(r, c, item);
        }
    return grid;
}
}

RoomDaySheetWindow::RoomDaySheetWindow(QWidget* owner, RoomList& list) : DayReportWindow(owner, BusinessDays(list)), list_(list) {
    setWindowTitle(QStringLiteral("일일 입실내역(객실별)"));
    auto* layout = new QVBoxLayout(this);
    sheetTable = new QTableWidget(0, DayRoomShape::Columns, this);
    sheetTable->setObjectName(QStringLiteral("roomSheetTable"));
    sheetTable->horizontalHeader()->hide();
    sheetTable->verticalHeader()->hide();
    sheetTable->verticalHeader()->setDefaultSectionSize(RowHeight);
    sheetTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sheetTable->setSelectionMode(QAbstractItemView::NoSelection);
    sheetTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sheetTable->setStyleSheet(QStringLiteral("QTableWidget { gridline-color: palette(dark); }"));
    sheetTable->viewport()->setCursor(Qt::PointingHandCursor);
    sheetTable->setItemDelegate(new DayRoomCellDelegate(sheetTable));
    const QVector<int> widths = dayRoomWidths();
    int width = 56; // margins, frame and the vertical scroll bar
    for (int c = 0; c < widths.size(); ++c) {
        sheetTable->setColumnWidth(c, widths[c]);
        width += widths[c];
    }
    layout->addWidget(sheetTable, 1);

    auto* bottom = new QGridLayout;
    dayEdit = dayPicker();
    dayRangeLabel = new QLabel(this);
    dayRangeLabel->setObjectName(QStringLiteral("dayRangeLabel"));
    bottom->addWidget(new QLabel(QStringLiteral("기준날짜"), this), 0, 0);
    bottom->addWidget(dayEdit, 0, 1);
    bottom->addWidget(dayRangeLabel, 1, 0, 1, 2);
    summaryTable = makeSummary(this);
    summaryTable->setObjectName(QStringLiteral("turnoverTable"));
    bottom->addWidget(summaryTable, 0, 2, 2, 1);
    printButton = new QPushButton(QStringLiteral("인쇄"), this);
    closeButton = new QPushButton(QStringLiteral("닫기"), this);
    printButton->setObjectName(QStringLiteral("printButton"));
    closeButton->setObjectName(QStringLiteral("closeButton"));
    bottom->setColumnStretch(3, 1);
    bottom->addWidget(printButton, 0, 4);
    bottom->addWidget(closeButton, 1, 4);
    layout->addLayout(bottom);

    connect(sheetTable, &QTableWidget::cellDoubleClicked, this, &RoomDaySheetWindow::openStay);
    connect(printButton, &QPushButton::clicked, this, &RoomDaySheetWindow::printShownDay);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    resize(width, 680);
    // Last, since fillDay writes to both tables and the range label, which must exist by then.
    showToday();
}

RoomDaySheetWindow::~RoomDaySheetWindow() = default;

void RoomDaySheetWindow::fillDay(const DailyStayQuery& q) {
    const QStringList rooms = roomNumbersOf(list_);
    try {
        sheet_ = buildDayRooms(list_.db(), rooms, q, Clock::now());
    } catch (const DbError& e) {
        // A failed read is logged with its SQL and reported, and the stays shown before do not
        // remain on screen: sheet_ becomes the bare layout of the rooms with the range that was
        // asked for.
        logSilentFailure(dayRoomStaysSql(q), e);
        setReadFailed(true);
        showInfo(readFailedText(e.text));
        sheet_ = dayRoomLayout(rooms);
        sheet_.start = q.start;
        sheet_.end = q.end;
    }
    dayRangeLabel->setText(sheet_.rangeText());
    sheetTable->clearContents();
    sheetTable->setRowCount(sheet_.rowCount());
    for (int r = 0; r < sheet_.rowCount(); ++r)
        for (int c = 0; c < DayRoomShape::Columns; ++c) {
            const DayRoomCell& cell = sheet_.cells[r][c];
            auto* item = new QTableWidgetItem(cell.text);
            // Headings and blanks get no number, so a double click on them opens nothing.
            if (cell.isStay()) item->setData(StayRole, cell.seq);
            sheetTable->setItem(r, c, item);
        }
    const QStringList counts = sheet_.summary.countTexts(), rates = sheet_.summary.rateTexts();
    // There are three counts but five rates: at c = 4 row 1 is blanked while row 2 takes rates[3].
    for (int c = 1; c <= 5; ++c) {
        summaryTable->item(1, c)->setText(c <= 3 ? counts[c - 1] : QString());
        summaryTable->item(2, c)->setText(rates[c - 1]);
    }
}

// The stay number comes from the cell's data, never from its text.
void RoomDaySheetWindow::openStay(int row, int column) {
    const QTableWidgetItem* item = sheetTable->item(row, column);
    const int seq = item ? item->data(StayRole).toInt() : 0;
    if (seq > 0) StayDetailDialog::showStay(this, list_, seq);
}

ReportPage RoomDaySheetWindow::printPage() const {
    return dayRoomsPage(sheet_, filledDay().toString(QStringLiteral("yyyy-MM-dd")));
}

