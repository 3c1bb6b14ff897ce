/*
 * Reads the rates from the room records into rows, judges typed cells and writes edited rows back.
 * The number parsing is shared: rateOfText turns any unusable text into 0, whereas checkRateText
 * tells the reasons apart and ratesRefusal words them for the operator. saveRoomRates does not
 * check amounts itself, so cells have to be checked before their values reach it.
 */
#include "core/config/RoomRates.h"
#include "core/base/BusinessDay.h"
#include "core/rooms/Room.h"
#include "core/rooms/RoomList.h"
#include <QLocale>
#include <QStringList>
#include <limits>
#include <optional>

QVector<RateRow> roomRateRows(RoomList& list) {
    QVector<RateRow> rows;
    for (int k = 0; k < list.count(); ++k) {
        const Room& r = *list.roomAt(k);
        rows << RateRow{r.roomNumber, r.dayUseWeekdayRate, r.dayUseWeekendRate, r.overnightWeekdayRate, r.overnightWeekendRate};
    }
    return rows;
}

namespace {
// Digits with any "," between them (as "###,##0" shows them), an optional
// leading minus; nullopt for anything else. Values past 64 bits saturate.
std::optional<qint64> wholeNumber(const QString& text) {
    QString t = text.trimmed();
    const bool negative = t.startsWith(u'-');
    if (negative) t.remove(0, 1);
    // A comma may not stand at either end, but its place between digits is not checked: "4,5"
    // reads as 45.
    if (t.isEmpty() || t.startsWith(u',') || t.endsWith(u',')) return std::nullopt;
    qint64 v = 0;
    for (QChar c : t) {
        if (c == u',') continue;
        if (c < u'0' || c > u'9') return std::nullopt;
        // Beyond this bound another digit could overflow, so the value sticks at the maximum, and
        // further digits keep it there. A very long number is therefore reported as too high
        // instead of wrapping into the valid range.
        v = v > (std::numeric_limits<qint64>::max() - 9) / 10 ? std::numeric_limits<qint64>::max() : v * 10 + (c.unicode() - '0');
    }
    return negative ? -v : v;
}

QString shownWon(qint64 v) { return QLocale(QLocale::English).toString(v); }
}

int rateOfText(const QString& text) {
    const std::optional<qint64> v = wholeNumber(text);
    // The range is tested before the cast, so "3000000000" gives 0. Negative amounts and those
    // above MaxRate pass through here.
    return v && *v >= std::numeric_limits<int>::min() && *v <= std::numeric_limits<int>::max() ? int(*v) : 0;
}

RateProblem checkRateText(const QString& text) {
    if (text.trimmed().isEmpty()) return RateProblem::None;
    const std::optional<qint64> v = wholeNumber(text);
    if (!v) return RateProblem::NotANumber;
    if (*v < 0) return RateProblem::Negative;
    if (*v > MaxRate) return RateProblem::TooHigh;
    return RateProblem::None;
}

QString ratesRefusal(const QVector<RateCell>& cells) {
    QStringList lines;
    for (const RateCell& c : cells) {
        const QString where = QStringLiteral("%1호 %2: ").arg(c.num, c.column);
        switch (checkRateText(c.text)) {
        case RateProblem::None: break;
        case RateProblem::NotANumber:
            lines << where + QStringLiteral("\"%1\"은(는) 숫자가 아닙니다.").arg(c.text.trimmed());
            break;
        case RateProblem::Negative:
            // Dereferencing is valid here and under TooHigh, because checkRateText gives these two
            // results only after the same text was parsed.
            lines << where + QStringLiteral("%1원, 요금은 0보다 작을 수 없습니다.").arg(shownWon(*wholeNumber(c.text)));
            break;
        case RateProblem::TooHigh:
            lines << where + QStringLiteral("%1원, %2원보다 큰 요금은 받을 수 없습니다.")
                                 .arg(shownWon(*wholeNumber(c.text)), shownWon(MaxRate));
            break;
        }
    }
    if (lines.isEmpty()) return {};
    lines.prepend(QStringLiteral("요금은 0원부터 %1원까지 숫자로 입력해 주십시오 (예: 45000 또는 45,000).").arg(shownWon(MaxRate)));
    lines << QStringLiteral("아무것도 저장하지 않았습니다. 입력한 요금은 그대로 있습니다.");
    return lines.join(u'\n');
}

bool saveRoomRates(RoomList& list, const QVector<RateRow>& rows, bool friday, bool saturday) {
    const int n = std::min(int(rows.size()), list.count());
    QStringList statements;
    for (int k = 0; k < n; ++k) {
        const RateRow& r = rows[k];
        statements << QStringLiteral("Update Or Insert Into RMoney(RIndex, Rest, WRest, Sleep, WSleep) Values(%1, %2, %3, %4, %5) "
                                     "Matching (RIndex)")
                          .arg(k + 1).arg(r.rest).arg(r.wRest).arg(r.sleep).arg(r.wSleep);
    }
    // The Friday flag goes into the column Sun and the Saturday flag into Sat.
    statements << QStringLiteral("Update RGlobal Set Sat=%1, Sun=%2").arg(flagValue(saturday)).arg(flagValue(friday));
    // The records in memory change only after the write has succeeded, so a failed save leaves
    // them matching the database.
    if (!list.tryWriteAll(statements)) return false;
    for (int k = 0; k < n; ++k) {
        Room& room = *list.roomAt(k);
        room.dayUseWeekdayRate = rows[k].rest;
        room.dayUseWeekendRate = rows[k].wRest;
        room.overnightWeekdayRate = rows[k].sleep;
        room.overnightWeekendRate = rows[k].wSleep;
    }
    list.settingsRecord->saturdayRates = flagValue(saturday);
    list.settingsRecord->fridayRates = flagValue(friday);
    return true;
}
