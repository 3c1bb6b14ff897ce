#pragma once
// Where updates come from and what they are checked against, from the
// per-computer settings: the update host is the directory host
// ([directory] host: a host name, host:port or an http(s) address), the key
// is [update] publicKey (64 hexadecimal digits). Without a valid key the
// program is never updated.
#include <QByteArray>
#include <QUrl>

struct UpdateSource {
    QUrl host;            // scheme, host and port; invalid when none is set
    QByteArray publicKey; // 32 bytes, or empty

    static UpdateSource fromLocalSettings();
    static QUrl hostUrl(const QString& setting);

    QUrl listUrl() const;                        // /application/getversion.asp
    QUrl fileUrl(const QString& fileName) const; // /admin/innboard/<file>
    int probePort() const { return host.port(host.scheme() == QLatin1String("https") ? 443 : 80); }
};
