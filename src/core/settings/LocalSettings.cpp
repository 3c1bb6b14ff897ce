#include "core/settings/LocalSettings.h"
#include <QFile>
#include <QFileInfo>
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

QString unreadableReason() {
    const QString path = filePath();
    QFile f(path);
    if (!f.exists()) return {};
    if (!f.open(QIODevice::ReadOnly)) return f.errorString();
    const QByteArray data = f.readAll();
    if (f.error() != QFileDevice::NoError) return f.errorString();
    if (data.contains('\0')) return QStringLiteral("the file holds binary data, not settings text");
    const QString text = QString::fromUtf8(data);
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0 && !line.left(eq).trimmed().isEmpty()) continue;
        return QStringLiteral("line %1 is not a setting: \"%2\"").arg(i + 1).arg(line.left(60));
    }
    QSettings s = open();
    if (s.status() == QSettings::FormatError) return QStringLiteral("the file is not in the settings (INI) format");
    if (s.status() == QSettings::AccessError) return QStringLiteral("the file cannot be read");
    return {};
}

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
QString directoryHost() { return value(QStringLiteral("directory/host")).toString().trimmed(); }
QString directoryVectorKey() { return value(QStringLiteral("directory/vectorKey")).toString(); }
QString directoryCipherKey() { return value(QStringLiteral("directory/cipherKey")).toString(); }
int noticePort() {
    const int port = value(QStringLiteral("remote/noticePort"), 3051).toInt();
    return port > 0 && port < 65536 ? port : 3051;
}
QString remoteProgramDir() {
    return value(QStringLiteral("remote/programDir"), QStringLiteral("C:\\Innboard\\")).toString();
}

QString restartCommand() { return value(QStringLiteral("system/restartCommand"), QStringLiteral("systemctl reboot")).toString(); }

QString relayKey() { return value(QStringLiteral("relay/key")).toString().trimmed(); }
QString relayListen() {
    const QString address = value(QStringLiteral("relay/listen")).toString().trimmed();
    return address.isEmpty() ? QStringLiteral("127.0.0.1") : address;
}
int relayPort() {
    const int port = value(QStringLiteral("relay/port"), 3051).toInt();
    return port > 0 && port < 65536 ? port : 3051;
}
QString relaySocket() {
    const QString name = value(QStringLiteral("relay/socket")).toString().trimmed();
    if (name.contains(u'/')) return name;
    return QFileInfo(settingsPath()).absolutePath() + u'/' + (name.isEmpty() ? QStringLiteral("relay.socket") : name);
}
}
