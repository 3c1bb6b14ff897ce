/*
 * Shows one month's ledger in a grid and reads it again whenever the year or month box moves to
 * another value. The constructor builds the widgets, sets today's month and calls fill(), which
 * reads the ledger, writes the grid and then has paint() colour it. lastYear_ and lastMonth_ hold
 * the month on display, so the change handlers can tell a real change from a repeated value.
 */
#include "ui/sales/MonthlyLedgerWindow.h"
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

MonthlyLedgerWindow::MonthlyLedgerWindow(QWidget* owner, RoomList& list) : QDialog(owner), list_(list), days_(list) {
    setWindowTitle(QStringLiteral("월 수입/지출"));
    auto* layout = new QVBoxLayout(this);
    ledgerTable = makeReportGrid(this, monthLedgerHeads(), monthLedgerWidths());
    // The column titles are ordinary rows 0 and 1 of the grid, so the table's own header would be
    // a duplicate.
    ledgerTable->horizontalHeader()->hide();
    ledgerTable->verticalHeader()->setDefaultSectionSize(19);
    ledgerTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(ledgerTable, 1);

    auto* bottom = new QHBoxLayout;
    yearSpin = new QSpinBox(this);
    yearSpin->setRange(monthLedgerFirstYear(), monthLedgerLastYear(Clock::now()));
    monthSpin = new QSpinBox(this);
    monthSpin->setRange(1, 12);
    closeButton = new QPushButton(QStringLiteral("닫기"), this);
    bottom->addWidget(new QLabel(QStringLiteral("기준월"), this));
    bottom->addWidget(yearSpin);
    bottom->addWidget(monthSpin);
    bottom->addStretch(1);
    bottom->addWidget(closeButton);
    layout->addLayout(bottom);

    // Starts with 50 spare pixels on top of the summed column widths, so the columns do not fill
    // the window edge to edge.
    int width = 50;
    for (int w : monthLedgerWidths()) width += w;
    resize(width, 700);
    const QDate today = Clock::now().date();
    // Both values are set before the signals are connected; otherwise each setValue could start a
    // read of its own before the fill() below.
    yearSpin->setValue(today.year());
    monthSpin->setValue(today.month());
    connect(yearSpin, &QSpinBox::valueChanged, this, &MonthlyLedgerWindow::yearChanged);
    connect(monthSpin, &QSpinBox::valueChanged, this, &MonthlyLedgerWindow::monthChanged);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    fill();
}

MonthlyLedgerWindow::~MonthlyLedgerWindow() = default;

void MonthlyLedgerWindow::fill() {
    // Recorded before the read, so a failed month also counts as shown and is not read again until
    // a box changes.
    lastYear_ = yearSpin->value();
    lastMonth_ = monthSpin->value();
    const bool withHidden = days_.seesHiddenStays();
    try {
        ledger_ = buildMonthLedger(list_.db(), days_.closeTime(), lastYear_, lastMonth_, withHidden);
    } catch (const DbError& e) {
        logSilentFailure(QStringLiteral("monthly ledger"), e);
        showInfo(readFailedText(e.text));
        // An empty ledger with zero totals replaces the previous one, so figures of another month
        // never stand under the chosen date.
        ledger_ = MonthLedger{lastYear_, lastMonth_, {}, 0, 0, 0};
    }
    fillReportGrid(ledgerTable, ledger_.gridRows());
    paint();
}

void MonthlyLedgerWindow::paint() {
    // Spans from an earlier fill would otherwise stay on the table when the new rows are painted.
    ledgerTable->clearSpans();
    for (int r = 0; r < ledgerTable->rowCount(); ++r)
        for (int c = 0; c < ledgerTable->columnCount(); ++c) {
            QTableWidgetItem* item = ledgerTable->item(r, c);
            if (!item) continue;
            if (r < 2) {
                item->setBackground(reportColour(ButtonFace));
                item->setTextAlignment(Qt::AlignCenter);
                // Enabled alone leaves out selectable and editable, so the title cells can be
                // neither picked nor typed into.
                item->setFlags(Qt::ItemIsEnabled);
            } else {
                item->setBackground(reportColour(c == 0 ? ButtonFace : White));
                item->setTextAlignment((c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            }
        }
}

void MonthlyLedgerWindow::yearChanged() {
    if (yearSpin->value() != lastYear_) fill();
}

void MonthlyLedgerWindow::monthChanged() {
    if (monthSpin->value() != lastMonth_) fill();
}
