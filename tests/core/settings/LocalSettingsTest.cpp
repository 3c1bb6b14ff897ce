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
