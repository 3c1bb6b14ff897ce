#pragma once
// A read-only report grid: titles in the header, whole-row selection, rows
// of 20 pixels, cell texts from a builder.
#include <QStringList>
#include <QTableWidget>
#include <QVector>
#include <optional>

QTableWidget* MakeReportGrid(QWidget* parent, const QStringList& heads, const QVector<int>& widths);
// Replaces every row of the grid with these cell texts.
void FillReportGrid(QTableWidget* grid, const QVector<QStringList>& rows);
QColor ReportColour(quint32 rgb);
