#include "core/settings/LocalSettings.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {
// $XDG_CONFIG_HOME/innboard/innboard.conf, INI text, whatever Qt's own naming.
QString settingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/innboard/innboard.conf");
}
QSettings open() { return QSettings(settingsPath(), QSettings::IniFormat); }

// A file the program wrote starts and ends with these comment lines; a file
// that starts with the first but lacks the last was cut short.
const QByteArray FirstLine = "; innboard settings, written by the program\n";
const QByteArray LastLine = "; end of innboard settings\n";

// Why `data` is not a whole settings text, or empty when it is.
QString textProblem(const QByteArray& data) {
    if (data.trimmed().isEmpty()) return QStringLiteral("the file is empty");
    if (data.contains('\0')) return QStringLiteral("the file holds binary data, not settings text");
    if (data.startsWith(FirstLine) && !data.endsWith(LastLine))
        return QStringLiteral("the file is cut short (its last line \"%1\" is missing)").arg(QString::fromUtf8(LastLine.trimmed()));
    if (!data.endsWith('\n')) return QStringLiteral("the file is cut short (its last line ends in the middle)");
    const QStringList lines = QString::fromUtf8(data).split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0 && !line.left(eq).trimmed().isEmpty()) continue;
        return QStringLiteral("line %1 is not a setting: \"%2\"").arg(i + 1).arg(line.left(60));
    }
    return {};
}

// Why the file at `path` cannot be taken as settings; empty when it can or
// when there is no file.
QString fileProblem(const QString& path) {
    QFile f(path);
    if (!f.exists()) return {};
    if (!f.open(QIODevice::ReadOnly)) return f.errorString();
    const QByteArray data = f.readAll();
    if (f.error() != QFileDevice::NoError) return f.errorString();
    if (QString why = textProblem(data); !why.isEmpty()) return why;
    QSettings s(path, QSettings::IniFormat);
    if (s.status() == QSettings::FormatError) return QStringLiteral("the file is not in the settings (INI) format");
    if (s.status() == QSettings::AccessError) return QStringLiteral("the file cannot be read");
    return {};
}

// Writes `data` to `path` so that `path` holds either its old or its new
// text whatever happens: a temporary file beside it, flushed to the disk,
// renamed over it.
bool replaceFile(const QString& path, const QByteArray& data) {
    QTemporaryFile tmp(path + QStringLiteral(".XXXXXX"));
    tmp.setAutoRemove(true);
    if (!tmp.open()) return false;
    // The file may hold the database password: readable by its owner only.
    tmp.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (tmp.write(data) != data.size() || !tmp.flush() || ::fsync(tmp.handle()) != 0) return false;
    tmp.close();
    if (::rename(QFile::encodeName(tmp.fileName()).constData(), QFile::encodeName(path).constData()) != 0) return false;
    tmp.setAutoRemove(false);
    // The rename itself reaches the disk with the folder.
    const int dir = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}

namespace LocalSettings {
QString filePath() { return open().fileName(); }
QString backupPath() { return filePath() + QStringLiteral(".bak"); }

QString unreadableReason() { return fileProblem(filePath()); }

bool backupUsable() { return QFile::exists(backupPath()) && fileProblem(backupPath()).isEmpty(); }

bool restoreBackup() { return backupUsable() && replaceFile(filePath(), readAll(backupPath())); }

QVariant value(const QString& key, const QVariant& fallback) { return open().value(key, fallback); }

bool setValue(const QString& key, const QVariant& v) {
    const QString path = filePath();
    // A file that cannot be read is left as it is, not replaced by defaults
    // plus this one value.
    if (!fileProblem(path).isEmpty()) return false;
    const bool existed = QFile::exists(path);
    const QByteArray old = existed ? readAll(path) : QByteArray();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    // QSettings writes the new text into a scratch copy; the copy, framed by
    // the first and last lines, then replaces the file in one rename.
    QByteArray text;
    {
        QTemporaryFile scratch(path + QStringLiteral(".XXXXXX"));
        if (!scratch.open() || scratch.write(old) != old.size()) return false;
        scratch.close();
        {
            QSettings s(scratch.fileName(), QSettings::IniFormat);
            s.setValue(key, v);
            s.sync();
            if (s.status() != QSettings::NoError) return false;
        }
        text = readAll(scratch.fileName());
    }
    if (text.startsWith(FirstLine)) text.remove(0, FirstLine.size());
    if (!text.endsWith('\n')) text += '\n';
    // The previous version stays beside it as the backup.
    if (existed && !replaceFile(backupPath(), old)) return false;
    return replaceFile(path, FirstLine + text + LastLine);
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
