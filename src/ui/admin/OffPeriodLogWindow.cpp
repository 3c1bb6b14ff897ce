/*
 * Lists the off periods of one month in a read-only table, one table row for each string list that
 * OffPeriodLog::monthRows returns. The constructor puts the current month into the spins, fills
 * the table once and only then connects them; from there on a change of year or month runs
 * showMonth again. The rows are kept nowhere but in the table, so each call reads them anew.
 */
#include "ui/admin/OffPeriodLogWindow.h"
#include "ui/common/EntryHelpers.h"
#include "core/admin/OffPeriodLog.h"
#include "core/db/Database.h"
#include "core/base/DateTime.h"
#include "core/base/MessageBoxes.h"
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

OffPeriodLogWindow::OffPeriodLogWindow(QWidget* owner, RoomList* roomList) : QDialog(owner), roomList_(roomList) {
    setWindowTitle(QStringLiteral("PC 전원 ON/OFF 내역"));
    setFixedSize(491, 480);

    offPeriodTable = new QTableWidget(this);
    offPeriodTable->setGeometry(0, 0, 491, 436);
    offPeriodTable->setColumnCount(4);
    offPeriodTable->setHorizontalHeaderLabels({QStringLiteral("순번"), QStringLiteral("OFF시간"), QStringLiteral("ON시간"),
                                      QStringLiteral("경과시간(시:분:초)")});
    // The four columns take 460 of the 491 pixels, which leaves room for a vertical scroll bar.
    const int widths[] = {60, 120, 120, 160};
    for (int c = 0; c < 4; ++c) offPeriodTable->setColumnWidth(c, widths[c]);
    offPeriodTable->verticalHeader()->hide();
    offPeriodTable->verticalHeader()->setDefaultSectionSize(20);
    offPeriodTable->horizontalHeader()->setFixedHeight(20);
    offPeriodTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    offPeriodTable->setSelectionMode(QAbstractItemView::SingleSelection);
    offPeriodTable->setEditTriggers(QAbstractItemView::NoEditTriggers);

    monthLabel = new QLabel(QStringLiteral("기준월"), this);
    monthLabel->setGeometry(10, 448, 50, 22);
    yearSpin = new QSpinBox(this);
    yearSpin->setGeometry(62, 446, 70, 24);
    yearLabel = new QLabel(QStringLiteral("년"), this);
    yearLabel->setGeometry(136, 448, 20, 22);
    monthSpin = new QSpinBox(this);
    monthSpin->setGeometry(158, 446, 50, 24);
    monthSpin->setRange(1, 12);
    closeButton = new QPushButton(QStringLiteral("닫기"), this);
    closeButton->setGeometry(396, 445, 85, 26);
    offPeriodTable->setObjectName(QStringLiteral("offPeriodTable"));
    monthLabel->setObjectName(QStringLiteral("monthLabel"));
    yearSpin->setObjectName(QStringLiteral("yearSpin"));
    yearLabel->setObjectName(QStringLiteral("yearLabel"));
    monthSpin->setObjectName(QStringLiteral("monthSpin"));
    closeButton->setObjectName(QStringLiteral("closeButton"));

    // The year list reaches well past today, so the screen does not age out.
    const QDate today = Clock::now().date();
    // The range has to come before the value, since a new spin box stops at 99 and would cut the
    // year down. In 2024 the list ends at 2034; with a clock set to 1985 the max keeps the end at
    // 2000 instead of 1995, below the start.
    yearSpin->setRange(2000, std::max(2000, today.year() + 10));
    yearSpin->setValue(today.year());
    monthSpin->setValue(today.month());
    // Called directly because the spins are not connected yet; connected earlier, setting the year
    // and then the month could each have read a list.
    showMonth();
    connect(yearSpin, &QSpinBox::valueChanged, this, &OffPeriodLogWindow::showMonth);
    connect(monthSpin, &QSpinBox::valueChanged, this, &OffPeriodLogWindow::showMonth);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    centreOnScreen(this);
}

void OffPeriodLogWindow::showMonth() {
    // Emptied before anything can fail, so that the rows of the month shown before never stand
    // under a newly chosen one.
    offPeriodTable->clearContents();
    offPeriodTable->setRowCount(0);
    if (!roomList_) return;
    QVector<QStringList> rows;
    try {
        rows = OffPeriodLog::monthRows(*roomList_, yearSpin->value(), monthSpin->value());
    } catch (const DbError& e) {
        // rows is still empty here, so the code below leaves an empty table after the message.
        showInfo(e.text);
    }
    // The rows must exist before setItem can place cells in them; the table then owns the items
    // and frees them when it is cleared.
    offPeriodTable->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) offPeriodTable->setItem(r, c, new QTableWidgetItem(rows[r][c]));
}
