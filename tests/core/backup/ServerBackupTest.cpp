// Backups of a database that a database server holds open: through the
// server's services, and by the command with the settings that name it.
#include "core/backup/DatabaseBackup.h"
#include "support/FirebirdServer.h"
#include "support/TestSupport.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
// Owner and group may read and write, others have no access: octal 0660, the mode the first test
// later expects on the backup and its checksum file.
constexpr QFile::Permissions DatabaseMode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup;

// Keeps only the nine permission bits, so the result compares directly with an octal literal. A
// file that cannot be examined gives 0, which fails the 0660 checks instead of passing unnoticed.
unsigned modeOf(const QString& file) {
    struct stat sb {};
    return ::stat(QFile::encodeName(file).constData(), &sb) == 0 ? sb.st_mode & 0777 : 0;
}

// Counts all rows of Enter without a filter, so the expected 1 holds only while writeStay has run
// exactly once on the source database.
int staysIn(Database& db) { return db.read(QStringLiteral("Select count(*) From Enter")).value(0, 0).toInt(); }

void writeStay(Database& db) {
    db.write(QStringLiteral("Insert Into Enter(RIndex, InType, InTime, InMoney) Values(1, 1, '2024-07-10 14:00:00', 20000)"));
}
}

TEST(ServerBackup, BacksUpAndRestoresThroughTheServerWhileADeskIsConnected) {
    FirebirdServer server;
    ASSERT_TRUE(server.ok()) << qPrintable(server.error());
    TestSupport::FreshDatabase fresh;
    // The mode is set before the server first opens the file, so the starting permissions do not
    // depend on the umask of the test run.
    ASSERT_TRUE(QFile::setPermissions(fresh.path(), DatabaseMode));
    const BackupAccount account{server.user(), server.password()};
    Database desk(server.databaseName(fresh.path()), account.user, account.password);
    writeStay(desk); // the server holds the file open from here on

    QTemporaryDir out;
    const BackupOutcome r = backupDatabase(server.databaseName(fresh.path()), account, out.filePath("b"));
    ASSERT_TRUE(r.ok) << qPrintable(r.message);
    EXPECT_EQ(modeOf(r.file), 0660u);
    EXPECT_EQ(modeOf(r.file + ".sha256"), 0660u);
    EXPECT_FALSE(QFile::exists(r.file + ".part"));

    const QString target = out.filePath("restored.gdb");
    // The backup is named by its plain path but the target by its server name, so the restored
    // database is created through the server.
    const BackupOutcome restored = restoreDatabase(r.file, server.databaseName(target), account);
    ASSERT_TRUE(restored.ok) << qPrintable(restored.message);
    // Attaching to the copy through the server and finding the one stay shows that the row written
    // while the desk was connected reached the backup.
    Database copy(server.databaseName(target), account.user, account.password);
    EXPECT_EQ(staysIn(copy), 1);
    copy.close();
    EXPECT_EQ(QDir(out.path()).entryList({QStringLiteral("*.restoring-*")}, QDir::Files).size(), 0);

    // What a person can act on is said plainly, before the engine's own words.
    const BackupOutcome refused = backupDatabase(server.databaseName(fresh.path()), {account.user, QStringLiteral("wrong")},
                                                 out.filePath("b"));
    // A wrong password must come back as an outcome with a message. The text is searched, not
    // compared whole, because the engine's own words follow it.
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.message.contains(QStringLiteral("암호가 맞지 않습니다"))) << qPrintable(refused.message);
    desk.close();
}

TEST(ServerBackup, TheCommandGoesThroughTheServerTheSettingsName) {
    FirebirdServer server;
    ASSERT_TRUE(server.ok()) << qPrintable(server.error());
    TestSupport::FreshDatabase fresh;
    Database desk(server.databaseName(fresh.path()), server.user(), server.password());
    writeStay(desk);

    // The desk's own account may not back up; the settings name one that may.
    QTemporaryDir config, out;
    QDir().mkpath(config.filePath("innboard"));
    QFile conf(config.filePath("innboard/innboard.conf"));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    // The three values go into one arg() call, which replaces all the markers in a single pass.
    // Chained calls would also replace a marker that happened to occur inside a password.
    conf.write(QStringLiteral("[database]\nhost=%1\nuser=DESK\npassword=desk\n[backup]\nuser=%2\npassword=%3\n")
                   .arg(server.address(), server.user(), server.password()).toUtf8());
    // Closing flushes the settings to disk; the tool is a separate process and reads the file by
    // itself.
    conf.close();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Points the tool at the temporary folder, under which innboard/innboard.conf was just
    // written, so the settings of whoever runs the test play no part.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    p.setProcessEnvironment(env);
    const QString tool = (TestSupport::binaryDir() + QStringLiteral("/innboard-backup"));

    // The database is given as a bare path here, not through databaseName, so the server can only
    // come from the settings.
    p.start(tool, {QStringLiteral("--folder"), out.filePath("b"), fresh.path()});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    const QStringList backups = backupsIn(out.filePath("b"));
    // This has to stop the test on a mismatch, since backups[0] is used next.
    ASSERT_EQ(backups.size(), 1);

    // The same QProcess can start again because the first run has finished, and it keeps the
    // environment set above.
    p.start(tool, {QStringLiteral("--restore"), backups[0], out.filePath("r.gdb")});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    Database copy(server.databaseName(out.filePath("r.gdb")), server.user(), server.password());
    EXPECT_EQ(staysIn(copy), 1);
    copy.close();
    desk.close();
}
