#include "platform/ReportPrint.h"
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {
constexpr double Dpi = 96.0;       // report positions are in 1/96 inch
constexpr int TitleBandHeight = 40;
constexpr int TitlePixels = 24;    // 18 pt
constexpr int DatePixels = 16;     // 12 pt

QFont reportFont(int pixels, bool bold) {
    QFont f;
    f.setFamilies(ReportPrint::FontFamilies());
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

void drawBand(QPainter& p, const ReportPage& page, const QStringList& cells, int top) {
    const int w = page.bandWidth();
    p.setFont(reportFont(page.cellPixels, false));
    for (int c = 0; c < page.columns.size() && c < cells.size(); ++c) {
        const ReportColumn& col = page.columns[c];
        if (col.left >= w || cells[c].isEmpty()) continue; // beyond the band: not printed
        const int width = col.width > 0 ? std::min(col.width, w - col.left) : w - col.left;
        p.drawText(QRect(col.left, top + 1, width, page.lineTop - 2), alignmentOf(col.align) | Qt::AlignVCenter,
                   cells[c]);
    }
    p.drawLine(0, top + page.lineTop, w, top + page.lineTop);
}
}

QStringList ReportPrint::FontFamilies() {
    return {QStringLiteral("GulimChe"), QStringLiteral("NanumGothicCoding"), QStringLiteral("NanumGothic")};
}

void ReportPrint::SetUpPage(QPagedPaintDevice& device, const ReportPage& page) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                     page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
}

int ReportPrint::Paint(QPagedPaintDevice& device, const ReportPage& page) {
    QPainter p;
    if (!p.begin(&device)) return 0;
    const double scale = device.logicalDpiY() / Dpi;
    p.scale(device.logicalDpiX() / Dpi, scale);
    p.setPen(QPen(Qt::black, 1));
    const int pageHeight = int(device.height() / scale);
    int pages = 1;
    drawTitle(p, page);
    int top = TitleBandHeight;
    // Bands never split: one that does not fit starts the next page.
    const int step = std::max(page.bandHeight, 1);
    for (const QStringList& band : page.bands()) {
        if (top + step > pageHeight && top > 0) {
            device.newPage();
            ++pages;
            top = 0;
        }
        drawBand(p, page, band, top);
        top += step;
    }
    p.end();
    return pages;
}

bool ReportPrint::WritePdf(const ReportPage& page, const QString& path, QString* error) {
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
    SetUpPage(writer, page);
    if (Paint(writer, page) == 0) {
        if (error) *error = QStringLiteral("cannot draw on ") + path;
        return false;
    }
    return true;
}

TPrint_DayEnter::TPrint_DayEnter(ReportPage page)
    : page_(std::move(page)), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    ReportPrint::SetUpPage(*printer_, page_);
    printer_->setDocName(page_.title);
}

TPrint_DayEnter::~TPrint_DayEnter() = default;

std::unique_ptr<QPrintPreviewDialog> TPrint_DayEnter::makePreview(QWidget* owner) {
    auto dlg = std::make_unique<QPrintPreviewDialog>(printer_.get(), owner);
    dlg->setWindowTitle(page_.title);
    dlg->setWindowState(Qt::WindowMaximized);
    QObject::connect(dlg.get(), &QPrintPreviewDialog::paintRequested, dlg.get(), [this](QPrinter* printer) {
        // The operator may have turned the page in the printer dialog; the
        // report keeps its own layout.
        ReportPrint::SetUpPage(*printer, page_);
        ReportPrint::Paint(*printer, page_);
    });
    return dlg;
}

void TPrint_DayEnter::preview(QWidget* owner) {
    auto dlg = makePreview(owner);
    dlg->exec();
}

bool TPrint_DayEnter::writePdf(const QString& path, QString* error) const {
    return ReportPrint::WritePdf(page_, path, error);
}
