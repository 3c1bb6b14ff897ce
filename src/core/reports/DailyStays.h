#pragma once
// The daily stay report ("일일 입실내역"): every stay checked in during one
// business day, a totals row, and per-type counts and sums. Built without a
// screen; the window and the report command only show what this returns.
#include "core/base/DateTime.h"
#include "core/reports/ReportPage.h"
#include "core/rooms/RoomCodes.h"
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <optional>

class Database;

namespace DailyStayColumn {
enum : int { Number, Room, Type, In, Out, Clean, Finish, Charge, Extra, Cancel, Payment, Count };
}

struct DailyStayRow {
    QStringList cells; // DailyStayColumn::Count visible cells
    int seq = 0;       // the stay number
    StayType inType = StayType::None;
    bool hidden = false;   // Net set: shown to operators 3 and 4 only
    bool finished = false; // has a finish time: may be marked for hiding or deletion
};

struct DailyStayReport {
    DateTime start, end;
    QVector<DailyStayRow> rows;
    QStringList totals; // "합계" row
    std::array<int, 3> counts{};     // day-use, overnight, long stay
    std::array<qint64, 3> sums{};    // their room charges
    qint64 chargeTotal = 0, extraTotal = 0, cancelTotal = 0;

    QString rangeText() const; // "mm-dd hh:mm ~ mm-dd hh:mm"
    QString countText(int type) const; // "###,###" of counts[type]
    QString sumText(int type) const;   // "₩###,###" of sums[type]
};

struct DailyStayQuery {
    DateTime start, end;  // both ends included
    bool byRoom = false;   // order by room, then check-in; else by check-in
    bool withHidden = false;
};

// The business day range the picker shows for `picked`: it depends on the
// time of day now (the clock), so that today's date means the day in progress.
DailyStayQuery dailyStayQueryFor(DateTime closeTime, DateTime picked, OperatorLevel currentOperator, bool byRoom);
// The business day that begins at the closing time of `day`.
DailyStayQuery businessDayBeginningOn(DateTime closeTime, DateTime day, bool withHidden);
bool operatorSeesHiddenStays(OperatorLevel level); // the installer and the owner

QString dailyStaysSql(const DailyStayQuery& q);
DailyStayReport buildDailyStays(Database& db, const QStringList& roomNumbers, const DailyStayQuery& q);

QStringList dailyStayHeads();
QVector<int> dailyStayWidths(); // on screen
// The printed page: landscape, the form's caption and the picked date.
ReportPage dailyStaysPage(const DailyStayReport& report, const QString& dateText);

// Text colour of a row by its in-type name; none keeps the grid's colour.
// A marked row is white on navy. 0xRRGGBB.
std::optional<quint32> dailyStayTextColour(const QString& inTypeName, bool marked);

// Hiding (operator 1) and deleting (operators 3 and 4) of stays, with their
// charges and room events, in one transaction. None for anyone else.
enum class StayRemoval { Hide, Delete };
std::optional<StayRemoval> stayRemovalFor(OperatorLevel level);
// False when the database refused: then nothing was changed.
bool removeStays(Database& db, StayRemoval how, const QVector<int>& seqs, QString* error = nullptr);
// Asked before hiding or deleting the marked stays, with their number.
QString stayRemovalQuestion(StayRemoval how, int count);
QString stayRemovalFailedText();
