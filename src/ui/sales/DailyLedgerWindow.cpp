/*
 * Shows one business day's sales beside its expenses, with the settlement amount, and prints that
 * ledger. The constructor builds the widgets, reads the goods names and then has the base class
 * show today. fillDay reads a day into ledger_, writes the labels and grid from it, and leaves the
 * cell styling to paint. printPage works from the same ledger_, so printing does not query the
 * sales again.
 */
#include "ui/sales/DailyLedgerWindow.h"
#include "ui/common/EntryHelpers.h"
#include "core/base/MessageBoxes.h"
#include "core/db/Database.h"
#include "core/reports/DailyStays.h"
#include "core/rooms/RoomList.h"
#include "core/sales/Goods.h"
#include "platform/PortraitReportPrinter.h"
#include "ui/reports/ReportGrid.h"
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
constexpr quint32 White = 0xFFFFFF, ButtonFace = 0xF0F0F0, Black = 0x000000, Red = 0xFF0000;
}

DailyLedgerWindow::DailyLedgerWindow(QWidget* owner, RoomList& list) : DayReportWindow(owner, BusinessDays(list)), list_(list) {
    setWindowTitle(QStringLiteral("일 판매/지출"));
    auto* layout = new QVBoxLayout(this);
    ledgerTable = makeReportGrid(this, dayLedgerHeads(), dayLedgerWidths());
    ledgerTable->setObjectName(QStringLiteral("ledgerTable"));
    ledgerTable->horizontalHeader()->hide(); // both title rows are grid rows
    ledgerTable->verticalHeader()->setDefaultSectionSize(19);
    ledgerTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(ledgerTable, 1);

    auto* bottom = new QHBoxLayout;
    dayEdit = dayPicker();
    dayRangeLabel = new QLabel(this);
    dayRangeLabel->setObjectName(QStringLiteral("dayRangeLabel"));
    settlementLabel = new QLabel(this);
    settlementLabel->setObjectName(QStringLiteral("settlementLabel"));
    settlementLabel->setStyleSheet(QStringLiteral("color: white; background: black; font-weight: bold; padding: 4px;"));
    settlementLabel->setMinimumWidth(220);
    printButton = new QPushButton(QStringLiteral("인쇄"), this);
    closeButton = new QPushButton(QStringLiteral("닫기"), this);
    printButton->setObjectName(QStringLiteral("printButton"));
    closeButton->setObjectName(QStringLiteral("closeButton"));
    bottom->addWidget(new QLabel(QStringLiteral("기준날짜"), this));
    bottom->addWidget(dayEdit);
    bottom->addWidget(dayRangeLabel);
    bottom->addStretch(1);
    bottom->addWidget(settlementLabel);
    bottom->addWidget(printButton);
    bottom->addWidget(closeButton);
    layout->addLayout(bottom);

    connect(printButton, &QPushButton::clicked, this, &DailyLedgerWindow::printShownDay);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    // 50 pixels are added to the column widths, so columns adding up to 700 open a window 750
    // wide.
    int width = 50;
    for (int w : dayLedgerWidths()) width += w;
    resize(width, 560);
    // Must come before showToday, because buildDayLedger is given these names. A failed read
    // leaves the hash empty and the window still opens.
    try {
        goodsNames_ = Goods::names(list_.db());
    } catch (const DbError& e) {
        logSilentFailure(QStringLiteral("goods names"), e); // items show without names
    }
    showToday();
}

DailyLedgerWindow::~DailyLedgerWindow() = default;

// Replaces ledger_ as a whole whether the read works or fails, so the labels, the grid and a later
// printout never mix two days.
void DailyLedgerWindow::fillDay(const DailyStayQuery& q) {
    const LedgerRange range{q.start, q.end, q.withHidden};
    try {
        ledger_ = buildDayLedger(list_.db(), goodsNames_, range);
    } catch (const DbError& e) {
        // The screen stays usable: an empty ledger of that day.
        logSilentFailure(DayLedgerSql::roomSales(range), e);
        setReadFailed(true);
        showInfo(readFailedText(e.text));
        ledger_ = DayLedger{};
        // The fresh ledger has lost its range, so the requested one is put back for the range
        // label below.
        ledger_.start = range.start;
        ledger_.end = range.end;
    }
    dayRangeLabel->setText(ledger_.rangeText());
    settlementLabel->setText(ledger_.settlementText());
    fillReportGrid(ledgerTable, ledger_.gridRows());
    paint();
}

// Styles the grid after each fill and relies on the cells that fillReportGrid has made. Rows 0 and
// 1 are titles, and the ledger lines start at row 2.
void DailyLedgerWindow::paint() {
    using namespace DayLedgerColumn;
    // Spans belong to the view and not to the cells, so those from the previous fill are removed
    // before they are set again.
    ledgerTable->clearSpans();
    // The group captions stand over their columns as one cell each.
    ledgerTable->setSpan(0, SaleNumber, 1, 4);
    ledgerTable->setSpan(0, ExpenseNumber, 1, 4);
    // A span displays only its top left cell, so the caption kept under SaleCount is copied to
    // SaleNumber, where the span begins.
    ledgerTable->item(0, SaleNumber)->setText(dayLedgerGroupRow()[SaleCount]);
    ledgerTable->item(0, ExpenseNumber)->setText(dayLedgerGroupRow()[ExpenseItem]);
    for (int r = 0; r < ledgerTable->rowCount(); ++r) {
        const bool title = r < 2;
        const int line = r - 2;
        const bool red = line >= 0 && line < ledger_.sales.size() && isCancelOrExchange(ledger_.sales[line].name);
        for (int c = 0; c < Count; ++c) {
            QTableWidgetItem* item = ledgerTable->item(r, c);
            if (!item) continue;
            if (title) {
                item->setBackground(reportColour(ButtonFace));
                item->setTextAlignment(Qt::AlignCenter);
                // Leaving out the selectable and editable flags keeps the title rows from being
                // picked or changed.
                item->setFlags(Qt::ItemIsEnabled);
                continue;
            }
            item->setBackground(reportColour(White));
            const bool right = c == SaleCount || c == SaleAmount || c == ExpenseCount || c == ExpenseAmount;
            item->setTextAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            // Depends on the order of the column constants: only SaleItem through Spacer can turn
            // red, and other columns of a cancelled line stay black.
            const bool saleCell = c >= SaleItem && c <= Spacer;
            item->setForeground(reportColour(saleCell && red ? Red : Black));
        }
    }
}

ReportPage DailyLedgerWindow::printPage() const {
    return dayLedgerPage(ledger_, filledDay().toString(QStringLiteral("yyyy-MM-dd")));
}

void DailyLedgerWindow::preview(const ReportPage& page) {
    PortraitReportPrinter print(page);
    print.preview(this);
}
