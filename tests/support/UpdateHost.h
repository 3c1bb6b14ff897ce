#pragma once
// An update host served by the tests, with its own signing key, and a
// program directory of installed files to update.
#include "support/HttpResponder.h"
#include "core/update/VersionList.h"
#include <QTemporaryDir>

struct UpdateHost {
    UpdateHost();
    ~UpdateHost();
    // The entry that offers content as name at version, signed with the host's key.
    VersionEntry entry(const QString& name, const QString& version, const QByteArray& content) const;
    // Serves the entries' list (and a closing entry) and each content under its name.
    void publish(const QList<VersionEntry>& entries, const QList<QByteArray>& contents = {});
    // [directory] host and [update] publicKey of the per-computer settings
    // point here until the host is gone.
    void configure();

    HttpResponder http;
    QByteArray secretKey, publicKey;

private:
    bool configured_ = false;
};

// A program directory holding copies of installed files and their manifest.
struct ProgramFolder {
    // name -> (content, version); executable files stay executable.
    explicit ProgramFolder(const QList<std::tuple<QString, QByteArray, QString>>& files);
    QString path() const { return dir.path() + u'/'; }
    QByteArray read(const QString& relative) const;
    // Every file below the folder (hidden ones too) with its content.
    QMap<QString, QByteArray> snapshot() const;
    QTemporaryDir dir;
};
