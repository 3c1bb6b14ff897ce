/*
 * Lays the attendance sheet out as a landscape report page, pairing each head with a fixed left
 * edge and cutting the rows to the same count.
 */
#include "core/people/AttendancePage.h"

ReportPage attendancePage(const Attendance::Sheet& printed) {
    ReportPage page;
    page.title = printed.title;
    page.dateText = printed.dateText;
    page.landscape = true;
    page.bandHeight = Attendance::PrintedBandHeight;
    page.lineTop = Attendance::PrintedLineTop;
    // Two employees give five heads and so five columns.
    const int n = std::min<int>(Attendance::PrintedColumns, int(printed.heads.size()));
    for (int i = 0; i < n; ++i) {
        const int left = Attendance::PrintedLefts[i];
        // A column reaches to the next one's start, the last to the band's edge: the first is 60 -
        // 5 = 55 wide.
        const int next = i + 1 < Attendance::PrintedColumns ? Attendance::PrintedLefts[i + 1] : page.bandWidth();
        page.columns.append({left, next - left, ReportColumn::Align::Left});
    }
    page.heads = printed.heads.mid(0, n);
    for (const QStringList& row : printed.rows) page.rows.append(row.mid(0, n));
    return page;
}
