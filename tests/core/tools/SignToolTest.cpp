// innboard-sign run as a program: the key it makes, the list it writes, and
// that the program update takes what it signed and refuses what it did not.
#include "core/update/ProgramUpdater.h"
#include "core/update/UpdateSignature.h"
#include "support/UpdateHost.h"
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// As the default, -1 stands for a run that did not finish normally. Output stays in bytes, since
// the tests compare keys and hand the text on unchanged.
struct SignRun {
    int exitCode = -1;
    QByteArray out, err;
};

// Waiting for the end also covers a program that could not be started: the wait fails and the
// default SignRun comes back.
SignRun sign(const QStringList& args) {
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../innboard-sign"), args);
    if (!p.waitForFinished(30000)) return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(), p.readAllStandardError()};
}

// Replaces whatever the file held, which the first test uses to change a program after it was
// signed.
void write(const QString& path, const QByteArray& content) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
}
}

TEST(SignTool, KeyListAndVerificationWorkWithTheProgramUpdate) {
    QTemporaryDir release;
    const QString key = release.filePath(QStringLiteral("signing.key"));
    const SignRun made = sign({QStringLiteral("keygen"), QStringLiteral("--key"), key});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    // keygen prints the public key as text. The same text is used below for verify and for the
    // program update, so one key pair carries the whole test.
    const QString publicHex = QString::fromLatin1(made.out.trimmed());
    // An Ed25519 public key has 32 bytes; a text that does not decode to one would give another
    // size.
    EXPECT_EQ(UpdateSignature::keyFromText(publicHex).size(), 32);
    // Takes away the owner's read and write bits, which Qt reports both as Owner and as User.
    // Anything left would be a right for the group or for others, or a right to execute.
    EXPECT_EQ(QFile(key).permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              QFileDevice::Permissions());
    EXPECT_EQ(sign({QStringLiteral("public"), QStringLiteral("--key"), key}).out.trimmed(), publicHex.toLatin1());
    // A second keygen keeps the first key.
    EXPECT_EQ(sign({QStringLiteral("keygen"), QStringLiteral("--key"), key}).exitCode, 1);
    // The exit code alone would not show that the key file is untouched; deriving the same public
    // key from it again does.
    EXPECT_EQ(sign({QStringLiteral("public"), QStringLiteral("--key"), key}).out.trimmed(), publicHex.toLatin1());

    const QByteArray newProgram("#!/bin/sh\necho 3.1\n"), newTool("tool 3.1\n");
    write(release.filePath(QStringLiteral("innboard")), newProgram);
    write(release.filePath(QStringLiteral("innboard-backup")), newTool);
    const QString listPath = release.filePath(QStringLiteral("getversion.asp"));
    // Each file is given as path=version, and both are offered as 3.1.
    const SignRun listed = sign({QStringLiteral("list"), QStringLiteral("--key"), key, QStringLiteral("--out"), listPath,
                                 release.filePath(QStringLiteral("innboard")) + QStringLiteral("=3.1"),
                                 release.filePath(QStringLiteral("innboard-backup")) + QStringLiteral("=3.1")});
    ASSERT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    QFile listFile(listPath);
    ASSERT_TRUE(listFile.open(QIODevice::ReadOnly));
    // Held in memory as signed and served further down, so the host hands out the tool's own
    // bytes.
    const QByteArray listText = listFile.readAll();
    EXPECT_EQ(parseVersionList(listText).size(), 2);

    const SignRun checked = sign({QStringLiteral("verify"), QStringLiteral("--public"), publicHex, QStringLiteral("--list"),
                                  listPath, release.path()});
    EXPECT_EQ(checked.exitCode, 0) << checked.out.toStdString();
    // The list stays as it was and one listed file changes, so its signature no longer fits. One
    // bad file is enough for verify to end with 1.
    write(release.filePath(QStringLiteral("innboard-backup")), "tool 3.1, changed after signing\n");
    EXPECT_EQ(sign({QStringLiteral("verify"), QStringLiteral("--public"), publicHex, QStringLiteral("--list"), listPath,
                    release.path()}).exitCode, 1);

    // The host serves the list and the files: the program takes the signed
    // one and refuses the one changed after signing.
    UpdateHost host;
    host.http.serve(QStringLiteral("/application/getversion.asp"), listText);
    host.http.serve(QStringLiteral("/admin/innboard/innboard"), newProgram);
    host.http.serve(QStringLiteral("/admin/innboard/innboard-backup"), "tool 3.1, changed after signing\n");
    // Both files are installed as 3.0, so the offered 3.1 is newer for both and the signature
    // alone decides between them.
    ProgramFolder program{{{QStringLiteral("innboard"), QByteArray("old"), QStringLiteral("3.0")},
                           {QStringLiteral("innboard-backup"), QByteArray("old tool"), QStringLiteral("3.0")}}};
    UpdateSource source;
    source.host = UpdateSource::hostUrl(host.http.address());
    source.publicKey = UpdateSignature::keyFromText(publicHex);
    const UpdateReport r = ProgramUpdater(program.path(), source).checkForUpdates();
    // Files are judged one by one: refusing the changed tool does not hold back the program beside
    // it, and the old tool stays in place.
    EXPECT_EQ(r.replaced, 1);
    EXPECT_EQ(r.refused, 1);
    EXPECT_EQ(program.read(QStringLiteral("innboard")), newProgram);
    EXPECT_EQ(program.read(QStringLiteral("innboard-backup")), QByteArray("old tool"));
}

TEST(SignTool, RefusesWhatTheProgramCouldNotTake) {
    QTemporaryDir release;
    const QString key = release.filePath(QStringLiteral("k"));
    // A working key and an existing file come first, so the list rows below fail for the reason
    // they name.
    ASSERT_EQ(sign({QStringLiteral("keygen"), QStringLiteral("--key"), key}).exitCode, 0);
    write(release.filePath(QStringLiteral("innboard")), "x");
    // Code 2 means the command itself was not understood, 1 that a known command could not be
    // carried out. "nofile=1" stands for the file nofile in version 1, "not a key" passes the
    // program file as the key, and "listed twice" gives one file two versions.
    const struct { const char* what; QStringList args; int exitCode; } cases[] = {
        {"no arguments", {}, 2},
        {"unknown command", {QStringLiteral("sign")}, 2},
        {"no version", {QStringLiteral("list"), QStringLiteral("--key"), key, release.filePath(QStringLiteral("innboard"))}, 1},
        {"version with a comma", {QStringLiteral("list"), QStringLiteral("--key"), key,
                                  release.filePath(QStringLiteral("innboard")) + QStringLiteral("=1,2")}, 1},
        {"missing file", {QStringLiteral("list"), QStringLiteral("--key"), key, release.filePath(QStringLiteral("nofile=1"))}, 1},
        {"not a key", {QStringLiteral("list"), QStringLiteral("--key"), release.filePath(QStringLiteral("innboard")),
                       release.filePath(QStringLiteral("innboard")) + QStringLiteral("=1")}, 1},
        {"listed twice", {QStringLiteral("list"), QStringLiteral("--key"), key,
                          release.filePath(QStringLiteral("innboard")) + QStringLiteral("=1"),
                          release.filePath(QStringLiteral("innboard")) + QStringLiteral("=2")}, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(sign(c.args).exitCode, c.exitCode) << c.what;
}
