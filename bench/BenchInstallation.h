#pragma once
// The program as installed, in a temporary folder, for the benches that start
// the real main window: the settings of this computer in that folder, an
// offscreen screen, door pictures and sounds beside the program, and a
// database with forced writes (as every installation has) holding the sample
// board of `rooms` rooms.
#include "core/db/Database.h"
#include "core/db/DemoBoard.h"
#include "core/db/Schema.h"
#include "core/settings/LocalSettings.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace BenchInstallation {

// Before the QApplication is made.
inline void prepareEnvironment(const QTemporaryDir& dir) {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

// The program's folder of the installation.
inline QString programFolder;

// Local mode without the lock-down or a restart; programFolder is the folder.
inline void install(const QTemporaryDir& dir, int rooms) {
    LocalSettings::setValue(QStringLiteral("system/lockdown"), false);
    LocalSettings::setValue(QStringLiteral("system/restartCommand"), QStringLiteral("true"));
    const QString programDir = dir.path() + u'/';
    QDir(programDir).mkpath(QStringLiteral("data"));
    for (const QString& sub : {QStringLiteral("images"), QStringLiteral("wave")}) {
        QDir(programDir).mkpath(sub);
        const QDir from(QStringLiteral(INNBOARD_SOURCE_DIR "/assets/") + sub);
        for (const QString& file : from.entryList(QDir::Files))
            QFile::copy(from.filePath(file), programDir + sub + u'/' + file);
    }
    const QString file = programDir + QStringLiteral("data/innboard.gdb");
    createInstallation(file, LocalSettings::databaseUser(), LocalSettings::databasePassword(), true);
    {
        Database db(file, LocalSettings::databaseUser(), LocalSettings::databasePassword());
        writeDemoBoard(db, rooms);
    }
    programFolder = programDir;
}

} // namespace BenchInstallation
