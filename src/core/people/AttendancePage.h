#pragma once
// The attendance sheet as a printable page: the day column and the first six
// employees' clock-in and clock-out columns, at their fixed places.
#include "core/people/Attendance.h"
#include "core/reports/ReportPage.h"

ReportPage attendancePage(const Attendance::Sheet& printed);
