#pragma once
// Creating a new installation: the database file with every table, the seed
// rows, the generators and triggers.
#include <QString>
#include <QStringList>

class Database;

// Splits a script into statements: ';' ends a statement unless SET TERM chose
// another terminator; lines starting with "--" are comments.
QStringList splitSqlScript(const QString& script);
// Runs each statement in its own transaction (DDL must be committed before use).
void runSqlScript(Database& db, const QString& script);
// The scripts built into the program, in the order they run.
QStringList schemaScripts();
// Creates the file at `name` and fills it with the schema and seed rows of
// version 1, then (upToDate) runs every upgrade.
void createInstallation(const QString& name, const QString& user, const QString& password, bool forcedWrites = true,
                        bool upToDate = true);
