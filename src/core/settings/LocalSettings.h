#pragma once
// Per-computer settings: $XDG_CONFIG_HOME/innboard/innboard.conf (INI).
// [General] keeps the value names of the old per-user key (id, ip, pctime,
// compname, rcount); the other groups hold what an installer sets per computer.
#include <QString>
#include <QVariant>

namespace LocalSettings {
QString filePath();
QVariant value(const QString& key, const QVariant& fallback = {});
void setValue(const QString& key, const QVariant& value);

QString databaseHost();     // [database] host; empty = embedded engine
QString databaseUser();     // [database] user; SYSDBA
QString databasePassword(); // [database] password; the server's factory default
QString serialDevice(const QString& portName); // [serial] COM1 / COM2
bool lockdownEnabled();     // [system] lockdown
QString restartCommand();   // [system] restartCommand
}
