/*
 * Puts the stays of a chosen month into a table, one line per day and the totals below, with a
 * preview for printing. Each change of month takes one path: a spin box signal reaches
 * yearChanged() or monthChanged(), which stores the new value and calls fill(). fill() reads the
 * month into sheet_, then rebuilds the range label and the table from it. printReport() uses the
 * same sheet_ without reading again, and refuses if the last read failed.
 */
#include "ui/reports/MonthlyStaysWindow.h"
#include <utility>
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
// Picks the text colour by column: one for day use, one shared by overnight and long stays, and
// black for the rest.
quint32 numberColour(int column) {
    using namespace MonthStayColumn;
    if (column == DayUse) return 0x0000FF;
    if (column == Overnight || column == LongStay) return 0xFF0000;
    return 0x000000;
}
}

MonthlyStaysWindow::MonthlyStaysWindow(QWidget* owner, RoomList& list) : QDialog(owner), list_(list), days_(list) {
    setWindowTitle(QStringLiteral("월별 입실내역"));
    auto* layout = new QVBoxLayout(this);
    stayTable = makeReportGrid(this, monthStayHeads(), monthStayWidths());
    stayTable->verticalHeader()->setDefaultSectionSize(19);
    // The scroll bar is always there, so the width left for the columns is the same for short and
    // long months.
    stayTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(stayTable, 1);

    auto* bottom = new QHBoxLayout;
    yearSpin = new QSpinBox(this);
    monthSpin = new QSpinBox(this);
    const DateTime now = Clock::now();
    // Set before the values, because setValue() clamps to the range in force, which at first ends
    // at 99.
    yearSpin->setRange(monthPickerFirstYear(), monthPickerLastYear(now));
    monthSpin->setRange(1, 12);
    dayRangeLabel = new QLabel(this);
    printButton = new QPushButton(QStringLiteral("인쇄"), this);
    closeButton = new QPushButton(QStringLiteral("닫기"), this);
    // The array copies the pointers as they are now, so all six widgets must have been created
    // above. A widget added later needs its own entry to get a name.
    const std::pair<QObject*, const char*> names[] = {{stayTable, "stayTable"}, {yearSpin, "yearSpin"},
                                                     {monthSpin, "monthSpin"}, {dayRangeLabel, "dayRangeLabel"},
                                                     {printButton, "printButton"}, {closeButton, "closeButton"}};
    for (const auto& [widget, name] : names) widget->setObjectName(QString::fromLatin1(name));
    bottom->addWidget(new QLabel(QStringLiteral("기준월"), this));
    bottom->addWidget(yearSpin);
    bottom->addWidget(new QLabel(QStringLiteral("년"), this));
    bottom->addWidget(monthSpin);
    bottom->addSpacing(12);
    bottom->addWidget(dayRangeLabel);
    bottom->addStretch(1);
    bottom->addWidget(printButton);
    bottom->addWidget(closeButton);
    layout->addLayout(bottom);

    // The current month is remembered before the pickers show it, so that
    // setting them does not fill twice.
    year_ = now.date().year();
    month_ = now.date().month();
    yearSpin->setValue(year_);
    monthSpin->setValue(month_);
    // The slots take no argument; Qt drops the new number, and they read it from the spin box
    // instead.
    connect(yearSpin, &QSpinBox::valueChanged, this, &MonthlyStaysWindow::yearChanged);
    connect(monthSpin, &QSpinBox::valueChanged, this, &MonthlyStaysWindow::monthChanged);
    connect(printButton, &QPushButton::clicked, this, &MonthlyStaysWindow::printReport);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    // The columns plus 40 pixels of room beside them: widths adding up to 700 give a window of
    // 740.
    int width = 40;
    for (int w : monthStayWidths()) width += w;
    resize(width, 720);
    // Needs year_, month_ and the finished table, so it is the last step.
    fill();
}

MonthlyStaysWindow::~MonthlyStaysWindow() = default;

void MonthlyStaysWindow::fill() {
    const bool withHidden = days_.seesHiddenStays();
    const DateTime close = days_.closeTime();
    try {
        sheet_ = buildMonthStays(list_.db(), close, year_, month_, withHidden);
        // Reached only if the read did not throw, so one good read allows printing again after a
        // failure.
        readFailed_ = false;
    } catch (const DbError& e) {
        // Stands in for the unread month: the days are listed without stays, and its start and end
        // feed both the log entry and the range label.
        sheet_ = monthStayDays(close, year_, month_);
        logSilentFailure(monthStaysSql(sheet_.start, sheet_.end, withHidden), e);
        readFailed_ = true;
        showInfo(readFailedText(e.text));
    }
    dayRangeLabel->setText(sheet_.rangeText());
    QVector<QStringList> rows;
    for (const MonthStayRow& day : sheet_.days) rows << day.cells();
    // Added after the days, which makes the totals the bottom row.
    rows << sheet_.totals.cells();
    fillReportGrid(stayTable, rows);
    for (int r = 0; r < stayTable->rowCount(); ++r)
        for (int c = 0; c < stayTable->columnCount(); ++c) {
            // Used without a null check, so this loop depends on fillReportGrid() having put an
            // item into every cell.
            QTableWidgetItem* item = stayTable->item(r, c);
            if (c == MonthStayColumn::Day) {
                item->setBackground(palette().button());
                item->setTextAlignment(Qt::AlignCenter);
                continue;
            }
            // Reformats the text on screen only. The page is made from sheet_, so it does not
            // depend on this.
            item->setText(monthStayShown(item->text()));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setForeground(reportColour(numberColour(c)));
        }
}

void MonthlyStaysWindow::yearChanged() {
    // Stops a repeated value from causing another read, and another message if the database is
    // down.
    if (yearSpin->value() == year_) return;
    year_ = yearSpin->value();
    fill();
}

void MonthlyStaysWindow::monthChanged() {
    if (monthSpin->value() == month_) return;
    month_ = monthSpin->value();
    fill();
}

void MonthlyStaysWindow::printReport() {
    // Without this check the sheet left by a failed read would print as a month in which nobody
    // stayed.
    if (readFailed_) {
        showInfo(printAfterReadFailedText());
        return;
    }
    // Builds the page from sheet_ at this moment, so it shows the month of the last fill.
    ReportPrinter print(printPage());
    print.preview(this);
}
