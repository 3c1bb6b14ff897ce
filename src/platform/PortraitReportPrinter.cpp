/*
 * Fits a page to the portrait nine-label form before the shared grid report takes it over, and
 * chooses the lines and newspaper columns that go with it.
 */
#include "platform/PortraitReportPrinter.h"

namespace {
ReportPage portraitNineLabels(ReportPage page) {
    page.landscape = false;
    // Cells without a column are not drawn, so cutting the columns is enough; the rows stay
    // untouched.
    if (page.columns.size() > PortraitReportPrinter::Labels) page.columns.resize(PortraitReportPrinter::Labels);
    return page;
}
}

ReportPrint::Layout PortraitReportPrinter::ledgerLayout() {
    ReportPrint::Layout layout;
    layout.newspaperColumns = 1;
    layout.rowLine = true;
    layout.bandFrame = true;
    return layout;
}

ReportPrint::Layout PortraitReportPrinter::layoutFor(const ReportPage& page) {
    // Zero or a negative count also falls back to the single-column ledger.
    if (page.newspaperColumns <= 1) return ledgerLayout();
    ReportPrint::Layout layout;
    layout.newspaperColumns = page.newspaperColumns;
    layout.rowLine = false;
    layout.bandFrame = true;
    return layout;
}

PortraitReportPrinter::PortraitReportPrinter(ReportPage page, ReportPrint::Layout layout)
    : GridReport(portraitNineLabels(std::move(page)), layout) {}
