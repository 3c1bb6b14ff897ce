/*
 * Shows the ledger of one month in a grid, for the year and month picked in two spin boxes. The
 * constructor builds the widgets, sets the current month and calls Fill; afterwards a spin box
 * leads there again when its value differs from the one last filled. Fill keeps the result in
 * ledger_, passes its rows to the grid and ends with paint, which sets colours, alignment and
 * flags.
 */
#include "ui/sales/FormMonthInout.h"
#include "ui/common/EntryHelpers.h"
#include "core/base/MessageBoxes.h"
#include "core/db/Database.h"
#include "core/reports/DailyStays.h"
#include "core/rooms/RoomList.h"
#include "ui/reports/ReportGrid.h"
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
constexpr quint32 White = 0xFFFFFF, ButtonFace = 0xF0F0F0;
}

TForm_MonthInout::TForm_MonthInout(QWidget* owner, TRoomList& list) : QDialog(owner), list_(list), days_(list) {
    setWindowTitle(QStringLiteral("월 수입/지출"));
    auto* layout = new QVBoxLayout(this);
    SGrid = MakeReportGrid(this, MonthLedgerHeads(), MonthLedgerWidths());
    // The titles stand in grid rows 0 and 1, so the table's own header is not needed.
    SGrid->horizontalHeader()->hide();
    SGrid->verticalHeader()->setDefaultSectionSize(19);
    SGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(SGrid, 1);

    auto* bottom = new QHBoxLayout;
    sedt_Y = new QSpinBox(this);
    sedt_Y->setRange(MonthLedgerFirstYear(), MonthLedgerLastYear(Clock::now()));
    sedt_M = new QSpinBox(this);
    sedt_M->setRange(1, 12);
    btn_Close = new QPushButton(QStringLiteral("닫기"), this);
    bottom->addWidget(new QLabel(QStringLiteral("기준월"), this));
    bottom->addWidget(sedt_Y);
    bottom->addWidget(sedt_M);
    bottom->addStretch(1);
    bottom->addWidget(btn_Close);
    layout->addLayout(bottom);

    int width = 50;
    for (int w : MonthLedgerWidths()) width += w;
    resize(width, 700);
    const QDate today = Clock::now().date();
    sedt_Y->setValue(today.year());
    sedt_M->setValue(today.month());
    // Connected after the setValue calls above, so that setting today's year and month starts no
    // reads of its own; the Fill below does the first one.
    connect(sedt_Y, &QSpinBox::valueChanged, this, &TForm_MonthInout::sedt_YChange);
    connect(sedt_M, &QSpinBox::valueChanged, this, &TForm_MonthInout::sedt_MChange);
    connect(btn_Close, &QPushButton::clicked, this, &QDialog::reject);
    Fill();
}

TForm_MonthInout::~TForm_MonthInout() = default;

void TForm_MonthInout::Fill() {
    // Noted before the read, so a month whose read failed also counts as filled and the change
    // handlers do not ask for it again.
    lastYear_ = sedt_Y->value();
    lastMonth_ = sedt_M->value();
    const bool withHidden = days_.seesHiddenStays();
    try {
        ledger_ = BuildMonthLedger(list_.db(), days_.closeTime(), lastYear_, lastMonth_, withHidden);
    } catch (const DbError& e) {
        LogSilentFailure(QStringLiteral("monthly ledger"), e);
        ShowInfo(ReadFailedText(e.text));
        // An empty ledger for the requested month replaces the old one, so that ledger() does not
        // go on returning the figures of the month shown before.
        ledger_ = MonthLedger{lastYear_, lastMonth_, {}, 0, 0, 0};
    }
    FillReportGrid(SGrid, ledger_.gridRows());
    paint();
}

void TForm_MonthInout::paint() {
    SGrid->clearSpans();
    for (int r = 0; r < SGrid->rowCount(); ++r)
        for (int c = 0; c < SGrid->columnCount(); ++c) {
            QTableWidgetItem* item = SGrid->item(r, c);
            if (!item) continue;
            if (r < 2) {
                item->setBackground(ReportColour(ButtonFace));
                item->setTextAlignment(Qt::AlignCenter);
                // Enabled alone leaves out the selectable and editable flags, so a title cell can
                // be neither picked nor typed in.
                item->setFlags(Qt::ItemIsEnabled);
            } else {
                item->setBackground(ReportColour(c == 0 ? ButtonFace : White));
                item->setTextAlignment((c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            }
        }
}

void TForm_MonthInout::sedt_YChange() {
    if (sedt_Y->value() != lastYear_) Fill();
}

void TForm_MonthInout::sedt_MChange() {
    if (sedt_M->value() != lastMonth_) Fill();
}
