#pragma once
// Replacing the program's own files with newer published ones. Each offered
// file is checked before anything is touched: its name must be a plain name
// listed in the version manifest, its version newer than the installed one,
// and the downloaded content must carry the publisher's Ed25519 signature.
// Only then does the previous version go to backup/ and the new file take
// its place; a failed step leaves no file behind.
#include "core/update/UpdateSource.h"
#include "core/update/VersionList.h"
#include <QStringList>
#include <functional>

enum class FileUpdate {
    Replaced,
    Current,        // the installed version is the offered one (or newer): not downloaded
    RefusedName,    // not a plain file name: never a file of the program directory
    NotInstalled,   // a plain name this installation has no file for: skipped
    RefusedVersion, // the offered version text cannot stand in a list
    NoSignature,    // the entry carries no readable signature
    DownloadFailed,
    BadSignature,
    NotPlaced,      // verified, but it could not be put in place; the installed file is untouched
};

struct UpdateReport {
    bool noKey = false;       // no public key set: nothing was asked
    bool listFetched = false; // the version list came
    int replaced = 0;
    int refused = 0;          // odd names and downloads that failed their check
    QStringList log;          // one line per offered file, for the log
};

class ProgramUpdater {
public:
    static constexpr qint64 MaxFileBytes = 512LL << 20;
    static constexpr qint64 MaxListBytes = 64 << 10;

    ProgramUpdater(const QString& programDir, UpdateSource source);

    // Told the file being fetched, the bytes so far and the total (-1 unknown); false cancels.
    using Progress = std::function<bool(const QString& fileName, qint64 received, qint64 total)>;
    void setProgress(Progress p) { progress_ = std::move(p); }

    // Fetches the version list and updates every offered file in order.
    UpdateReport checkForUpdates();
    FileUpdate updateFile(const VersionEntry& entry, QString* why = nullptr);

private:
    QString programDir_;
    UpdateSource source_;
    Progress progress_;
};

// A short English word for the log.
const char* fileUpdateName(FileUpdate u);
