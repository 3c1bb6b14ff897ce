/*
 * Turns two settings into the host address and public key that ProgramUpdater works with, and
 * builds the list and file addresses from that host. An unusable setting becomes an empty URL or
 * key, not an error.
 */
#include "core/update/UpdateSource.h"
#include "core/settings/LocalSettings.h"
#include "core/update/UpdateSignature.h"

UpdateSource UpdateSource::fromLocalSettings() {
    UpdateSource s;
    s.host = hostUrl(LocalSettings::value(QStringLiteral("directory/host")).toString());
    s.publicKey = UpdateSignature::keyFromText(LocalSettings::value(QStringLiteral("update/publicKey")).toString());
    return s;
}

QUrl UpdateSource::hostUrl(const QString& setting) {
    const QString text = setting.trimmed();
    if (text.isEmpty()) return {};
    // The prefix is needed for a bare "front:8080", where "front" would otherwise be read as the
    // scheme.
    QUrl url = QUrl(text.contains(QLatin1String("://")) ? text : QStringLiteral("http://") + text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return {};
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) return {};
    url.setPath(QString());
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

QUrl UpdateSource::listUrl() const {
    QUrl u = host;
    u.setPath(QStringLiteral("/application/getversion.asp"));
    return u;
}

QUrl UpdateSource::fileUrl(const QString& fileName) const {
    QUrl u = host;
    u.setPath(QStringLiteral("/admin/innboard/") + fileName);
    return u;
}
