/*
 * Puts the sales and expenses of a business day side by side in one grid and prints them.
 * Construction ends by showing today, once the goods names are in. Each fillDay stores the day in
 * ledger_, from which the labels, the grid and the printed page are all made, and paint then
 * styles the grid.
 */
#include "ui/sales/FormDayInout.h"
#include "ui/common/EntryHelpers.h"
#include "core/base/MessageBoxes.h"
#include "core/db/Database.h"
#include "core/reports/DailyStays.h"
#include "core/rooms/RoomList.h"
#include "core/sales/Goods.h"
#include "platform/PrintDayInOut.h"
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

TForm_DayInout::TForm_DayInout(QWidget* owner, TRoomList& list) : DayReportWindow(owner, BusinessDays(list)), list_(list) {
    setWindowTitle(QStringLiteral("일 판매/지출"));
    auto* layout = new QVBoxLayout(this);
    SGrid = MakeReportGrid(this, DayLedgerHeads(), DayLedgerWidths());
    SGrid->setObjectName(QStringLiteral("ledgerTable"));
    SGrid->horizontalHeader()->hide(); // both title rows are grid rows
    SGrid->verticalHeader()->setDefaultSectionSize(19);
    SGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(SGrid, 1);

    // The object names set here and on the grid differ from the member names, so a lookup by
    // object name has to use these strings.
    auto* bottom = new QHBoxLayout;
    DP = dayPicker();
    Lbl_DateTerm = new QLabel(this);
    Lbl_DateTerm->setObjectName(QStringLiteral("dayRangeLabel"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("settlementLabel"));
    Label2->setStyleSheet(QStringLiteral("color: white; background: black; font-weight: bold; padding: 4px;"));
    Label2->setMinimumWidth(220);
    BitBtn1 = new QPushButton(QStringLiteral("인쇄"), this);
    Btn_Close = new QPushButton(QStringLiteral("닫기"), this);
    BitBtn1->setObjectName(QStringLiteral("printButton"));
    Btn_Close->setObjectName(QStringLiteral("closeButton"));
    bottom->addWidget(new QLabel(QStringLiteral("기준날짜"), this));
    bottom->addWidget(DP);
    bottom->addWidget(Lbl_DateTerm);
    bottom->addStretch(1);
    bottom->addWidget(Label2);
    bottom->addWidget(BitBtn1);
    bottom->addWidget(Btn_Close);
    layout->addLayout(bottom);

    connect(BitBtn1, &QPushButton::clicked, this, &TForm_DayInout::printShownDay);
    connect(Btn_Close, &QPushButton::clicked, this, &QDialog::reject);

    int width = 50;
    for (int w : DayLedgerWidths()) width += w;
    resize(width, 560);
    // Has to run before showToday, since the ledger is built with these names. They are not read
    // again, so goods renamed while the window is open keep their old names here.
    try {
        goodsNames_ = Goods::Names(list_.db());
    } catch (const DbError& e) {
        LogSilentFailure(QStringLiteral("goods names"), e); // items show without names
    }
    showToday();
}

TForm_DayInout::~TForm_DayInout() = default;

// Reads the day and refreshes everything shown from it. The grid is filled before paint, which
// restyles existing cells and creates none.
void TForm_DayInout::fillDay(const DailyStayQuery& q) {
    const LedgerRange range{q.start, q.end, q.withHidden};
    try {
        ledger_ = BuildDayLedger(list_.db(), goodsNames_, range);
    } catch (const DbError& e) {
        // The screen stays usable: an empty ledger of that day.
        LogSilentFailure(DayLedgerSql::roomSales(range), e);
        // Tells the base class that what is shown is not a real reading of the day, before the
        // operator gets the message.
        setReadFailed(true);
        ShowInfo(ReadFailedText(e.text));
        ledger_ = DayLedger{};
        // Start and end are restored because the empty ledger has no range of its own and the
        // label is written from it.
        ledger_.start = range.start;
        ledger_.end = range.end;
    }
    Lbl_DateTerm->setText(ledger_.rangeText());
    Label2->setText(ledger_.settlementText());
    FillReportGrid(SGrid, ledger_.gridRows());
    paint();
}

void TForm_DayInout::paint() {
    using namespace DayLedgerColumn;
    // Old spans would outlast a refill, because the table view keeps them apart from its items.
    SGrid->clearSpans();
    // The group captions stand over their columns as one cell each.
    SGrid->setSpan(0, SaleNumber, 1, 4);
    SGrid->setSpan(0, ExpenseNumber, 1, 4);
    // Only the first cell of a span is visible, so each group caption moves there from the column
    // that holds it in the group row.
    SGrid->item(0, SaleNumber)->setText(DayLedgerGroupRow()[SaleCount]);
    SGrid->item(0, ExpenseNumber)->setText(DayLedgerGroupRow()[ExpenseItem]);
    for (int r = 0; r < SGrid->rowCount(); ++r) {
        const bool title = r < 2;
        const int line = r - 2;
        const bool red = line >= 0 && line < ledger_.sales.size() && IsCancelOrExchange(ledger_.sales[line].name);
        for (int c = 0; c < Count; ++c) {
            QTableWidgetItem* item = SGrid->item(r, c);
            // QTableWidget returns null for a position that was never given an item.
            if (!item) continue;
            if (title) {
                item->setBackground(ReportColour(ButtonFace));
                item->setTextAlignment(Qt::AlignCenter);
                item->setFlags(Qt::ItemIsEnabled);
                continue;
            }
            item->setBackground(ReportColour(White));
            const bool right = c == SaleCount || c == SaleAmount || c == ExpenseCount || c == ExpenseAmount;
            item->setTextAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            // Limits the red to the sale's columns, so an expense that happens to share the row is
            // not marked as cancelled.
            const bool saleCell = c >= SaleItem && c <= Spacer;
            item->setForeground(ReportColour(saleCell && red ? Red : Black));
        }
    }
}

// The heading uses the day that was filled, not the picker's date, so it belongs to the ledger
// being printed.
ReportPage TForm_DayInout::printPage() const {
    return DayLedgerPage(ledger_, filledDay().toString(QStringLiteral("yyyy-MM-dd")));
}

void TForm_DayInout::preview(const ReportPage& page) {
    TPrint_DayInOut print(page);
    print.preview(this);
}
