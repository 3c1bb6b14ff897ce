#pragma once
// The printed calendar on the shared grid report: 32 narrow columns (the
// room, then up to 31 days) in small print across a landscape page.
#include "core/reservations/ReservationMonth.h"
#include "core/reports/ReportPage.h"

namespace Reservations {
constexpr int PrintedColumns = 32;
constexpr int PrintedBandHeight = 16;
constexpr int PrintedLineTop = 14;
constexpr int PrintedCellPixels = 9; // 7 pt
ReportPage monthPage(const PrintedMonth& printed);
}
