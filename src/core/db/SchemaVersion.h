#pragma once
// The schema version a database file carries (its description, "innboard
// schema N") and the numbered upgrades that bring an older file up to date.
// Upgrade N is db/upgrade/N-name.sql; each runs in one transaction together
// with the new version mark, so a file is always at one whole version.
#include <QString>
#include <QStringList>
#include <stdexcept>

class Database;

// A file made by a newer program: this one must not touch it.
class SchemaTooNew : public std::runtime_error {
public:
    SchemaTooNew(int fileVersion, int programVersion);
    QString message; // for the operator
};

int schemaVersionOf(Database& db); // 0 when the file carries no mark
int programSchemaVersion();        // the version this program writes
// Runs every upgrade above the file's version, in order. Throws SchemaTooNew
// for a newer file, DbError when an upgrade fails (that upgrade rolled back).
// Returns the number of upgrades applied.
int upgradeSchema(Database& db);
