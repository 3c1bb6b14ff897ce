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
// A4, the page's orientation, 10 mm margins on every side.
void SetUpPage(QPagedPaintDevice& device, const ReportPage& page);
// Draws every page; returns the number of pages drawn.
int Paint(QPagedPaintDevice& device, const ReportPage& page);
// Writes the report to a PDF file; false with the reason when the file
// cannot be written.
bool WritePdf(const ReportPage& page, const QString& path, QString* error = nullptr);
// The font the reports print in: a monospaced Hangul face.
QStringList FontFamilies();
}

// TPrint_DayEnter: the grid report every printable screen prints through.
// The caller fills the page, then opens the preview (modal, maximised), from
// which the operator prints or saves a PDF.
class TPrint_DayEnter {
public:
    explicit TPrint_DayEnter(ReportPage page);
    ~TPrint_DayEnter();

    const ReportPage& page() const { return page_; }
    QPrinter& printer() { return *printer_; }
    // The preview dialog, not yet shown; tests and screenshots look into it.
    std::unique_ptr<QPrintPreviewDialog> makePreview(QWidget* owner);
    void preview(QWidget* owner); // modal; returns when it closes
    bool writePdf(const QString& path, QString* error = nullptr) const;

private:
    ReportPage page_;
    std::unique_ptr<QPrinter> printer_;
};
