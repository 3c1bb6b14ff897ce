/*
 * Lists one month's off periods in a read-only grid, chosen with a year and a month spin box. The
 * constructor sets both spins to the current month and fills the grid once; after that each change
 * of a spin runs ShowMonth, which reads the rows again from OffPeriodLog. No rows are kept outside
 * the grid.
 */
#include "ui/admin/FormPctime.h"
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

TForm_Pctime::TForm_Pctime(QWidget* owner, TRoomList* roomList) : QDialog(owner), roomList_(roomList) {
    setWindowTitle(QStringLiteral("PC 전원 ON/OFF 내역"));
    setFixedSize(491, 480);

    SGrid = new QTableWidget(this);
    SGrid->setGeometry(0, 0, 491, 436);
    SGrid->setColumnCount(4);
    SGrid->setHorizontalHeaderLabels({QStringLiteral("순번"), QStringLiteral("OFF시간"), QStringLiteral("ON시간"),
                                      QStringLiteral("경과시간(시:분:초)")});
    const int widths[] = {60, 120, 120, 160};
    for (int c = 0; c < 4; ++c) SGrid->setColumnWidth(c, widths[c]);
    SGrid->verticalHeader()->hide();
    SGrid->verticalHeader()->setDefaultSectionSize(20);
    SGrid->horizontalHeader()->setFixedHeight(20);
    SGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    SGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    SGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);

    lbl_Month = new QLabel(QStringLiteral("기준월"), this);
    lbl_Month->setGeometry(10, 448, 50, 22);
    sedt_Y = new QSpinBox(this);
    sedt_Y->setGeometry(62, 446, 70, 24);
    lbl_Year = new QLabel(QStringLiteral("년"), this);
    lbl_Year->setGeometry(136, 448, 20, 22);
    sedt_M = new QSpinBox(this);
    sedt_M->setGeometry(158, 446, 50, 24);
    sedt_M->setRange(1, 12);
    btn_Close = new QPushButton(QStringLiteral("닫기"), this);
    btn_Close->setGeometry(396, 445, 85, 26);

    // The year list reaches well past today, so the screen does not age out.
    const QDate today = Clock::now().date();
    // The range is set before the value, because a spin box clamps its value to the range. A clock
    // at 2025 gives 2000 to 2035; one at 1980 gives only 2000, where the inner max keeps the upper
    // end from falling below the lower.
    sedt_Y->setRange(2000, std::max(2000, today.year() + 10));
    sedt_Y->setValue(today.year());
    sedt_M->setValue(today.month());
    // Called once by hand before the signals are connected, so that setting the two starting
    // values does not query the database for each of them.
    ShowMonth();
    connect(sedt_Y, &QSpinBox::valueChanged, this, &TForm_Pctime::ShowMonth);
    connect(sedt_M, &QSpinBox::valueChanged, this, &TForm_Pctime::ShowMonth);
    connect(btn_Close, &QPushButton::clicked, this, &QDialog::reject);

    CentreOnScreen(this);
}

void TForm_Pctime::ShowMonth() {
    // The old rows go first, so without a room list or after a database error the grid is empty
    // and does not show another month's periods under the new date.
    SGrid->clearContents();
    SGrid->setRowCount(0);
    if (!roomList_) return;
    QVector<QStringList> rows;
    try {
        rows = OffPeriodLog::MonthRows(*roomList_, sedt_Y->value(), sedt_M->value());
    } catch (const DbError& e) {
        ShowInfo(e.text);
    }
    // The rows must exist before setItem, which ignores a cell outside the table. The table takes
    // ownership of the items.
    SGrid->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) SGrid->setItem(r, c, new QTableWidgetItem(rows[r][c]));
}
