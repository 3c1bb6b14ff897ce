#pragma once
// The version manifest beside the program: one "file=version" line per
// installed file. It takes the place of the file version resource: a file's
// installed version is its line here, and the files it lists are the only
// ones an update may replace.
#include <QMap>
#include <QString>

class VersionManifest {
public:
    static constexpr const char* FileName = "versions.manifest";

    // Reads programDir/versions.manifest; a missing or unreadable file lists nothing.
    static VersionManifest load(const QString& programDir);

    bool lists(const QString& fileName) const { return versions_.contains(fileName); }
    // The installed version, empty for a file without one.
    QString version(const QString& fileName) const { return versions_.value(fileName); }
    void setVersion(const QString& fileName, const QString& version) { versions_[fileName] = version; }

    // Writes the manifest back in one step (a new file renamed over the old).
    bool save() const;

private:
    QString path_;
    QMap<QString, QString> versions_;
};
