/*
 * Fetches the published version list and takes its entries in list order through updateFile, which
 * runs the cheap checks (name, manifest, version, signature length) before it downloads anything.
 * The download goes to a temporary file in the program directory, is verified there, and is then
 * handed to FileReplace. The manifest is updated last, so it does not name a version that was not
 * placed. A refusal or failure ends only that entry's update; the loop goes on with the next.
 */
#include "core/update/ProgramUpdater.h"
#include "core/update/FileReplace.h"
#include "core/update/HttpFetch.h"
#include "core/update/UpdateSignature.h"
#include "core/update/VersionManifest.h"
#include "core/update/VersionText.h"
#include <QDir>
#include <QTemporaryFile>

ProgramUpdater::ProgramUpdater(const QString& programDir, UpdateSource source)
    : programDir_(programDir), source_(std::move(source)) {}

UpdateReport ProgramUpdater::checkForUpdates() {
    UpdateReport report;
    // Tested before any request: without a key of the right length no signature could be verified,
    // so even the list is not fetched.
    if (source_.publicKey.size() != UpdateSignature::PublicKeySize) {
        report.noKey = true;
        return report;
    }
    QByteArray list;
    const HttpFetch::Result fetched = HttpFetch::get(source_.listUrl(), list, MaxListBytes);
    if (!fetched.ok) {
        report.log << QStringLiteral("version list: ") + fetched.error;
        return report; // as an up-to-date program: nothing changes
    }
    // Stays true when the reply holds no entries, which tells an empty list from a failed fetch.
    report.listFetched = true;
    for (const VersionEntry& entry : parseVersionList(list)) {
        QString why;
        const FileUpdate outcome = updateFile(entry, &why);
        // Current, NotInstalled, DownloadFailed and NotPlaced raise neither counter; they show
        // only in the log.
        if (outcome == FileUpdate::Replaced) ++report.replaced;
        else if (outcome == FileUpdate::RefusedName || outcome == FileUpdate::RefusedVersion ||
                 outcome == FileUpdate::NoSignature || outcome == FileUpdate::BadSignature)
            ++report.refused;
        report.log << entry.fileName + u' ' + entry.version + QStringLiteral(": ") + QString::fromLatin1(fileUpdateName(outcome)) +
                          (why.isEmpty() ? QString() : QStringLiteral(" (") + why + u')');
    }
    return report;
}

FileUpdate ProgramUpdater::updateFile(const VersionEntry& entry, QString* why) {
    // The reason is written only through this helper. The plain returns for NotInstalled, Current
    // and a full success leave *why as the caller had it.
    auto fail = [why](FileUpdate u, const QString& reason) {
        if (why) *why = reason;
        return u;
    };
    const QString& name = entry.fileName;
    if (!isPlainFileName(name)) return fail(FileUpdate::RefusedName, QStringLiteral("not a plain file name"));
    // Loaded afresh for each entry, so a file listed twice at the same version is Current the
    // second time, once the first save succeeded.
    VersionManifest manifest = VersionManifest::load(programDir_);
    if (!manifest.lists(name)) return FileUpdate::NotInstalled;
    // Must come before isNewerOffer, which accepts any differing text that is not numeric. It also
    // keeps line breaks out of the manifest and the signed message.
    if (!isListableVersion(entry.version)) return fail(FileUpdate::RefusedVersion, {});
    if (!isNewerOffer(manifest.version(name), entry.version)) return FileUpdate::Current;
    if (entry.signature.size() != UpdateSignature::signatureSize) return fail(FileUpdate::NoSignature, {});

    // Downloaded beside the installed file, so that the rename that puts it
    // in place stays on one file system; removed again unless it is placed.
    QTemporaryFile download(QDir(programDir_).filePath(u'.' + name + QStringLiteral(".XXXXXX.part")));
    if (!download.open()) return fail(FileUpdate::DownloadFailed, download.errorString());
    HttpFetch::Progress told;
    if (progress_) told = [this, &name](qint64 received, qint64 total) { return progress_(name, received, total); };
    const HttpFetch::Result got = HttpFetch::get(source_.fileUrl(name), download, MaxFileBytes, told);
    if (!got.ok) return fail(FileUpdate::DownloadFailed, got.error);

    // Writing left the position at the end, where readAll would return nothing; flush hands
    // buffered bytes to the file before it is placed.
    if (!download.flush() || !download.seek(0)) return fail(FileUpdate::DownloadFailed, download.errorString());
    const QByteArray content = download.readAll();
    if (!UpdateSignature::verifySignature(source_.publicKey, UpdateSignature::signedMessage(name, entry.version, content), entry.signature))
        return fail(FileUpdate::BadSignature, {});

    // An empty string means the file was placed.
    if (const QString error = FileReplace::putInPlace(download, programDir_, name); !error.isEmpty())
        return fail(FileUpdate::NotPlaced, error);
    // Recorded only after placement; the other way round, a failed placement would look Current at
    // the next check.
    manifest.setVersion(name, entry.version);
    // A manifest left behind only means the file is fetched and placed once more.
    if (!manifest.save()) return fail(FileUpdate::Replaced, QStringLiteral("the manifest could not be written"));
    return FileUpdate::Replaced;
}

const char* fileUpdateName(FileUpdate u) {
    switch (u) {
    case FileUpdate::Replaced: return "replaced";
    case FileUpdate::Current: return "current";
    case FileUpdate::RefusedName: return "refused name";
    case FileUpdate::NotInstalled: return "not installed";
    case FileUpdate::RefusedVersion: return "refused version";
    case FileUpdate::NoSignature: return "no signature";
    case FileUpdate::DownloadFailed: return "download failed";
    case FileUpdate::BadSignature: return "bad signature";
    case FileUpdate::NotPlaced: return "not placed";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}
