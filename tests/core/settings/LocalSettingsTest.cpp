/*
 * Checks LocalSettings against real files in temporary folders: where settings are found, what
 * absent keys give, which files count as unreadable and how a write keeps a backup. The calls take
 * no folder; they find it through XDG_CONFIG_HOME, which belongs to the whole process, so a test
 * must point it at its own folder before the first call and put the old value back afterwards.
 * SettingsHome does both by its lifetime, while the first test does it by hand.
 */
#include "core/settings/LocalSettings.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(LocalSettings, LiveInTheConfFileUnderXdgConfigHome) {
    QTemporaryDir home;
    const QByteArray old = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    // Opening a QFile for writing creates the file but not its folder.
    QDir(home.path()).mkpath(QStringLiteral("innboard"));
    QFile f(home.filePath(QStringLiteral("innboard/innboard.conf")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[serial]\nCOM1=/dev/pts/9\n[system]\nlockdown=false\n[database]\nhost=127.0.0.1/3055\n");
    // Closing flushes the buffer, so the calls below find the whole text on disk.
    f.close();
    EXPECT_EQ(LocalSettings::filePath(), home.filePath(QStringLiteral("innboard/innboard.conf")));
    // A port name is looked up in [serial] first. COM2 has no entry and falls back to the system's
    // port, numbered one lower, and a device path passes through unchanged.
    EXPECT_EQ(LocalSettings::serialDevice(QStringLiteral("COM1")), QStringLiteral("/dev/pts/9"));
    EXPECT_EQ(LocalSettings::serialDevice(QStringLiteral("COM2")), QStringLiteral("/dev/ttyS1"));
    EXPECT_EQ(LocalSettings::serialDevice(QStringLiteral("/dev/ttyUSB0")), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_FALSE(LocalSettings::lockdownEnabled());
    EXPECT_EQ(LocalSettings::databaseHost(), QStringLiteral("127.0.0.1/3055"));
    EXPECT_EQ(LocalSettings::databasePassword(), QStringLiteral("masterkey"));
    // Keys absent from the file, like this one, give built-in values.
    EXPECT_EQ(LocalSettings::restartCommand(), QStringLiteral("systemctl reboot"));
    // The write itself sets the permissions checked next, whatever the file had when the test
    // created it.
    LocalSettings::setValue(QStringLiteral("pctime"), 46005.75);
    EXPECT_TRUE(QFile(home.filePath(QStringLiteral("innboard/innboard.conf"))).permissions() & QFile::ReadOwner);
    EXPECT_FALSE(QFile(home.filePath(QStringLiteral("innboard/innboard.conf"))).permissions() & QFile::ReadOther);
    qputenv("XDG_CONFIG_HOME", old);
}

namespace {
// A settings folder of its own with the given file contents (none: no file).
struct SettingsHome {
    // The old value is read in the initializer list, before the body overwrites the variable. With
    // null contents not even the innboard folder exists, so the first write has to make it.
    explicit SettingsHome(const QByteArray* contents) : old(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
        if (!contents) return;
        QDir(home.path()).mkpath(QStringLiteral("innboard"));
        QFile f(path());
        f.open(QIODevice::WriteOnly);
        f.write(*contents);
    }
    // This runs before the members are destroyed, so the variable stops naming the folder before
    // the folder is removed. Two homes in one test unwind in reverse: the second restores the
    // first's folder, the first the original value.
    ~SettingsHome() { qputenv("XDG_CONFIG_HOME", old); }
    QString path() const { return home.filePath(QStringLiteral("innboard/innboard.conf")); }
    // A file that cannot be opened reads as empty, so this alone does not tell a missing file from
    // an empty one.
    QByteArray read() const {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir home;
    QByteArray old;
};
}

TEST(LocalSettings, AFileThatCannotBeReadIsToldNotReplaced) {
    QByteArray binary;
    // 37 is odd, so the sequence 11, 48, 85, … meets every byte value once in 256 steps, twice in
    // all, and is the same on each run.
    for (int i = 0; i < 512; ++i) binary.append(char((i * 37 + 11) % 256));
    const QByteArray notSettings("[system]\nlockdown=false\nthis line is no setting\n");
    // The cast gives both pointers one type; a braced list of differing types cannot be deduced in
    // a range-for.
    for (const QByteArray* contents : {static_cast<const QByteArray*>(&binary), &notSettings}) {
        SettingsHome h(contents);
        EXPECT_FALSE(LocalSettings::unreadableReason().isEmpty());
        EXPECT_EQ(h.read(), *contents) << "the file is left as it was";
    }
    SettingsHome h(&notSettings);
    // Lines are counted from 1 and the section heading counts too.
    EXPECT_EQ(LocalSettings::unreadableReason(), QStringLiteral("line 3 is not a setting: \"this line is no setting\""));
}

TEST(LocalSettings, AMissingOrWellFormedFileIsReadable) {
    SettingsHome missing(nullptr);
    EXPECT_EQ(LocalSettings::unreadableReason(), QString());
    const QByteArray good("; written by the installer\n[General]\nid=1\n\n[serial]\nCOM1=/dev/ttyUSB0\n[system]\nrestartCommand=true\n");
    SettingsHome h(&good);
    EXPECT_EQ(LocalSettings::unreadableReason(), QString());
}

TEST(LocalSettings, AnEmptyOrCutShortFileIsUnreadableAndLeftAsItIs) {
    // cutInALine stops inside a value. cutAfterALine ends on a whole line, but has the program's
    // own heading without the closing line a write puts last. The well-formed file above has
    // neither and is still accepted.
    const QByteArray empty, blank("\n  \n"), cutInALine("[database]\nhost=127.0"),
        cutAfterALine("; innboard settings, written by the program\n[database]\nhost=127.0.0.1/3055\n");
    const struct { const QByteArray* contents; const char* reason; } cases[] = {
        {&empty, "empty"}, {&blank, "empty"}, {&cutInALine, "cut short"}, {&cutAfterALine, "cut short"},
    };
    for (const auto& c : cases) {
        SettingsHome h(c.contents);
        EXPECT_TRUE(LocalSettings::unreadableReason().contains(QLatin1String(c.reason))) << qPrintable(LocalSettings::unreadableReason());
        // A write must refuse here: otherwise a file holding little more than pctime would take
        // the place of one that might still be rescued.
        EXPECT_FALSE(LocalSettings::setValue(QStringLiteral("pctime"), 1.5));
        EXPECT_EQ(h.read(), *c.contents) << "nothing changes";
        EXPECT_FALSE(QFile::exists(LocalSettings::backupPath()));
    }
}

TEST(LocalSettings, EveryWriteReplacesTheFileWholeAndKeepsThePreviousAsBackup) {
    const QByteArray first("[database]\nhost=10.0.0.5\n");
    SettingsHome h(&first);
    ASSERT_TRUE(LocalSettings::setValue(QStringLiteral("system/lockdown"), false));
    // These bytes are the current file now and must turn up as the backup after the next write.
    const QByteArray second = h.read();
    EXPECT_TRUE(second.endsWith("; end of innboard settings\n")) << second.constData();
    EXPECT_EQ(LocalSettings::unreadableReason(), QString());
    EXPECT_EQ(LocalSettings::databaseHost(), QStringLiteral("10.0.0.5"));
    EXPECT_FALSE(LocalSettings::lockdownEnabled());
    QFile backup(LocalSettings::backupPath());
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), first);
    EXPECT_FALSE(backup.permissions() & QFile::ReadOther);

    ASSERT_TRUE(LocalSettings::setValue(QStringLiteral("rcount"), 20));
    EXPECT_EQ(LocalSettings::value(QStringLiteral("rcount")).toInt(), 20);
    // The open handle has been read to its end, and the write may have put another file under this
    // name, so the backup is opened afresh.
    backup.close();
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), second);
    // No temporary file is left beside them.
    EXPECT_EQ(QDir(QFileInfo(h.path()).absolutePath()).entryList(QDir::Files).size(), 2);

    // A power cut that left the file cut short: the backup is offered and
    // taken back whole; the file is otherwise left alone.
    const QByteArray whole = h.read();
    {
        QFile f(h.path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The half that is lost includes the closing line.
        f.write(whole.left(whole.size() / 2));
    }
    EXPECT_TRUE(LocalSettings::unreadableReason().contains(QLatin1String("cut short")));
    ASSERT_TRUE(LocalSettings::backupUsable());
    ASSERT_TRUE(LocalSettings::restoreBackup());
    EXPECT_EQ(LocalSettings::unreadableReason(), QString());
    EXPECT_FALSE(LocalSettings::lockdownEnabled());
    // The backup is one write behind: lockdown from the first write survives, rcount from the
    // second is gone.
    EXPECT_EQ(h.read(), second);
}

TEST(LocalSettings, AFirstWriteMakesTheFileAndNoBackup) {
    SettingsHome h(nullptr);
    ASSERT_TRUE(LocalSettings::setValue(QStringLiteral("id"), QStringLiteral("MOTEL7")));
    EXPECT_EQ(LocalSettings::value(QStringLiteral("id")).toString(), QStringLiteral("MOTEL7"));
    // There was no earlier file to keep, so there is nothing to restore either.
    EXPECT_FALSE(QFile::exists(LocalSettings::backupPath()));
    EXPECT_FALSE(LocalSettings::backupUsable());
    EXPECT_FALSE(QFile(h.path()).permissions() & QFile::ReadOther);
}
