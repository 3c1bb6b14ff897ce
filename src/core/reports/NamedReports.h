#pragma once
// The printable reports by the names the report command knows them:
// "daily-stays", and those of the screens to come.
#include "core/base/DateTime.h"
#include "core/reports/ReportPage.h"
#include <QString>
#include <QStringList>
#include <optional>

class Database;

struct ReportRequest {
    TDateTime date;          // the day asked for
    bool withHidden = false; // hidden rows, as operators 3 and 4 see them
};

QStringList ReportNames();
// None for a name no report has.
std::optional<ReportPage> BuildNamedReport(Database& db, const QString& name, const ReportRequest& request);
// The closing time of the settings (10:00 when none is stored).
TDateTime LoadCloseTime(Database& db);
