#include "core/admin/OffPeriodLog.h"
#include "core/base/DisplayTexts.h"
#include "core/settings/LocalSettings.h"
#include "core/rooms/RoomList.h"
#include <cstdlib>

namespace {
const QString StampKey = QStringLiteral("pctime");
}

namespace OffPeriodLog {
void WriteStamp(TDateTime t) {
    // 15 significant digits keep the stamp to well under a millisecond.
    LocalSettings::setValue(StampKey, QString::number(t.days(), 'g', 15));
}

TDateTime ReadStamp(bool* present) {
    const QVariant v = LocalSettings::value(StampKey);
    if (present) *present = v.isValid();
    bool ok = false;
    const double days = v.toString().toDouble(&ok);
    return ok ? TDateTime::fromDays(days) : TDateTime();
}

void Heartbeat(const Session& session) {
    if (session.localMode) WriteStamp(Clock::now());
}

int GapMinutes(TDateTime off, TDateTime on) { return int(std::llabs(on.ms() - off.ms()) / 60000); }

void RecordAtStartup(TRoomList& list) {
    if (!list.session().localMode) return;
    const TDateTime now = Clock::now();
    bool present = false;
    TDateTime off = ReadStamp(&present);
    if (!present) {
        // First start on this computer: the values of the per-computer key.
        WriteStamp(now);
        LocalSettings::setValue(QStringLiteral("compname"), QString());
        LocalSettings::setValue(QStringLiteral("rcount"), 0);
        off = now;
    }
    if (!off.isSet()) return;
    const int minutes = GapMinutes(off, now);
    if (minutes >= 1) list.InsertOffPeriod(minutes, now, off);
}

Range MonthRange(int year, int month, TDateTime closeTime) {
    const int h = closeTime.hour(), m = closeTime.minute();
    const QDate next = QDate(year, month, 1).addMonths(1);
    return {TDateTime::fromDate(year, month, 1, h, m, 1), TDateTime::fromDate(next.year(), next.month(), 1, h, m, 0)};
}

QVector<QStringList> MonthRows(TRoomList& list, int year, int month) {
    const Range range = MonthRange(year, month, list.Global->CloseTime);
    QVector<QStringList> rows;
    int n = 0;
    for (const TRoomList::OffPeriod& p : list.OffPeriods(range.from, range.to))
        rows.append({QString::number(++n), ShortDateTimeText(p.off), ShortDateTimeText(p.on), HmsText(p.minutes * 60)});
    return rows;
}
}
