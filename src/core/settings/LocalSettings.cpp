#include "core/settings/LocalSettings.h"
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace {
// $XDG_CONFIG_HOME/innboard/innboard.conf, INI text, whatever Qt's own naming.
QString settingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/innboard/innboard.conf");
}
QSettings open() { return QSettings(settingsPath(), QSettings::IniFormat); }
}

namespace LocalSettings {
QString filePath() { return open().fileName(); }

QVariant value(const QString& key, const QVariant& fallback) { return open().value(key, fallback); }

void setValue(const QString& key, const QVariant& v) {
    QSettings s = open();
    s.setValue(key, v);
    s.sync();
    // The file may hold the database password: readable by its owner only.
    QFile::setPermissions(s.fileName(), QFile::ReadOwner | QFile::WriteOwner);
}

QString databaseHost() { return value(QStringLiteral("database/host")).toString().trimmed(); }
QString databaseUser() { return value(QStringLiteral("database/user"), QStringLiteral("SYSDBA")).toString(); }
QString databasePassword() { return value(QStringLiteral("database/password"), QStringLiteral("masterkey")).toString(); }

QString serialDevice(const QString& portName) {
    if (portName.startsWith(u'/')) return portName; // a full device path is taken as is
    const QString fallback = portName.compare(QLatin1String("COM2"), Qt::CaseInsensitive) == 0
                                 ? QStringLiteral("/dev/ttyS1") : QStringLiteral("/dev/ttyS0");
    return value(QStringLiteral("serial/") + portName.toUpper(), fallback).toString();
}

bool lockdownEnabled() { return value(QStringLiteral("system/lockdown"), true).toBool(); }
QString restartCommand() { return value(QStringLiteral("system/restartCommand"), QStringLiteral("systemctl reboot")).toString(); }
}
