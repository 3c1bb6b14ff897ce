#include "core/settings/LocalSettings.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(LocalSettings, LiveInTheConfFileUnderXdgConfigHome) {
    QTemporaryDir home;
    const QByteArray old = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QDir(home.path()).mkpath(QStringLiteral("innboard"));
    QFile f(home.filePath(QStringLiteral("innboard/innboard.conf")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[serial]\nCOM1=/dev/pts/9\n[system]\nlockdown=false\n[database]\nhost=127.0.0.1/3055\n");
    f.close();
    EXPECT_EQ(LocalSettings::filePath(), home.filePath(QStringLiteral("innboard/innboard.conf")));
    EXPECT_EQ(LocalSettings::serialDevice(QStringLiteral("COM1")), QStringLiteral("/dev/pts/9"));
    EXPECT_EQ(LocalSettings::serialDevice(QStringLiteral("COM2")), QStringLiteral("/dev/ttyS1"));
    EXPECT_EQ(LocalSettings::serialDevice(QStringLiteral("/dev/ttyUSB0")), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_FALSE(LocalSettings::lockdownEnabled());
    EXPECT_EQ(LocalSettings::databaseHost(), QStringLiteral("127.0.0.1/3055"));
    EXPECT_EQ(LocalSettings::databasePassword(), QStringLiteral("masterkey"));
    EXPECT_EQ(LocalSettings::restartCommand(), QStringLiteral("systemctl reboot"));
    LocalSettings::setValue(QStringLiteral("pctime"), 46005.75);
    EXPECT_TRUE(QFile(home.filePath(QStringLiteral("innboard/innboard.conf"))).permissions() & QFile::ReadOwner);
    EXPECT_FALSE(QFile(home.filePath(QStringLiteral("innboard/innboard.conf"))).permissions() & QFile::ReadOther);
    qputenv("XDG_CONFIG_HOME", old);
}

namespace {
// A settings folder of its own with the given file contents (none: no file).
struct SettingsHome {
    explicit SettingsHome(const QByteArray* contents) : old(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
        if (!contents) return;
        QDir(home.path()).mkpath(QStringLiteral("innboard"));
        QFile f(path());
        f.open(QIODevice::WriteOnly);
        f.write(*contents);
    }
    ~SettingsHome() { qputenv("XDG_CONFIG_HOME", old); }
    QString path() const { return home.filePath(QStringLiteral("innboard/innboard.conf")); }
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
    for (int i = 0; i < 512; ++i) binary.append(char((i * 37 + 11) % 256));
    const QByteArray notSettings("[system]\nlockdown=false\nthis line is no setting\n");
    for (const QByteArray* contents : {static_cast<const QByteArray*>(&binary), &notSettings}) {
        SettingsHome h(contents);
        EXPECT_FALSE(LocalSettings::unreadableReason().isEmpty());
        EXPECT_EQ(h.read(), *contents) << "the file is left as it was";
    }
    SettingsHome h(&notSettings);
    EXPECT_EQ(LocalSettings::unreadableReason(), QStringLiteral("line 3 is not a setting: \"this line is no setting\""));
}

TEST(LocalSettings, AMissingOrWellFormedFileIsReadable) {
    SettingsHome missing(nullptr);
    EXPECT_EQ(LocalSettings::unreadableReason(), QString());
    const QByteArray good("; written by the installer\n[General]\nid=1\n\n[serial]\nCOM1=/dev/ttyUSB0\n[system]\nrestartCommand=true\n");
    SettingsHome h(&good);
    EXPECT_EQ(LocalSettings::unreadableReason(), QString());
}
