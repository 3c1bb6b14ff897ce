/*
 * Shows the stays of one month as a table with a totals row, and lets the operator pick the month
 * and print it. Fill() is the only place that loads sheet_ and redraws the table; it runs once at
 * the end of the constructor and again when a picker moves to another value. year_ and month_ hold
 * the month on show, and the picker slots compare against them. readFailed_ carries the outcome of
 * the last read to the print button.
 */
#include "ui/reports/FormMonthEnter.h"
#include "ui/common/EntryHelpers.h"
#include "core/base/MessageBoxes.h"
#include "core/db/Database.h"
#include "core/reports/DailyStays.h"
#include "core/rooms/RoomList.h"
#include "platform/ReportPrint.h"
#include "ui/reports/ReportGrid.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Overnight and long stays share one colour; columns that are no stay type are black.
quint32 numberColour(int column) {
    using namespace MonthStayColumn;
    if (column == DayUse) return 0x0000FF;
    if (column == Overnight || column == LongStay) return 0xFF0000;
    return 0x000000;
}
}

TForm_MonthEnter::TForm_MonthEnter(QWidget* owner, TRoomList& list) : QDialog(owner), list_(list), days_(list) {
    setWindowTitle(QStringLiteral("월별 입실내역"));
    auto* layout = new QVBoxLayout(this);
    SGrid = MakeReportGrid(this, MonthStayHeads(), MonthStayWidths());
    SGrid->verticalHeader()->setDefaultSectionSize(19);
    SGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(SGrid, 1);

    auto* bottom = new QHBoxLayout;
    sedt_Y = new QSpinBox(this);
    sedt_M = new QSpinBox(this);
    const TDateTime now = Clock::now();
    // The ranges must be set before the values: a QSpinBox starts with 0 to 99 and would cut a
    // year such as 2024 down to 99.
    sedt_Y->setRange(MonthPickerFirstYear(), MonthPickerLastYear(now));
    sedt_M->setRange(1, 12);
    Lbl_DateTerm = new QLabel(this);
    RzBitBtn1 = new QPushButton(QStringLiteral("인쇄"), this);
    btn_Close = new QPushButton(QStringLiteral("닫기"), this);
    bottom->addWidget(new QLabel(QStringLiteral("기준월"), this));
    bottom->addWidget(sedt_Y);
    bottom->addWidget(new QLabel(QStringLiteral("년"), this));
    bottom->addWidget(sedt_M);
    bottom->addSpacing(12);
    bottom->addWidget(Lbl_DateTerm);
    bottom->addStretch(1);
    bottom->addWidget(RzBitBtn1);
    bottom->addWidget(btn_Close);
    layout->addLayout(bottom);

    // The current month is remembered before the pickers show it, so that
    // setting them does not fill twice.
    year_ = now.date().year();
    month_ = now.date().month();
    sedt_Y->setValue(year_);
    sedt_M->setValue(month_);
    // By default a QSpinBox also reports while a number is being typed: entering 12 as the month
    // can fill for 1 first and then for 12.
    connect(sedt_Y, &QSpinBox::valueChanged, this, &TForm_MonthEnter::sedt_YChange);
    connect(sedt_M, &QSpinBox::valueChanged, this, &TForm_MonthEnter::sedt_MChange);
    connect(RzBitBtn1, &QPushButton::clicked, this, &TForm_MonthEnter::RzBitBtn1Click);
    connect(btn_Close, &QPushButton::clicked, this, &QDialog::reject);

    int width = 40;
    for (int w : MonthStayWidths()) width += w;
    resize(width, 720);
    Fill();
}

TForm_MonthEnter::~TForm_MonthEnter() = default;

void TForm_MonthEnter::Fill() {
    // Both values are fetched before the try block because the catch branch needs them as well.
    const bool withHidden = days_.seesHiddenStays();
    const TDateTime close = days_.closeTime();
    try {
        sheet_ = BuildMonthStays(list_.db(), close, year_, month_, withHidden);
        readFailed_ = false;
    } catch (const DbError& e) {
        // Builds the month without stays first, since the logged SQL takes its start and end from
        // this sheet. It also replaces the month shown before.
        sheet_ = MonthStayDays(close, year_, month_);
        LogSilentFailure(MonthStaysSql(sheet_.start, sheet_.end, withHidden), e);
        readFailed_ = true;
        ShowInfo(ReadFailedText(e.text));
    }
    Lbl_DateTerm->setText(sheet_.rangeText());
    QVector<QStringList> rows;
    for (const MonthStayRow& day : sheet_.days) rows << day.cells();
    // The totals go last, so a sheet of 30 days gives 31 table rows.
    rows << sheet_.totals.cells();
    FillReportGrid(SGrid, rows);
    for (int r = 0; r < SGrid->rowCount(); ++r)
        for (int c = 0; c < SGrid->columnCount(); ++c) {
            QTableWidgetItem* item = SGrid->item(r, c);
            // The day column is styled as a heading and skips the number formatting below.
            if (c == MonthStayColumn::Day) {
                item->setBackground(palette().button());
                item->setTextAlignment(Qt::AlignCenter);
                continue;
            }
            // Changes only the text on the screen; sheet_, which the printout uses, keeps its
            // values.
            item->setText(MonthStayShown(item->text()));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setForeground(ReportColour(numberColour(c)));
        }
}

void TForm_MonthEnter::sedt_YChange() {
    // Ignores a signal for the year already on show, which would only read the same month again.
    if (sedt_Y->value() == year_) return;
    year_ = sedt_Y->value();
    Fill();
}

void TForm_MonthEnter::sedt_MChange() {
    if (sedt_M->value() == month_) return;
    month_ = sedt_M->value();
    Fill();
}

void TForm_MonthEnter::RzBitBtn1Click() {
    // After a failed read sheet_ holds a month without stays, and printed it would look like a
    // month with no guests.
    if (readFailed_) {
        ShowInfo(PrintAfterReadFailedText());
        return;
    }
    TPrint_DayEnter print(printPage());
    print.preview(this);
}
