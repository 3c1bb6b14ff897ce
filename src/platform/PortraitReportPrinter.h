#pragma once
// PortraitReportPrinter: the portrait grid report, for screens whose rows are
// narrow enough for A4 portrait (the daily sales and expense ledger; the
// signal history in two newspaper columns).
//
// How to print through it:
//  1. Fill a ReportPage (core/reports/ReportPage.h): title and dateText for
//     the title band, which prints on the first page only; bandHeight and
//     lineTop; one ReportColumn per cell with the label's left (1/96 inch from
//     the left edge of the column the band stands in), its width and
//     alignment; heads (the first band), rows, totals (the last band, none
//     when empty). `landscape` is ignored: the report is always A4 portrait,
//     10 mm margins, band width 718.
//  2. Only the first nine cells of a band print (labels 1-9); a column whose
//     left lies at or beyond the width of its newspaper column does not
//     print either, which is how a caller hides a cell it carries.
//  3. Pick the layout: ledgerLayout() (one column, the line under each band
//     and a frame line along the band's bottom and right edge), or e.g.
//     {2, false, true} for two newspaper columns without the row line, each
//     359 wide, filled top to bottom, left column first.
//  4. preview(owner) opens the modal, maximised preview; writePdf(path)
//     writes the same pages to a file; makePreview(owner) gives the preview
//     dialog unopened, for tests and screenshots.
#include "platform/ReportPrint.h"

class PortraitReportPrinter : public ReportPrint::GridReport {
public:
    static constexpr int Labels = 9;
    static ReportPrint::Layout ledgerLayout();
    // The layout the page asks for: the ledger's, or its newspaper columns.
    static ReportPrint::Layout layoutFor(const ReportPage& page);

    explicit PortraitReportPrinter(ReportPage page, ReportPrint::Layout layout = ledgerLayout());
};
