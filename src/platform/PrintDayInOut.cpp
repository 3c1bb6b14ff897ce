/*
 * Prepares a page as a portrait report of limited width in labels, picks its layout, and leaves
 * the drawing to the grid report it derives from.
 */
#include "platform/PrintDayInOut.h"

namespace {
ReportPage portraitNineLabels(ReportPage page) {
    page.landscape = false;
    // Only ever shortens: a page with fewer columns keeps them as they are.
    if (page.columns.size() > TPrint_DayInOut::Labels) page.columns.resize(TPrint_DayInOut::Labels);
    return page;
}
}

ReportPrint::Layout TPrint_DayInOut::LedgerLayout() {
    ReportPrint::Layout layout;
    layout.newspaperColumns = 1;
    layout.rowLine = true;
    layout.bandFrame = true;
    return layout;
}

ReportPrint::Layout TPrint_DayInOut::LayoutFor(const ReportPage& page) {
    if (page.newspaperColumns <= 1) return LedgerLayout();
    ReportPrint::Layout layout;
    layout.newspaperColumns = page.newspaperColumns;
    layout.rowLine = false;
    layout.bandFrame = true;
    return layout;
}

// The page is trimmed before the base class receives it, so preview and print work from the same
// reduced columns.
TPrint_DayInOut::TPrint_DayInOut(ReportPage page, ReportPrint::Layout layout)
    : GridReport(portraitNineLabels(std::move(page)), layout) {}
