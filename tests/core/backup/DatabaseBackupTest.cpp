/*
 * Backs up real databases, restores the files and compares the copy with the source, both through
 * the library functions and through the innboard-backup command. Row counts of three tables serve
 * as the yardstick: writeStay adds one row to each, and countsOf reads them back. Damage is made
 * by chop, which cuts a file to a given length. Success is judged by the outcome and its message,
 * or by the command's exit code, and after failures the tests also look for files left behind.
 */
#include "support/TestSupport.h"
#include "core/backup/DatabaseBackup.h"
#include "core/db/DemoBoard.h"
#include "support/RoomFixture.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
const BackupAccount Account{QStringLiteral("SYSDBA"), QStringLiteral("masterkey")};

// The defaulted comparison lets a test compare all three counts in one EXPECT_EQ.
struct Counts {
    int stays, events, charges;
    bool operator==(const Counts&) const = default;
};

// The three reads run one after another, so the numbers belong together only if nothing is written
// in between.
Counts countsOf(Database& db) {
    auto n = [&](const char* table) { return db.read(QStringLiteral("Select count(*) From ") + table).value(0, 0).toInt(); };
    return {n("Enter"), n("Room"), n("Cash")};
}

// One stay with its event and a charge, as a check-in writes them.
void writeStay(Database& db, int rIndex) {
    // One insert for each of the three tables, so that every call raises each count by exactly
    // one.
    db.writeAll({QStringLiteral("Insert Into Enter(RIndex, InType, InTime, InMoney) Values(%1, 1, '2024-07-10 14:00:00', 20000)").arg(rIndex),
                 QStringLiteral("Insert Into Room(RIndex, RAction, ATime) Values(%1, 1, '2024-07-10 14:00:00')").arg(rIndex),
                 QStringLiteral("Insert Into Cash(ESeq, ATime) Values(1, '2024-07-10 14:00:00')")});
}

// Masks off the file type bits, so 0100640 becomes 0640. A file that cannot be examined gives 0,
// which matches none of the modes tested.
unsigned modeOf(const QString& file) {
    struct stat sb {};
    return ::stat(QFile::encodeName(file).constData(), &sb) == 0 ? sb.st_mode & 0777 : 0;
}

// Opened for reading and writing because write-only would empty the file first. A failed ASSERT
// leaves only this helper; the calling test goes on.
void chop(const QString& file, qint64 keep) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(keep));
}
}

TEST(DatabaseBackup, NamesSortByTimeAndTheNewestThirtyStay) {
    // Zero-padded fields from year down to second make plain text order the same as time order.
    EXPECT_EQ(backupFileName(DateTime::fromDate(2024, 7, 9, 5, 0, 3)), QStringLiteral("innboard-20240709-050003.fbk"));
    EXPECT_EQ(backupFolderFor(QStringLiteral("/x/data/innboard.gdb")), QStringLiteral("/x/data/backup"));
    // The server prefix of a connection string must not end up in the folder path.
    EXPECT_EQ(backupFolderFor(QStringLiteral("127.0.0.1/3051:/x/data/innboard.gdb")), QStringLiteral("/x/data/backup"));
    QTemporaryDir dir;
    // Makes 33 daily files, 1 July to 2 August. Keeping 30 must remove exactly those of 1, 2 and 3
    // July.
    for (int i = 0; i < 33; ++i) {
        QFile f(dir.filePath(backupFileName(DateTime::fromDate(2024, 7, 1, 5, 0, 0).addDays(i))));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // A foreign file in the folder must neither count towards the thirty nor be removed.
    QFile other(dir.filePath("notes.txt"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    const QStringList removed = pruneBackups(dir.path(), 30);
    ASSERT_EQ(removed.size(), 3);
    EXPECT_TRUE(removed[0].endsWith("innboard-20240701-050000.fbk"));
    EXPECT_TRUE(removed[2].endsWith("innboard-20240703-050000.fbk"));
    EXPECT_EQ(backupsIn(dir.path()).size(), 30);
    EXPECT_TRUE(QFile::exists(dir.filePath("notes.txt")));
}

TEST(DatabaseBackup, OnlineBackupWhileTheBoardWritesRestoresTheMomentOfTheBackup) {
    RoomFixture b(5);
    Database& db = b.list->db();
    for (int i = 1; i <= 5; ++i) writeStay(db, i);
    Counts atBackup{};
    QTemporaryDir out;
    int written = 0;
    QStringList lines;
    // The board keeps writing stays while the backup runs, from the moment
    // the backup's own transaction has started (its first bytes arrive then).
    const BackupOutcome r = backupDatabase(db.name(), Account, out.filePath("backup"), [&](const QString& line) {
        lines << line;
        // Only progress lines trigger a write, and the limit of 20 keeps the writing from going on
        // as long as the backup does.
        if (!line.startsWith(QStringLiteral("백업 중")) || written >= 20) return;
        // Counted before the first extra stay but after the backup's transaction began, so these
        // are the numbers the restored copy must show.
        if (written == 0) atBackup = countsOf(db);
        // Goes round the five rooms: written 0 to 4 gives rooms 1 to 5, and 5 gives room 1 again.
        writeStay(db, 1 + written++ % 5);
    });
    ASSERT_TRUE(r.ok) << qPrintable(r.message);
    // Without a single write during the backup, atBackup would still be all zeros and the test
    // would show nothing about concurrent work.
    EXPECT_GT(written, 0);
    EXPECT_FALSE(lines.isEmpty());
    EXPECT_TRUE(r.file.endsWith(".fbk"));
    const Counts now = countsOf(db);
    // Shows that the board's writes went through during the backup: after 20 of them the source is
    // 20 stays ahead of the count taken at its start.
    EXPECT_EQ(now.stays, atBackup.stays + written);

    const QString target = out.filePath("restored.gdb");
    const BackupOutcome restored = restoreDatabase(r.file, target, Account);
    ASSERT_TRUE(restored.ok) << qPrintable(restored.message);
    Database copy(target, Account.user, Account.password);
    const Counts inCopy = countsOf(copy);
    printf("stays/events/charges: source at backup %d/%d/%d, source now %d/%d/%d, restored %d/%d/%d\n", atBackup.stays,
           atBackup.events, atBackup.charges, now.stays, now.events, now.charges, inCopy.stays, inCopy.events, inCopy.charges);
    EXPECT_EQ(inCopy, atBackup);
    // The five rooms of the fixture must arrive too, not only the stays.
    EXPECT_EQ(copy.read("Select count(*) From RConfig").value(0, 0).toInt(), 5);
    copy.close();

    // The restore never overwrites a file.
    const BackupOutcome again = restoreDatabase(r.file, target, Account);
    EXPECT_FALSE(again.ok);
    EXPECT_TRUE(again.message.contains(QStringLiteral("이미 있습니다")));
}

// Restores five damaged copies of one good backup. Each must fail with a message and leave neither
// the target nor a temporary file.
TEST(DatabaseBackup, DamagedBackupsAreRefusedAndLeaveNoDatabase) {
    RoomFixture b(2);
    writeStay(b.list->db(), 1);
    QTemporaryDir out;
    const BackupOutcome r = backupDatabase(b.list->db().name(), Account, out.path());
    ASSERT_TRUE(r.ok) << qPrintable(r.message);
    const qint64 size = QFileInfo(r.file).size();
    EXPECT_TRUE(QFile::exists(r.file + ".sha256"));
    // Cut copies without their digest (copied away by hand) are found by the
    // restore itself; with the digest beside them a cut tail (gbak ends in
    // padding it might not miss) and a changed byte are found before it runs;
    // without it the backup's own seal finds the changed byte.
    const struct { const char* name; qint64 keep; bool digest; bool flip; } cuts[] = {
        {"half", size / 2, false, false}, {"empty", 0, false, false}, {"tail", size - 40, true, false},
        {"flipped", size, true, true}, {"flipped-alone", size, false, true}};
    for (const auto& c : cuts) {
        const QString damaged = out.filePath(QString::fromUtf8(c.name) + ".fbk");
        ASSERT_TRUE(QFile::copy(r.file, damaged));
        // For the two flipped cases the length kept is the full size, so this call changes nothing
        // there.
        chop(damaged, c.keep);
        // The digest is renamed along with the copy, because it is found by the backup's name plus
        // ".sha256".
        if (c.digest) ASSERT_TRUE(QFile::copy(r.file + ".sha256", damaged + ".sha256"));
        if (c.flip) {
            QFile f(damaged);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            f.seek(size / 2);
            // peek does not move the file position, so the write below replaces this same byte.
            // XOR with a non-zero mask changes the byte whatever its value.
            const char b = f.peek(1).at(0);
            f.write(QByteArray(1, char(b ^ 0x5a)));
        }
        const QString target = out.filePath(QString::fromUtf8(c.name) + ".gdb");
        const BackupOutcome restored = restoreDatabase(damaged, target, Account);
        EXPECT_FALSE(restored.ok) << c.name;
        EXPECT_TRUE(restored.message.contains(QStringLiteral("복원 실패"))) << qPrintable(restored.message);
        EXPECT_FALSE(QFile::exists(target)) << c.name;
        // Only a changed byte has to be reported as a checksum mismatch; for the cut copies the
        // general failure text is enough.
        if (c.flip) EXPECT_TRUE(restored.message.contains(QStringLiteral("검사값이 맞지 않습니다"))) << qPrintable(restored.message);
    }
    // The restore works under a temporary name containing ".restoring-"; none may remain after the
    // failures above.
    EXPECT_EQ(QDir(out.path()).entryList({QStringLiteral("*.restoring-*")}, QDir::Files).size(), 0);
}

TEST(DatabaseBackup, BackupsTakeTheModeOfTheDatabaseFile) {
    for (const unsigned mode : {0600u, 0640u, 0660u}) {
        TestSupport::FreshDatabase fresh;
        // Set before the backup, because the mode is taken from the database file as it is then.
        ASSERT_EQ(::chmod(QFile::encodeName(fresh.path()).constData(), mode), 0);
        QTemporaryDir out;
        const BackupOutcome r = backupDatabase(fresh.path(), Account, out.path());
        ASSERT_TRUE(r.ok) << qPrintable(r.message);
        // 0660 is the telling case: under the common umask 022 a newly created file has no group
        // write bit, so the mode must be set explicitly.
        EXPECT_EQ(modeOf(r.file), mode) << std::oct << mode;
        EXPECT_EQ(modeOf(r.file + ".sha256"), mode) << std::oct << mode;
    }
}

TEST(DatabaseBackup, ARestoreSaysWhatIsWrongBeforeItWritesAnything) {
    RoomFixture b(2);
    writeStay(b.list->db(), 1);
    QTemporaryDir out;
    const BackupOutcome r = backupDatabase(b.list->db().name(), Account, out.path());
    ASSERT_TRUE(r.ok) << qPrintable(r.message);

    // A target folder that does not exist is named, and the backup is not blamed.
    const BackupOutcome missing = restoreDatabase(r.file, out.filePath("no/such/folder/r.gdb"), Account);
    // The backup is good here, so the message must name the folder, and the word for damage must
    // not appear.
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.message.contains(QStringLiteral("대상 폴더가 없습니다: ") + out.filePath("no/such/folder")))
        << qPrintable(missing.message);
    EXPECT_FALSE(missing.message.contains(QStringLiteral("손상"))) << qPrintable(missing.message);

    // A whole backup without seal and digest (a plain gbak file) is tried on a
    // temporary file first, and then put in place.
    const QString plain = out.filePath("plain.fbk");
    ASSERT_TRUE(QFile::copy(r.file, plain));
    // Cutting the last 83 bytes takes the seal off, and the digest was not copied along, so the
    // restore has neither to check against.
    chop(plain, QFileInfo(r.file).size() - 83);
    QStringList lines;
    const BackupOutcome restored = restoreDatabase(plain, out.filePath("plain.gdb"), Account,
                                                   [&](const QString& line) { lines << line; });
    ASSERT_TRUE(restored.ok) << qPrintable(restored.message);
    EXPECT_TRUE(lines.join(u'\n').contains(QStringLiteral("검사값이 없는 백업"))) << qPrintable(lines.join(u'\n'));
    Database copy(out.filePath("plain.gdb"), Account.user, Account.password);
    // One stay was written before the backup, so one must come back from the unsealed file.
    EXPECT_EQ(countsOf(copy).stays, 1);
    copy.close();
}

TEST(BackupTool, ACutDatabaseFileIsNamedAndNeverCrashesTheCommand) {
    TestSupport::FreshDatabase fresh;
    {
        // The block ends the life of db before the file is cut in half below.
        auto db = fresh.open();
        writeDemoBoard(*db);
    }
    chop(fresh.path(), QFileInfo(fresh.path()).size() / 2);
    const QString tool = (TestSupport::binaryDir() + QStringLiteral("/innboard-backup"));
    QTemporaryDir out;
    // The crash came in about a third of the runs: many runs, every one clean.
    for (int run = 0; run < 20; ++run) {
        QProcess p;
        p.start(tool, {QStringLiteral("--folder"), out.filePath("b"), fresh.path()});
        ASSERT_TRUE(p.waitForFinished(60000));
        // Checked before the exit code, which QProcess gives a meaning only after a normal exit.
        ASSERT_EQ(p.exitStatus(), QProcess::NormalExit) << "run " << run;
        ASSERT_EQ(p.exitCode(), 1) << "run " << run;
        const QString said = QString::fromUtf8(p.readAllStandardError());
        ASSERT_TRUE(said.contains(QStringLiteral("데이터베이스 파일이 손상되었습니다"))) << qPrintable(said);
    }
    EXPECT_TRUE(backupsIn(out.filePath("b")).isEmpty());
    // The refusal must leave nothing in the backup folder, not even a partial file or a digest.
    EXPECT_EQ(QDir(out.filePath("b")).entryList(QDir::Files).size(), 0);
}

TEST(DatabaseBackup, AFolderThatCannotBeWrittenIsNamed) {
    RoomFixture b(1);
    QTemporaryDir out;
    // A plain file in the place of a parent folder stops the creation of the subfolder even for
    // root, whom permission bits would not hold back.
    QFile blocker(out.filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    const BackupOutcome r = backupDatabase(b.list->db().name(), Account, out.filePath("blocked/backup"));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains(QStringLiteral("백업 실패"))) << qPrintable(r.message);
    EXPECT_TRUE(r.message.contains(out.filePath("blocked/backup")));
}

// Runs the whole way through the command: back up, restore into a new file, then refuse the same
// backup once it is cut.
TEST(BackupTool, BacksUpAndRestoresThroughTheCommand) {
    TestSupport::FreshDatabase fresh;
    {
        auto db = fresh.open();
        writeDemoBoard(*db);
        writeStay(*db, 3);
    }
    const QString tool = (TestSupport::binaryDir() + QStringLiteral("/innboard-backup"));
    QTemporaryDir out;
    QProcess p;
    p.start(tool, {QStringLiteral("--folder"), out.filePath("b"), fresh.path()});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData() << p.readAllStandardOutput().constData();
    const QStringList backups = backupsIn(out.filePath("b"));
    ASSERT_EQ(backups.size(), 1);

    // The same QProcess is used again, which works only because the previous run has been waited
    // for.
    p.start(tool, {QStringLiteral("--restore"), backups[0], out.filePath("r.gdb")});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    Database copy(out.filePath("r.gdb"), Account.user, Account.password);
    EXPECT_EQ(copy.read("Select count(*) From RConfig").value(0, 0).toInt(), 20);
    // writeStay ran once and the demo board adds no rows to these tables, hence one of each.
    EXPECT_EQ(countsOf(copy), (Counts{1, 1, 1}));
    copy.close();

    // This very file was restored a moment ago, so the failure that follows comes from the cut
    // alone.
    chop(backups[0], 100);
    p.start(tool, {QStringLiteral("--restore"), backups[0], out.filePath("cut.gdb")});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_FALSE(QFile::exists(out.filePath("cut.gdb")));
}

TEST(DatabaseBackup, ThePurgeAtFiveTellsTheBoardItIsTimeForTheBackup) {
    // Declared before the fixture and so destroyed after it; the list never outlives the observer
    // it points to.
    struct PurgeObserver : RecordingObserver {
        int purged = 0;
        void recordsPurged() override { ++purged; }
    } observer;
    RoomFixture b(1);
    b.list->setObserver(&observer);
    // The time is handed in, so no waiting is needed: 4:59 must not purge, and 5:00 must report
    // the purge exactly once.
    b.list->handleMinute(DateTime::fromDate(2024, 7, 11, 4, 59));
    EXPECT_EQ(observer.purged, 0);
    b.list->handleMinute(DateTime::fromDate(2024, 7, 11, 5, 0));
    EXPECT_EQ(observer.purged, 1);
}
