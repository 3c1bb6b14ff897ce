#pragma once
// Per-computer settings: $XDG_CONFIG_HOME/innboard/innboard.conf (INI).
// [General] keeps the value names of the old per-user key (id, ip, pctime,
// compname, rcount); the other groups hold what an installer sets per computer.
#include <QString>
#include <QVariant>

namespace LocalSettings {
QString filePath();
// Why the settings file cannot be read, or empty when it can (or when there
// is none: a missing file means defaults, as on a new computer). A file that
// is empty, cut short (as a power cut during a save leaves it), binary, has a
// line that is neither a [group], a name=value setting nor a comment, or that
// the system will not let us read, must not be replaced by defaults: the
// program says so and ends, or takes the backup if the operator wants it.
QString unreadableReason();
// The previous version of the file, kept by every write.
QString backupPath();
bool backupUsable();   // there is a backup and it reads as a whole file
bool restoreBackup();  // the backup replaces the file (in one rename)
QVariant value(const QString& key, const QVariant& fallback = {});
// Writes the file anew: a temporary file beside it, flushed, renamed over it,
// the previous version kept as the backup. Nothing is written (false) when
// the present file cannot be read or the write fails.
bool setValue(const QString& key, const QVariant& value);

QString databaseHost();     // [database] host; empty = embedded engine
QString databaseUser();     // [database] user; SYSDBA
QString databasePassword(); // [database] password; the server's factory default
QString serialDevice(const QString& portName); // [serial] COM1 / COM2
bool lockdownEnabled();     // [system] lockdown
// Remote client mode.
QString directoryHost();       // [directory] host: "name", "name:port" or an http(s) address
QString directoryVectorKey();  // [directory] vectorKey: key texts of the directory's scrambling
QString directoryCipherKey();  // [directory] cipherKey
int noticePort();              // [remote] noticePort: the relay's TCP port, 3051
QString remoteProgramDir();    // [remote] programDir: the business's folder for a typed address
QString restartCommand();   // [system] restartCommand
// The relay at the business and its clients.
QString relayKey();            // [relay] key: the shared key clients prove they know; empty = none set
QString relayListen();         // [relay] listen: the address the relay serves clients on, 127.0.0.1
int relayPort();               // [relay] port: its TCP port, 3051
// [relay] socket: the local socket between the front desk and the relay. A
// plain name lies in the settings folder (default "relay.socket"), so that
// desk and relay of one installation meet and two installations do not.
QString relaySocket();
}
