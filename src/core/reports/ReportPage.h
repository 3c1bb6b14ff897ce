#pragma once
// A printable grid report as the builders describe it, without any printer:
// the title, the date line, where each column stands on the band, the rows
// of cell texts and the totals row. Every printable screen fills one of these
// and hands it to the print module (platform/ReportPrint), which draws it on
// A4 paper, in the preview or into a PDF file.
//
// Positions are in 1/96 inch from the left edge of the printable area, which
// is the page less 10 mm margins: 1047 wide in landscape, 718 in portrait.
#include <QString>
#include <QStringList>
#include <QVector>

struct ReportColumn {
    enum class Align { Left, Centre, Right };
    int left = 0;   // where the cell starts on the band
    int width = 0;  // room it may take; text beyond it is cut
    Align align = Align::Left;
};

struct ReportPage {
    static constexpr int LandscapeBandWidth = 1047;
    static constexpr int PortraitBandWidth = 718;

    // The print report that draws the page: the landscape grid report
    // (ReportPrinter) or the portrait one with framed bands
    // (PortraitReportPrinter).
    enum class Form { DayEnter, DayInOut };
    Form form = Form::DayEnter;
    // The portrait report only: the bands run down this many newspaper
    // columns, framed, without the line under each row (the signal history).
    int newspaperColumns = 1;

    QString title;     // centred in the title band of the first page
    QString dateText;  // right-aligned in the title band
    bool landscape = true;
    int bandHeight = 20;  // one band per row
    int lineTop = 18;     // the line under each row, from the band's top
    int cellPixels = 12;  // the rows' print, in 1/96 inch (12: 9 pt)
    QVector<ReportColumn> columns;
    QStringList heads;              // the first band
    QVector<QStringList> rows;      // one band each, cells by column
    QStringList totals;             // the last band; none when empty

    int bandWidth() const { return landscape ? LandscapeBandWidth : PortraitBandWidth; }
    // Every band in print order: heads, rows, totals.
    QVector<QStringList> bands() const;
    // The name a printout suggests for its file: the title and the date
    // joined by "-", with "-" for every character a file name cannot hold
    // ("일 판매/지출" of 2024-07-09: "일 판매-지출-2024-07-09"). No extension.
    QString fileName() const;
};
