#include "platform/ReportPrint.h"
#include "core/base/MessageBoxes.h"
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QWidget>

namespace {
constexpr double Dpi = 96.0;       // report positions are in 1/96 inch
constexpr int TitleBandHeight = 40;
constexpr int TitlePixels = 24;    // 18 pt
constexpr int DatePixels = 16;     // 12 pt

QFont reportFont(int pixels, bool bold) {
    QFont f;
    f.setFamilies(ReportPrint::fontFamilies());
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

Qt::Alignment alignmentOf(ReportColumn::Align a) {
    switch (a) {
    case ReportColumn::Align::Right: return Qt::AlignRight;
    case ReportColumn::Align::Centre: return Qt::AlignHCenter;
    case ReportColumn::Align::Left: break;
    }
    return Qt::AlignLeft;
}

void drawTitle(QPainter& p, const ReportPage& page) {
    const int w = page.bandWidth();
    p.setFont(reportFont(TitlePixels, true));
    p.drawText(QRect(0, 0, w, TitleBandHeight - 4), Qt::AlignHCenter | Qt::AlignVCenter, page.title);
    p.setFont(reportFont(DatePixels, true));
    p.drawText(QRect(0, 0, w, TitleBandHeight - 4), Qt::AlignRight | Qt::AlignBottom, page.dateText);
    p.drawLine(0, TitleBandHeight - 1, w, TitleBandHeight - 1);
}

// One band at (x, top), `width` wide: the cells that start inside it, then
// the lines the layout asks for.
void drawBand(QPainter& p, const ReportPage& page, const ReportPrint::Layout& layout, const QStringList& cells, int x,
              int top, int width) {
    p.setFont(reportFont(page.cellPixels, false));
    for (int c = 0; c < page.columns.size() && c < cells.size(); ++c) {
        const ReportColumn& col = page.columns[c];
        if (col.left >= width || cells[c].isEmpty()) continue; // beyond the band: not printed
        const int w = col.width > 0 ? std::min(col.width, width - col.left) : width - col.left;
        p.drawText(QRect(x + col.left, top + 1, w, page.lineTop - 2), alignmentOf(col.align) | Qt::AlignVCenter,
                   cells[c]);
    }
    if (layout.rowLine) p.drawLine(x, top + page.lineTop, x + width, top + page.lineTop);
    if (layout.bandFrame) {
        const int bottom = top + page.bandHeight - 1, right = x + width - 1;
        p.drawLine(x, bottom, right, bottom);
        p.drawLine(right, top, right, bottom);
    }
}
}

QStringList ReportPrint::fontFamilies() {
    return {QStringLiteral("GulimChe"), QStringLiteral("NanumGothicCoding"), QStringLiteral("NanumGothic")};
}

void ReportPrint::setUpPage(QPagedPaintDevice& device, const ReportPage& page) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                     page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
}

int ReportPrint::paint(QPagedPaintDevice& device, const ReportPage& page, const Layout& layout) {
    QPainter p;
    if (!p.begin(&device)) return 0;
    const double scale = device.logicalDpiY() / Dpi;
    p.scale(device.logicalDpiX() / Dpi, scale);
    p.setPen(QPen(Qt::black, 1));
    const int pageHeight = int(device.height() / scale);
    const int columns = std::max(layout.newspaperColumns, 1);
    const int columnWidth = page.bandWidth() / columns;
    int pages = 1, column = 0;
    drawTitle(p, page);
    int pageTop = TitleBandHeight; // where the columns of this page begin
    int top = pageTop;
    // Bands never split: one that does not fit starts the next column, and
    // after the last column the next page.
    const int step = std::max(page.bandHeight, 1);
    for (const QStringList& band : page.bands()) {
        if (top + step > pageHeight && top > pageTop) {
            if (++column >= columns) {
                device.newPage();
                ++pages;
                column = 0;
                pageTop = 0;
            }
            top = pageTop;
        }
        drawBand(p, page, layout, band, column * columnWidth, top, columnWidth);
        top += step;
    }
    p.end();
    return pages;
}

bool ReportPrint::writePagePdf(const ReportPage& page, const QString& path, QString* error, const Layout& layout) {
    // QPdfWriter reports nothing when it cannot open its file: try it first.
    {
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly)) {
            if (error) *error = probe.errorString();
            return false;
        }
    }
    QPdfWriter writer(path);
    writer.setResolution(600);
    writer.setCreator(QStringLiteral("innboard"));
    writer.setTitle(page.title);
    setUpPage(writer, page);
    if (paint(writer, page, layout) == 0) {
        if (error) *error = QStringLiteral("cannot draw on ") + path;
        return false;
    }
    return true;
}

QString ReportPrint::printFailedText(const QString& outputFile) {
    if (!outputFile.isEmpty())
        return QStringLiteral("인쇄하지 못했습니다. 파일에 쓸 수 없습니다.\n\n") + outputFile +
               QStringLiteral("\n\n다른 폴더나 파일 이름을 골라 다시 인쇄하십시오.");
    return QStringLiteral("인쇄하지 못했습니다. 프린터가 켜져 있고 연결되어 있는지 확인한 뒤 다시 인쇄하십시오.");
}

ReportPrint::GridReport::GridReport(ReportPage page, Layout layout) : page_(std::move(page)), layout_(layout) {}

ReportPrint::GridReport::~GridReport() = default;

QPrinter& ReportPrint::GridReport::printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        setUpPage(*printer_, page_);
        // The print dialog offers this name for a file: a plain one.
        printer_->setDocName(page_.fileName());
    }
    return *printer_;
}

std::unique_ptr<QPrintPreviewDialog> ReportPrint::GridReport::makePreview(QWidget* owner) {
    auto dlg = std::make_unique<QPrintPreviewDialog>(&printer(), owner);
    dlg->setWindowTitle(page_.title);
    // Without a window manager "maximised" leaves the dialog at its own small
    // size: give it the screen's free area itself.
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen) dlg->setGeometry(screen->availableGeometry());
    dlg->setWindowState(Qt::WindowMaximized);
    // The dialog's own "fit width" action, so that its tool bar shows the
    // choice; the view itself when there is no such action.
    if (auto* fitWidth = dlg->findChild<QAction*>(QStringLiteral("fitWidthAction"))) fitWidth->trigger();
    else if (auto* view = dlg->findChild<QPrintPreviewWidget*>()) view->fitToWidth();
    // The preview and the print after it both draw through here.
    QObject::connect(dlg.get(), &QPrintPreviewDialog::paintRequested, dlg.get(),
                     [this](QPrinter* printer) { printOn(*printer); });
    return dlg;
}

bool ReportPrint::GridReport::printOn(QPrinter& printer) const {
    // The operator may have turned the page in the printer dialog; the
    // report keeps its own layout.
    setUpPage(printer, page_);
    const bool drawn = paint(printer, page_, layout_) > 0 && printer.printerState() != QPrinter::Error;
    if (!drawn) showInfo(printFailedText(printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString()));
    return drawn;
}

void ReportPrint::GridReport::preview(QWidget* owner) {
    auto dlg = makePreview(owner);
    dlg->exec();
}

bool ReportPrint::GridReport::writePdf(const QString& path, QString* error) const {
    return writePagePdf(page_, path, error, layout_);
}

ReportPrinter::ReportPrinter(ReportPage page) : GridReport(std::move(page), {}) {}
