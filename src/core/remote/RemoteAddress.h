#pragma once
// The business computer's address as typed or as the directory gives it:
// "host" or "host/port" (the database server's port, 3050 when none is
// given), as the database client writes it.
#include <QString>

struct RemoteAddress {
    QString host;
    int port = 3050;
    bool valid() const { return !host.isEmpty(); }
    QString text() const; // "host" or "host/port"
    // The database name on that computer: "host[/port]:" + folder + "data/innboard.gdb".
    QString databaseName(const QString& programDir) const;
};

// Host names and addresses only (letters, digits, '.', '-', ':' of IPv6);
// anything else gives an invalid address.
RemoteAddress parseRemoteAddress(const QString& text);
