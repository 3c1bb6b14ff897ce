#pragma once
// The running record of room actions shown in the status panel: line texts,
// their colours and the line limit, kept apart from the list widget.
#include "core/base/DateTime.h"
#include "core/rooms/RoomCodes.h"
#include <QColor>
#include <QString>

QString statusLineText(const QString& num, RoomAction action, DateTime at); // "101 대실|14:05"
QColor statusLineColor(const QString& line);
// A room event that was rolled back: "101 대실 저장 실패".
QString notStoredText(const QString& num, const QString& what);
constexpr int StatusLineLimit = 500;

// Vehicle-number panel: the stored text from an area item (1-99, 0 for none)
// and up to four digits, and the reverse.
QString carNumberText(int area, const QString& digits);
void splitCarNumber(const QString& carNum, int& area, QString& digits);
