#pragma once
// A read-only report grid: titles in the header, whole-row selection, rows
// of 20 pixels, cell texts from a builder.
#include <QStringList>
#include <QTableWidget>
#include <QVector>
#include <optional>

QTableWidget* makeReportGrid(QWidget* parent, const QStringList& heads, const QVector<int>& widths);
// Replaces every row of the grid with these cell texts.
void fillReportGrid(QTableWidget* grid, const QVector<QStringList>& rows);
QColor reportColour(quint32 rgb);
