#pragma once
// The print module of the grid reports: draws a ReportPage on A4 paper with
// 10 mm margins, the title band on the first page, then one band per row
// with a line under it, as many pages as the rows need. The same drawing
// serves the print preview, the printer and PDF files.
#include "core/reports/ReportPage.h"
#include <QString>
#include <memory>

class QPagedPaintDevice;
class QPrinter;
class QPrintPreviewDialog;
class QWidget;

namespace ReportPrint {
// How the bands run down the page, past what the page itself says.
struct Layout {
    // Newspaper columns: the bands fill the first column of a page from top
    // to bottom, then the next one; each column is bandWidth / n wide and a
    // cell that starts beyond its column is not printed. The title band
    // spans the whole width of the first page.
    int newspaperColumns = 1;
    bool rowLine = true;   // the line under each band at the page's lineTop
    bool bandFrame = false; // a line along each band's bottom and right edge
};

// A4, the page's orientation, 10 mm margins on every side.
void setUpPage(QPagedPaintDevice& device, const ReportPage& page);
// Draws every page; returns the number of pages drawn.
int paint(QPagedPaintDevice& device, const ReportPage& page, const Layout& layout = {});
// Writes the report to a PDF file; false with the reason when the file
// cannot be written.
bool writePagePdf(const ReportPage& page, const QString& path, QString* error = nullptr, const Layout& layout = {});
// What the operator reads when a printout failed: for a file, its name.
QString printFailedText(const QString& outputFile);
// The font the reports print in: a monospaced Hangul face.
QStringList fontFamilies();

// A page and its layout on a printer, with the modal preview. The print
// reports below are this with their own fixed layouts.
class GridReport {
public:
    GridReport(ReportPage page, Layout layout);
    virtual ~GridReport();

    const ReportPage& page() const { return page_; }
    const Layout& layout() const { return layout_; }
    // Made when first asked for: writing a PDF file needs no printer.
    QPrinter& printer();
    // The preview dialog, not yet shown; tests and screenshots look into it.
    // It fills the available area of the owner's screen (a window manager
    // may still maximise it; without one, maximising does nothing) and
    // shows the page at the width of the window.
    std::unique_ptr<QPrintPreviewDialog> makePreview(QWidget* owner);
    void preview(QWidget* owner); // modal; returns when it closes
    // Draws the report on a printer the operator chose (a printer or a PDF
    // file). When it cannot, says so in Korean and returns false.
    bool printOn(QPrinter& printer) const;
    bool writePdf(const QString& path, QString* error = nullptr) const;

private:
    ReportPage page_;
    Layout layout_;
    std::unique_ptr<QPrinter> printer_;
};
}

// ReportPrinter: the grid report every printable screen prints through.
// The caller fills the page, then opens the preview (modal, maximised), from
// which the operator prints or saves a PDF. One column, a line under each
// row, in the page's own orientation.
class ReportPrinter : public ReportPrint::GridReport {
public:
    explicit ReportPrinter(ReportPage page);
};
