#pragma once
// The event grid of the signal histories (the report and a room's own):
// rows of 19 pixels, the events' cells centred, coloured by their action
// as the stay detail view colours its signal list.
#include "core/reports/SignalHistory.h"
#include <QTableWidget>

QTableWidget* makeSignalGrid(QWidget* parent, const QStringList& heads, const QVector<int>& widths, int rowHeight);
void fillSignalGrid(QTableWidget* grid, const SignalHistory& history);
