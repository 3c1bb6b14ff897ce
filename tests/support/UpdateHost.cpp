/*
 * Plays both ends of an update. UpdateHost signs entries with a key pair made for the test and
 * serves the version list and file contents over HTTP; configure points the local settings at that
 * server and key. ProgramFolder lays out installed files with a manifest, and its snapshot lets a
 * test compare the folder before and after an update.
 */
#include "support/UpdateHost.h"
#include "core/settings/LocalSettings.h"
#include "core/update/UpdateSignature.h"
#include "core/update/VersionManifest.h"
#include <QDirIterator>
#include <QFile>

// publicKey is derived from secretKey, so secretKey must stay declared first in the struct.
UpdateHost::UpdateHost() : secretKey(UpdateSignature::newSecretKey()), publicKey(UpdateSignature::publicKeyOf(secretKey)) {}

// The signature is made over name, version and content together, so an entry fits only the content
// it was built for.
VersionEntry UpdateHost::entry(const QString& name, const QString& version, const QByteArray& content) const {
    return {name, version, UpdateSignature::sign(secretKey, UpdateSignature::signedMessage(name, version, content))};
}

void UpdateHost::publish(const QList<VersionEntry>& entries, const QList<QByteArray>& contents) {
    http.serve(QStringLiteral("/application/getversion.asp"), formatVersionList(entries, QStringLiteral("published=test")));
    // Contents pair with entries by position. With fewer contents than entries, the remaining
    // files are listed but not served.
    for (qsizetype i = 0; i < contents.size() && i < entries.size(); ++i)
        http.serve(QStringLiteral("/admin/innboard/") + entries[i].fileName, contents[i]);
}

UpdateHost::~UpdateHost() {
    // A host that never called configure leaves the shared settings alone.
    if (!configured_) return;
    LocalSettings::setValue(QStringLiteral("directory/host"), QString());
    LocalSettings::setValue(QStringLiteral("update/publicKey"), QString());
}

void UpdateHost::configure() {
    configured_ = true;
    LocalSettings::setValue(QStringLiteral("directory/host"), http.address());
    LocalSettings::setValue(QStringLiteral("update/publicKey"), QString::fromLatin1(publicKey.toHex()));
}

ProgramFolder::ProgramFolder(const QList<std::tuple<QString, QByteArray, QString>>& files) {
    QByteArray manifest;
    for (const auto& [name, content, version] : files) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(content);
        f.close();
        f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
        // Each file adds one line in the form name=version to the manifest, which is written after
        // the loop.
        manifest += (name + u'=' + version + u'\n').toUtf8();
    }
    QFile m(dir.filePath(QString::fromLatin1(VersionManifest::FileName)));
    m.open(QIODevice::WriteOnly);
    m.write(manifest);
}

// A file that cannot be opened reads as empty, the same as an empty file.
QByteArray ProgramFolder::read(const QString& relative) const {
    QFile f(dir.filePath(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QMap<QString, QByteArray> ProgramFolder::snapshot() const {
    QMap<QString, QByteArray> files;
    QDirIterator it(dir.path(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::Dirs, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The extra 1 skips the slash: below /tmp/x, the path /tmp/x/sub/a becomes sub/a.
        const QString relative = path.mid(dir.path().size() + 1);
        // Folders are recorded too, so one that is left behind empty still shows as a difference.
        files.insert(relative, it.fileInfo().isDir() ? QByteArray("<dir>") : read(relative));
    }
    return files;
}
