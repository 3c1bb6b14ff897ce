#pragma once
// The running record of room actions shown in the status panel: line texts,
// their colours and the line limit, kept apart from the list widget.
#include "core/base/DateTime.h"
#include <QColor>
#include <QString>

QString StatusLineText(const QString& num, int action, TDateTime at); // "101 대실|14:05"
QColor StatusLineColor(const QString& line);
// A room event that was rolled back: "101 대실 저장 실패".
QString NotStoredText(const QString& num, const QString& what);
constexpr int StatusLineLimit = 500;

// Vehicle-number panel: the stored text from an area item (1-99, 0 for none)
// and up to four digits, and the reverse.
QString CarNumberText(int area, const QString& digits);
void SplitCarNumber(const QString& carNum, int& area, QString& digits);
