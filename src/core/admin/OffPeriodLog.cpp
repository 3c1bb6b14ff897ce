/*
 * Measures how long the computer was off by comparing a regularly renewed time stamp with the next
 * start. The stamp lives in the local settings, the finished periods in the PcTime table.
 * recordAtStartup must run before the first heartbeat, which would overwrite the old stamp and
 * lose the gap.
 */
#include "core/admin/OffPeriodLog.h"
#include "core/base/SqlLiterals.h"
#include "core/base/DisplayTexts.h"
#include "core/settings/LocalSettings.h"
#include "core/rooms/RoomList.h"
#include <cstdlib>

namespace {
const QString StampKey = QStringLiteral("pctime");
}

namespace OffPeriodLog {
void writeStamp(DateTime t) {
    // 15 significant digits keep the stamp to well under a millisecond.
    LocalSettings::setValue(StampKey, QString::number(t.days(), 'g', 15));
}

// Tells two cases apart: a missing stamp clears *present, while an unreadable one leaves it true
// and returns an unset date.
DateTime readStamp(bool* present) {
    const QVariant v = LocalSettings::value(StampKey);
    if (present) *present = v.isValid();
    bool ok = false;
    const double days = v.toString().toDouble(&ok);
    return ok ? DateTime::fromDays(days) : DateTime();
}

void heartbeat(const Session& session) {
    if (session.localMode) writeStamp(Clock::now());
}

// The remainder is dropped: 10:00:00 to 10:02:59 is 179000 ms and gives 2. The absolute value
// keeps the gap positive when the clock was set back in between.
int gapMinutes(DateTime off, DateTime on) { return int(std::llabs(on.ms() - off.ms()) / 60000); }

// The on time comes before the off time in the parameters, but STime takes the off time; both have
// the same type, so swapped arguments would still compile.
void storeOffPeriod(RoomList& list, int minutes, DateTime onTime, DateTime offTime) {
    list.tryWrite(QStringLiteral("Insert Into PcTime(STime, ETime, TBet) Values(") + sqlDateTime(offTime) +
                  QStringLiteral(", ") + sqlDateTime(onTime) + QStringLiteral(", ") + QString::number(minutes) +
                  QStringLiteral(") "));
}

QVector<OffPeriod> offPeriods(RoomList& list, DateTime from, DateTime to) {
    const DbResult r = list.db().read(QStringLiteral("Select STime, ETime, TBet From PcTime  Where STime between ") +
                                      sqlDateTime(from) + QStringLiteral(" and ") + sqlDateTime(to));
    QVector<OffPeriod> periods;
    periods.reserve(r.rows.size());
    for (const DbRow& row : r.rows) periods.append({row[0].toDateTime(), row[1].toDateTime(), row[2].toInt()});
    return periods;
}

void recordAtStartup(RoomList& list) {
    if (!list.session().localMode) return;
    const DateTime now = Clock::now();
    bool present = false;
    DateTime off = readStamp(&present);
    if (!present) {
        // First start on this computer: the values of the per-computer key.
        writeStamp(now);
        LocalSettings::setValue(QStringLiteral("compname"), QString());
        LocalSettings::setValue(QStringLiteral("rcount"), 0);
        // Makes the gap zero, so a first start stores no row.
        off = now;
    }
    // An unreadable stamp gives no starting point for a gap; the next heartbeat replaces it.
    if (!off.isSet()) return;
    const int minutes = gapMinutes(off, now);
    if (minutes >= 1) storeOffPeriod(list, minutes, now, off);
}

// With closing time 05:00, December 2024 runs from 2024-12-01 05:00:01 to 2025-01-01 05:00:00.
// Both ends count in the query, and the extra second keeps a period from falling into two months.
Range monthRange(int year, int month, DateTime closeTime) {
    const int h = closeTime.hour(), m = closeTime.minute();
    const QDate next = QDate(year, month, 1).addMonths(1);
    return {DateTime::fromDate(year, month, 1, h, m, 1), DateTime::fromDate(next.year(), next.month(), 1, h, m, 0)};
}

QVector<QStringList> monthRows(RoomList& list, int year, int month) {
    const Range range = monthRange(year, month, list.settingsRecord->closingTime);
    QVector<QStringList> rows;
    int n = 0;
    // A period belongs to the month in which it began, even if it ended in the next. The running
    // number counts the rows as the database returns them.
    for (const OffPeriod& p : offPeriods(list, range.from, range.to))
        rows.append({QString::number(++n), shortDateTimeText(p.off), shortDateTimeText(p.on), hmsText(p.minutes * 60)});
    return rows;
}
}
