#include "core/reservations/ReservationPage.h"

namespace Reservations {
ReportPage monthPage(const PrintedMonth& printed) {
    ReportPage page;
    page.title = printed.title;
    page.dateText = printed.dateText;
    page.landscape = true;
    page.bandHeight = PrintedBandHeight;
    page.lineTop = PrintedLineTop;
    page.cellPixels = PrintedCellPixels;
    // The columns share the band evenly, so that the last one ends on the
    // band's right edge instead of running off the paper.
    const int width = page.bandWidth();
    for (int i = 0; i < PrintedColumns; ++i) {
        const int left = i * width / PrintedColumns, next = (i + 1) * width / PrintedColumns;
        page.columns.append({left, next - left - 1, ReportColumn::Align::Centre});
    }
    page.heads = printed.heads.mid(0, PrintedColumns);
    for (const QStringList& row : printed.rows) page.rows.append(row.mid(0, PrintedColumns));
    return page;
}
}
