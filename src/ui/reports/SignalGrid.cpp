/*
 * Adds to the shared report grid what an event list needs: its own row height, a lasting vertical
 * scroll bar and colours chosen from each event's action.
 */
#include "ui/reports/SignalGrid.h"
#include "core/reports/StayDetail.h"
#include "ui/reports/ReportGrid.h"
#include <QHeaderView>

QTableWidget* makeSignalGrid(QWidget* parent, const QStringList& heads, const QVector<int>& widths, int rowHeight) {
    QTableWidget* grid = makeReportGrid(parent, heads, widths);
    // Replaces the 20 pixels set by makeReportGrid, so it must follow that call.
    grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    return grid;
}

void fillSignalGrid(QTableWidget* grid, const SignalHistory& history) {
    QVector<QStringList> rows;
    rows.reserve(history.rows.size());
    for (const SignalRow& r : history.rows) rows << r.cells;
    fillReportGrid(grid, rows);
    const QBrush buttonFace = grid->palette().button(), text = grid->palette().text();
    for (int r = 0; r < grid->rowCount(); ++r) {
        // Grid row r is history.rows[r], because fillReportGrid has just made one row per entry.
        // An action without a colour of its own leaves the optional empty, and the palette's text
        // colour is used.
        const auto colour = signalTextColour(history.rows[r].cells[SignalColumn::Action]);
        for (int c = 0; c < grid->columnCount(); ++c) {
            QTableWidgetItem* item = grid->item(r, c);
            if (!item) continue;
            item->setTextAlignment(Qt::AlignCenter);
            if (c == SignalColumn::Number) {
                item->setBackground(buttonFace);
                continue;
            }
            item->setBackground(Qt::white);
            item->setForeground(colour ? QBrush(reportColour(*colour)) : text);
        }
    }
}
