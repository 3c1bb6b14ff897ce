/*
 * Builds and refills the plain read-only tables that the report windows and the stay detail share.
 */
#include "ui/reports/ReportGrid.h"
#include <QHeaderView>

QTableWidget* makeReportGrid(QWidget* parent, const QStringList& heads, const QVector<int>& widths) {
    auto* grid = new QTableWidget(0, int(heads.size()), parent);
    grid->setHorizontalHeaderLabels(heads);
    // Stops at the shorter of the two lists, so a heading without a width keeps Qt's default
    // width.
    for (int c = 0; c < widths.size() && c < heads.size(); ++c) grid->setColumnWidth(c, widths[c]);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setWordWrap(false);
    return grid;
}

// Texts beyond the last column are dropped, and a row with too few texts leaves its remaining
// cells without an item, so item(r, c) is null there.
void fillReportGrid(QTableWidget* grid, const QVector<QStringList>& rows) {
    grid->clearContents();
    grid->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size() && c < grid->columnCount(); ++c)
            grid->setItem(r, c, new QTableWidgetItem(rows[r][c]));
}

// Takes 0xRRGGBB: 0x0000FF becomes 0xFF0000FF, an opaque blue.
QColor reportColour(quint32 rgb) { return QColor::fromRgb(QRgb(0xFF000000u | rgb)); }
