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

TForm_DayInout::TForm_DayInout(QWidget* owner, TRoomList& list) : QDialog(owner), list_(list), days_(list) {
    setWindowTitle(QStringLiteral("일 판매/지출"));
    auto* layout = new QVBoxLayout(this);
    SGrid = MakeReportGrid(this, DayLedgerHeads(), DayLedgerWidths());
    SGrid->horizontalHeader()->hide(); // both title rows are grid rows
    SGrid->verticalHeader()->setDefaultSectionSize(19);
    SGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(SGrid, 1);

    auto* bottom = new QHBoxLayout;
    DP = MakeDayPicker(this);
    Lbl_DateTerm = new QLabel(this);
    Label2 = new QLabel(this);
    Label2->setStyleSheet(QStringLiteral("color: white; background: black; font-weight: bold; padding: 4px;"));
    Label2->setMinimumWidth(220);
    BitBtn1 = new QPushButton(QStringLiteral("인쇄"), this);
    Btn_Close = new QPushButton(QStringLiteral("닫기"), this);
    bottom->addWidget(new QLabel(QStringLiteral("기준날짜"), this));
    bottom->addWidget(DP);
    bottom->addWidget(Lbl_DateTerm);
    bottom->addStretch(1);
    bottom->addWidget(Label2);
    bottom->addWidget(BitBtn1);
    bottom->addWidget(Btn_Close);
    layout->addLayout(bottom);

    connect(DP, &QDateEdit::dateChanged, this, &TForm_DayInout::DPChange);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm_DayInout::BitBtn1Click);
    connect(Btn_Close, &QPushButton::clicked, this, &QDialog::reject);

    int width = 50;
    for (int w : DayLedgerWidths()) width += w;
    resize(width, 560);
    try {
        goodsNames_ = Goods::Names(list_.db());
    } catch (const DbError& e) {
        LogSilentFailure(QStringLiteral("goods names"), e); // items show without names
    }
    const QSignalBlocker block(DP);
    DP->setDate(Clock::now().date());
    Fill();
}

TForm_DayInout::~TForm_DayInout() = default;

void TForm_DayInout::Fill() {
    filledDate_ = DP->date();
    const DailyStayQuery q =
        days_.dayOf(filledDate_);
    const LedgerRange range{q.start, q.end, q.withHidden};
    try {
        ledger_ = BuildDayLedger(list_.db(), goodsNames_, range);
        readFailed_ = false;
    } catch (const DbError& e) {
        // The screen stays usable: an empty ledger of that day.
        LogSilentFailure(DayLedgerSql::roomSales(range), e);
        readFailed_ = true;
        ShowInfo(ReadFailedText(e.text));
        ledger_ = DayLedger{};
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
    SGrid->clearSpans();
    // The group captions stand over their columns as one cell each.
    SGrid->setSpan(0, SaleNumber, 1, 4);
    SGrid->setSpan(0, ExpenseNumber, 1, 4);
    SGrid->item(0, SaleNumber)->setText(DayLedgerGroupRow()[SaleCount]);
    SGrid->item(0, ExpenseNumber)->setText(DayLedgerGroupRow()[ExpenseItem]);
    for (int r = 0; r < SGrid->rowCount(); ++r) {
        const bool title = r < 2;
        const int line = r - 2;
        const bool red = line >= 0 && line < ledger_.sales.size() && IsCancelOrExchange(ledger_.sales[line].name);
        for (int c = 0; c < Count; ++c) {
            QTableWidgetItem* item = SGrid->item(r, c);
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
            const bool saleCell = c >= SaleItem && c <= Spacer;
            item->setForeground(ReportColour(saleCell && red ? Red : Black));
        }
    }
}

void TForm_DayInout::DPChange() {
    if (DP->date() != filledDate_) Fill();
}

ReportPage TForm_DayInout::printPage() const {
    return DayLedgerPage(ledger_, filledDate_.toString(QStringLiteral("yyyy-MM-dd")));
}

void TForm_DayInout::BitBtn1Click() {
    if (readFailed_) {
        ShowInfo(PrintAfterReadFailedText());
        return;
    }
    TPrint_DayInOut print(printPage());
    print.preview(this);
}
