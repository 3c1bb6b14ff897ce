// The program update against an update host served on loopback, on a
// program directory of its own: what is fetched, what is refused, and what
// the program directory holds afterwards.
#include "core/update/ProgramUpdater.h"
#include "core/update/VersionManifest.h"
#include "support/UpdateHost.h"
#include <QFile>
#include <QProcess>
#include <functional>
#include <gtest/gtest.h>

namespace {
// The two paths as the host sees them. The tests compare them with the host's record of requests
// to tell what was fetched and what was not.
const QString List = QStringLiteral("/application/getversion.asp");
QString download(const QString& name) { return QStringLiteral("/admin/innboard/") + name; }

// Empty when the file cannot be opened, so a caller that needs the content has to check for that.
QByteArray fileOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A script that really runs: the last test starts it after the update and reads the version from
// its output.
const QByteArray newProgram("#!/bin/sh\necho innboard 2.0.0\n");

// gtest makes a new fixture for each test, so host, key and program folder start afresh, with both
// files installed as 1.0.0.
struct ProgramUpdate : ::testing::Test {
    UpdateHost host;
    ProgramFolder program{{{QStringLiteral("innboard"), QByteArray("old program 1.0.0\n"), QStringLiteral("1.0.0")},
                           {QStringLiteral("innboard-backup"), QByteArray("old backup tool\n"), QStringLiteral("1.0.0")}}};
    // Gives a copy that points at the fixture's host and key. Tests change one field of it, such
    // as the key or the address, and leave the rest working.
    UpdateSource source() const {
        UpdateSource s;
        s.host = UpdateSource::hostUrl(host.http.address());
        s.publicKey = host.publicKey;
        return s;
    }
    UpdateReport check() { return ProgramUpdater(program.path(), source()).checkForUpdates(); }
};
}

TEST_F(ProgramUpdate, TheInstalledVersionIsNotFetchedAgain) {
    const auto before = program.snapshot();
    // The content differs from the installed file but the version is the same. The version
    // decides, so the list is the one thing requested.
    host.publish({host.entry(QStringLiteral("innboard"), QStringLiteral("1.0.0"), newProgram)}, {newProgram});
    const UpdateReport r = check();
    EXPECT_TRUE(r.listFetched);
    EXPECT_EQ(r.replaced, 0);
    EXPECT_EQ(host.http.requested, QStringList{List});
    EXPECT_EQ(program.snapshot(), before);
}

TEST_F(ProgramUpdate, ASingleEntryListUpdatesNothing) {
    const auto before = program.snapshot();
    // The only entry is the closing one, however well it is signed.
    host.http.serve(List, formatVersionList({}, QStringLiteral("innboard=2.0.0;ed25519=") +
                                                    QString::fromLatin1(host.entry(QStringLiteral("innboard"),
                                                                                   QStringLiteral("2.0.0"), newProgram)
                                                                            .signature.toHex())));
    // Served all the same, so that a download, if it were tried, would succeed and show up among
    // the requests.
    host.http.serve(download(QStringLiteral("innboard")), newProgram);
    const UpdateReport r = check();
    EXPECT_EQ(r.replaced, 0);
    EXPECT_EQ(host.http.requested, QStringList{List});
    EXPECT_EQ(program.snapshot(), before);
}

TEST_F(ProgramUpdate, RefusedOffersChangeNothingAndLeaveNoFileBehind) {
    const QString name = QStringLiteral("innboard");
    const VersionEntry good = host.entry(name, QStringLiteral("2.0.0"), newProgram);
    VersionEntry forged = good;
    // Flips a single bit of the signature; the name, version and content stay right.
    forged.signature[10] = forged.signature[10] ^ 0x40;
    VersionEntry unsigned_ = good;
    unsigned_.signature.clear();
    // Signed for innboard-backup and then offered as innboard. The signature has to cover the
    // name, or one signed file could be put in place of another.
    VersionEntry otherName = host.entry(QStringLiteral("innboard-backup"), QStringLiteral("2.0.0"), newProgram);
    otherName.fileName = name;
    // Signed as 1.5.0 and offered as 2.0.0. Were the version not signed too, an older release
    // could be passed off as a new one.
    VersionEntry otherVersion = host.entry(name, QStringLiteral("1.5.0"), newProgram);
    otherVersion.version = QStringLiteral("2.0.0");

    // "fetched" tells at which point the offer is turned down. A wrong signature shows only
    // against the content, so the file is downloaded first. A missing signature, a path in the
    // name, a file that is not installed or a version no newer than the installed one is settled
    // before any download.
    const struct { const char* what; VersionEntry entry; bool served; FileUpdate outcome; bool fetched; } cases[] = {
        {"bad signature", forged, true, FileUpdate::BadSignature, true},
        {"signed as another file", otherName, true, FileUpdate::BadSignature, true},
        {"signed as another version", otherVersion, true, FileUpdate::BadSignature, true},
        {"no signature", unsigned_, true, FileUpdate::NoSignature, false},
        {"parent folder", host.entry(QStringLiteral("../innboard"), QStringLiteral("2.0.0"), newProgram), true,
         FileUpdate::RefusedName, false},
        {"sub-folder", host.entry(QStringLiteral("data/innboard.gdb"), QStringLiteral("2.0.0"), newProgram), true,
         FileUpdate::RefusedName, false},
        {"absolute path", host.entry(QStringLiteral("/tmp/innboard"), QStringLiteral("2.0.0"), newProgram), true,
         FileUpdate::RefusedName, false},
        {"not installed", host.entry(QStringLiteral("innboard-new"), QStringLiteral("2.0.0"), newProgram), true,
         FileUpdate::NotInstalled, false},
        {"the manifest itself", host.entry(QStringLiteral("versions.manifest"), QStringLiteral("2.0.0"), newProgram),
         true, FileUpdate::NotInstalled, false},
        {"older release", host.entry(name, QStringLiteral("0.9.0"), newProgram), true, FileUpdate::Current, false},
        {"missing on the host", good, false, FileUpdate::DownloadFailed, true},
    };
    const auto before = program.snapshot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The new host starts with an empty record of requests, so the count below belongs to this
        // row. It needs the fixture's key because the entries were signed with it.
        UpdateHost h; // a host of its own, with the same key
        h.secretKey = host.secretKey;
        h.publicKey = host.publicKey;
        h.publish({c.entry}, c.served ? QList<QByteArray>{newProgram} : QList<QByteArray>{});
        UpdateSource s = source();
        s.host = UpdateSource::hostUrl(h.http.address());
        QString why;
        ProgramUpdater updater(program.path(), s);
        // Called directly first, without the list: the requests then hold the download or nothing.
        // The full check follows on the same updater and must not replace anything either.
        EXPECT_EQ(updater.updateFile(c.entry, &why), c.outcome) << why.toStdString();
        EXPECT_EQ(h.http.requested.size(), c.fetched ? 1 : 0);
        EXPECT_EQ(program.snapshot(), before);
        const UpdateReport r = updater.checkForUpdates();
        EXPECT_EQ(r.replaced, 0);
        EXPECT_EQ(program.snapshot(), before);
    }
    // The snapshot covers the program folder, so a file written above it through "../innboard" has
    // to be looked for separately.
    EXPECT_FALSE(QFile::exists(program.dir.filePath(QStringLiteral("../innboard"))));
}

TEST_F(ProgramUpdate, ABrokenDownloadLeavesNoFileBehind) {
    const auto before = program.snapshot();
    const QString innboard = QStringLiteral("innboard");
    // Three ways to fail: the connection is dropped, the answer breaks off, or the complete and
    // correctly signed content arrives with status 500. In the last, only the status tells that it
    // must not be used.
    const std::function<void(HttpResponder&)> breaks[] = {
        [&](HttpResponder& h) { h.dropConnectionOn(download(innboard)); },
        [&](HttpResponder& h) { h.breakOffAfter(download(innboard), newProgram); },
        [&](HttpResponder& h) { h.serve(download(innboard), newProgram, 500); },
    };
    for (const auto& breakDownload : breaks) {
        UpdateHost h;
        h.secretKey = host.secretKey;
        h.publicKey = host.publicKey;
        h.publish({h.entry(innboard, QStringLiteral("2.0.0"), newProgram)});
        breakDownload(h.http);
        UpdateSource s = source();
        s.host = UpdateSource::hostUrl(h.http.address());
        const UpdateReport r = ProgramUpdater(program.path(), s).checkForUpdates();
        EXPECT_EQ(r.replaced, 0);
        // Makes sure the download was tried; otherwise an unchanged folder would prove nothing
        // about broken ones.
        EXPECT_TRUE(h.http.requested.contains(download(innboard))) << h.http.requested.join(u' ').toStdString();
        EXPECT_EQ(program.snapshot(), before);
    }
}

TEST_F(ProgramUpdate, NoKeyOrNoHostMeansNoUpdate) {
    host.publish({host.entry(QStringLiteral("innboard"), QStringLiteral("2.0.0"), newProgram)}, {newProgram});
    const auto before = program.snapshot();
    UpdateSource noKey = source();
    // Without a key no signature can be checked, so the update ends before it asks the host for
    // anything, even the list.
    noKey.publicKey.clear();
    const UpdateReport keyless = ProgramUpdater(program.path(), noKey).checkForUpdates();
    EXPECT_TRUE(keyless.noKey);
    EXPECT_TRUE(host.http.requested.isEmpty());

    quint16 closedPort;
    {
        // Takes a port from the system and gives it up at the end of the block. The number then
        // belongs to an address where nothing answers.
        HttpResponder gone;
        closedPort = gone.port();
    }
    UpdateSource unreachable = source();
    unreachable.host = UpdateSource::hostUrl(QStringLiteral("127.0.0.1:%1").arg(closedPort));
    const UpdateReport r = ProgramUpdater(program.path(), unreachable).checkForUpdates();
    EXPECT_FALSE(r.listFetched);
    EXPECT_EQ(r.replaced, 0);
    EXPECT_EQ(program.snapshot(), before);
}

TEST_F(ProgramUpdate, TheRunningProgramIsReplacedForTheNextStartAndThePreviousVersionKept) {
    // A real program file, running from the program directory while it is replaced.
    const QByteArray sleepProgram = fileOf(QStringLiteral("/bin/sleep"));
    ASSERT_FALSE(sleepProgram.isEmpty());
    ProgramFolder running{{{QStringLiteral("innboard"), sleepProgram, QStringLiteral("1.0.0")},
                           {QStringLiteral("innboard-backup"), QByteArray("backup tool 1.0.0\n"), QStringLiteral("1.0.0")}}};
    QProcess old;
    old.start(running.path() + QStringLiteral("innboard"), {QStringLiteral("60")});
    // The program has to be running before the update starts, or the replacement would not be
    // tested against a file in use.
    ASSERT_TRUE(old.waitForStarted());

    // The list offers a newer innboard and the installed version of innboard-backup, with other
    // content. Just the first may be fetched, which the exact list of requests below confirms.
    host.publish({host.entry(QStringLiteral("innboard"), QStringLiteral("2.0.0"), newProgram),
                  host.entry(QStringLiteral("innboard-backup"), QStringLiteral("1.0.0"), "unchanged")},
                 {newProgram, "unchanged"});
    const UpdateReport r = ProgramUpdater(running.path(), source()).checkForUpdates();
    EXPECT_EQ(r.replaced, 1) << r.log.join(u'\n').toStdString();
    EXPECT_EQ(r.refused, 0);
    EXPECT_EQ(host.http.requested, (QStringList{List, download(QStringLiteral("innboard"))}));

    EXPECT_EQ(old.state(), QProcess::Running); // the old one runs on
    EXPECT_EQ(running.read(QStringLiteral("innboard")), newProgram);
    // The replaced file is kept byte for byte under backup/. The tool that was not updated gets no
    // copy there.
    EXPECT_EQ(running.read(QStringLiteral("backup/innboard")), sleepProgram);
    EXPECT_EQ(running.read(QStringLiteral("innboard-backup")), QByteArray("backup tool 1.0.0\n"));
    EXPECT_FALSE(QFile::exists(running.dir.filePath(QStringLiteral("backup/innboard-backup"))));
    // The new version is also recorded on disk, where the check at the end of this test finds it.
    EXPECT_EQ(VersionManifest::load(running.path()).version(QStringLiteral("innboard")), QStringLiteral("2.0.0"));
    // The complete content of the folder, so a temporary file left over from the download would be
    // noticed.
    const QStringList files = running.snapshot().keys();
    EXPECT_EQ(files, (QStringList{QStringLiteral("backup"), QStringLiteral("backup/innboard"), QStringLiteral("innboard"),
                                  QStringLiteral("innboard-backup"), QStringLiteral("versions.manifest")}));

    QProcess next; // the next start runs the new file
    // That it starts at all shows the new file was given the right to execute, not just the right
    // content.
    next.start(running.path() + QStringLiteral("innboard"), QStringList());
    ASSERT_TRUE(next.waitForFinished());
    EXPECT_EQ(next.readAllStandardOutput(), QByteArray("innboard 2.0.0\n"));
    // Ends the old program now instead of waiting out its 60 seconds.
    old.kill();
    old.waitForFinished();

    // Once in place, the new version is the installed one: not fetched again.
    host.http.requested.clear();
    EXPECT_EQ(ProgramUpdater(running.path(), source()).checkForUpdates().replaced, 0);
    EXPECT_EQ(host.http.requested, QStringList{List});
}
