#pragma once
// The printable reports by the names the report command knows them:
// "daily-stays", "attendance", "signals", "day-rooms", "month-stays".
// It sits above the features (reports, people, sales, reservations) whose
// pages it names, so that none of them includes another through it.
#include "core/base/DateTime.h"
#include "core/reports/ReportPage.h"
#include <QString>
#include <QStringList>
#include <optional>

class Database;

struct ReportRequestError {
    QString text;
};

struct ReportRequest {
    DateTime date;          // the day asked for
    bool withHidden = false; // hidden rows, as operators 3 and 4 see them
    QString room;            // signals: one room by its number; empty for all
    bool withoutDoors = false; // signals: leave out the door events
};

QStringList reportNames();
// None for a name no report has. Throws DbError when the database cannot be
// read, and ReportRequestError for a room number the board does not have.
std::optional<ReportPage> buildNamedReport(Database& db, const QString& name, const ReportRequest& request);
// The closing time of the settings (10:00 when none is stored).
DateTime loadCloseTime(Database& db);
