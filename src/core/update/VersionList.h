#pragma once
// The version list the update host publishes: comma-separated entries
// "file=version;ed25519=signature" and one closing entry that is never
// examined (the publisher puts the signing time there). The signature is
// the hexadecimal Ed25519 signature of the file (see UpdateSignature.h).
#include <QByteArray>
#include <QList>
#include <QString>

struct VersionEntry {
    QString fileName;
    QString version;
    QByteArray signature; // raw bytes; empty when the entry carries none or an unreadable one
};

// The offered entries: every entry except the last. Entries are taken as
// they stand (an odd name is refused later, with its reason); an empty or
// unreadable reply gives no entries.
QList<VersionEntry> parseVersionList(const QByteArray& reply);

// The list text for the entries followed by the closing entry.
QByteArray formatVersionList(const QList<VersionEntry>& entries, const QString& closingEntry);
