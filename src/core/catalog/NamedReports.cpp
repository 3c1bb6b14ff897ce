/*
 * Turns a report name and a request into a finished page. The name selects a builder from a table,
 * and the builder reads its data from the database and hands it to the page function of that
 * report. Reports on a single day share one window, derived from the stored closing time, so their
 * figures cover the same business day.
 */
#include "core/catalog/NamedReports.h"
#include "core/db/Database.h"
#include "core/reports/DailyStays.h"
#include "core/reports/DayRooms.h"
#include "core/reports/MonthStays.h"
#include "core/reports/SignalHistory.h"
#include "core/reports/RoomNumbers.h"
#include "core/people/AttendancePage.h"
#include "core/people/Employees.h"
#include "core/sales/DayLedger.h"
#include "core/sales/Goods.h"
#include "core/reservations/ReservationPage.h"

namespace {
ReportPage dailyStays(Database& db, const ReportRequest& r) {
    // The window comes from the closing time, not from midnight, while the page itself is labelled
    // with the requested date alone.
    const DailyStayQuery q = businessDayBeginningOn(loadCloseTime(db), r.date, r.withHidden);
    return dailyStaysPage(buildDailyStays(db, loadRoomNumbers(db), q), r.date.format(QStringLiteral("yyyy-mm-dd")));
}

// The room events of the same business day as the daily stays.
ReportPage signalHistory(Database& db, const ReportRequest& r) {
    const DailyStayQuery day = businessDayBeginningOn(loadCloseTime(db), r.date, r.withHidden);
    const QStringList rooms = loadRoomNumbers(db);
    SignalQuery q{day.start, day.end, 0, false, r.withoutDoors, r.withHidden};
    if (!r.room.isEmpty()) {
        // Room indexes count from 1 here, and 0 is what the query holds when no room was named.
        // The third room has list position 2 and becomes 3. An unknown room gives -1 + 1 = 0,
        // which would look like a request without a room, so it is refused below.
        q.rIndex = int(rooms.indexOf(r.room)) + 1;
        if (q.rIndex <= 0) throw ReportRequestError{QStringLiteral("no room ") + r.room};
    }
    return signalHistoryPage(listRoomSignals(db, rooms, q, Clock::now()), r.date.format(QStringLiteral("yyyy-mm-dd")));
}

ReportPage dayRooms(Database& db, const ReportRequest& r) {
    const DailyStayQuery q = businessDayBeginningOn(loadCloseTime(db), r.date, r.withHidden);
    return dayRoomsPage(buildDayRooms(db, loadRoomNumbers(db), q, Clock::now()), r.date.format(QStringLiteral("yyyy-mm-dd")));
}

// The month of the requested date, its days from one closing time to the next.
ReportPage monthStays(Database& db, const ReportRequest& r) {
    // Only the year and month of the requested date matter; any day in the month gives the same
    // report.
    const QDate day = r.date.date();
    return monthStaysPage(buildMonthStays(db, loadCloseTime(db), day.year(), day.month(), r.withHidden));
}

// The same business day as the daily stays.
ReportPage dailyLedger(Database& db, const ReportRequest& r) {
    const DailyStayQuery q = businessDayBeginningOn(loadCloseTime(db), r.date, r.withHidden);
    // The ledger takes its start and end from the shared window instead of working out its own.
    const DayLedger ledger = buildDayLedger(db, Goods::names(db), {q.start, q.end, q.withHidden});
    return dayLedgerPage(ledger, r.date.format(QStringLiteral("yyyy-mm-dd")));
}

// The month of the requested date.
ReportPage attendance(Database& db, const ReportRequest& r) {
    const QDate day = r.date.date();
    return attendancePage(Attendance::printedPage(Attendance::build(db, Employees::names(db), day.year(), day.month())));
}

// The month of the requested date, as the reservation calendar prints it.
ReportPage reservations(Database& db, const ReportRequest& r) {
    const QDate day = r.date.date();
    const auto grid = Reservations::buildMonth(db, loadRoomNumbers(db), day.year(), day.month());
    return Reservations::monthPage(Reservations::printedPage(grid, QString::fromUtf8(Reservations::CalendarTitle)));
}

struct Entry {
    const char* name;
    ReportPage (*build)(Database&, const ReportRequest&);
};
// The single list of reports: reportNames gives the names in this order, and buildNamedReport
// searches it. A new report needs a builder with the Entry signature and a row here. Names must
// stay within Latin-1, as both functions read them that way.
const Entry reports[] = {
    {"daily-stays", dailyStays},
    {"attendance", attendance},
    {"signals", signalHistory},
    {"day-rooms", dayRooms},
    {"month-stays", monthStays},
    {"daily-ledger", dailyLedger},
    {"reservations", reservations},
};
}

QStringList reportNames() {
    QStringList out;
    for (const Entry& e : reports) out << QString::fromLatin1(e.name);
    return out;
}

// An unknown name returns nothing, whereas a known report with an unknown room throws
// ReportRequestError from its builder, so callers have two outcomes to handle.
std::optional<ReportPage> buildNamedReport(Database& db, const QString& name, const ReportRequest& request) {
    for (const Entry& e : reports)
        if (name == QLatin1String(e.name)) return e.build(db, request);
    return std::nullopt;
}

DateTime loadCloseTime(Database& db) {
    const DbResult r = db.read(QStringLiteral("Select CloseTime From RGlobal"));
    // The row check comes first, so no value is read from an empty result. Only the time of day is
    // kept.
    const DateTime t = r.isEmpty() ? DateTime() : r.value(0, 0).toDateTime().timeOnly();
    // A missing row or a NULL closing time falls back to 10:00. A stored midnight is not NULL and
    // is kept as 00:00.
    return r.isEmpty() || r.value(0, 0).isNull() ? DateTime::fromTime(10, 0) : t;
}
